// "Sterling Savings Bank of Washington": one Tab-separated line of seven
// fields per check, the amount first, the routing number (bank ID) before
// the account, no header and no trailer. The payee keeps letters, digits,
// blanks and points.

#include "writers/banks/payeefields.h"
#include "writers/writerkit.h"

ExportResult writeSterlingSavingsBankOfWashington(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(
        QStringLiteral("\t"),
        {
            cutTo(14, Value::Amount),
            field(issueDate(QStringLiteral("MM/DD/YYYY"))),
            cutTo(15, Value::BankID),
            cutTo(15, Value::AccountID),
            cutTo(20, Value::CheckNumber),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
            field(TextSource(Value::Payee)
                      .then([](const QString &payee) { return cleanText(payee, QStringLiteral("."), QString()); })
                      .then(cutAndTrim(80))),
        });
    return runWriter(context, plan);
}
