// "Whitney Bank/Hancock Bank": one comma-separated line of six fields per
// check, no header and no trailer. The payee loses its commas; one that
// holds "&" loses every "&" as well, has each pair of blanks (found from left
// to right, in one pass) made one blank and is trimmed. It is then cut to 45
// and trimmed.

#include "foundation/textutil.h"
#include "writers/banks/payeefields.h"
#include "writers/writerkit.h"

namespace {

QString whitneyPayee(const QString &payee)
{
    QString text = withoutCharacters(payee, QStringLiteral(","));
    if (!text.contains(QLatin1Char('&')))
        return text;
    text = withoutCharacters(text, QStringLiteral("&"));
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return trimBlanks(text);
}

} // namespace

ExportResult writeWhitneyBankHancockBank(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            cutTo(10, Value::AccountID),
            field(issueDate(QStringLiteral("MM/DD/YYYY"))),
            cutTo(10, Value::CheckNumber),
            cutTo(15, Value::Amount),
            field(TextSource(Value::Payee).then(fieldSafeText).then(whitneyPayee).then(cutAndTrim(45))),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
        });
    return runWriter(context, plan);
}
