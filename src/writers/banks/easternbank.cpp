// "Eastern Bank": one comma-separated line of six columns per check, no
// header and no trailer.

#include "writers/writerkit.h"

ExportResult writeEasternBank(WriterContext &context)
{
    WriterPlan plan = writerProcedure(true);
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            cutTo(11, Value::AccountID),
            cutTo(11, Value::CheckNumber),
            cutTo(10, Value::Amount),
            field(issueDate(QStringLiteral("MM/DD/YYYY"))),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
            cutTo(30,
                  payeeWithoutCommas()
                      .then([](const QString &payee) { return cleanText(payee, QString(), QString()); })
                      .then(upperCase)),
        });
    return runWriter(context, plan);
}
