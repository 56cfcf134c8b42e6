// "Allegiance Bank - TX": one Tab-separated line of six fields per check,
// the check number last, no header and no trailer. The payee keeps letters,
// digits, blanks and points.

#include "writers/banks/payeefields.h"
#include "writers/writerkit.h"

ExportResult writeAllegianceBankTx(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(
        QStringLiteral("\t"),
        {
            cutTo(22, Value::AccountID),
            field(issueDate(QStringLiteral("MM/DD/YYYY"))),
            cutTo(18, Value::Amount),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
            field(TextSource(Value::Payee)
                      .then([](const QString &payee) { return cleanText(payee, QStringLiteral("."), QString()); })
                      .then(cutAndTrim(30))),
            cutTo(10, Value::CheckNumber),
        });
    return runWriter(context, plan);
}
