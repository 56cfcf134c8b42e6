// "PNC Pinacle - Delimited - Payee (Legacy)": one comma-separated line of
// eight fields per check, the fifth and seventh always empty, no header and
// no trailer. The payee keeps letters, digits and blanks only.

#include "writers/banks/payeefields.h"
#include "writers/writerkit.h"

ExportResult writePncPinacleDelimitedPayeeLegacy(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            cutTo(12, Value::AccountID),
            cutTo(10, Value::CheckNumber),
            cutTo(14, Value::Amount),
            field(issueDate(QStringLiteral("MM/DD/YYYY"))),
            constant(QString()),
            field(payeeWithoutCommas()
                      .then([](const QString &payee) { return cleanText(payee, QString(), QString()); })
                      .then(cutAndTrim(45))),
            constant(QString()),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
        });
    return runWriter(context, plan);
}
