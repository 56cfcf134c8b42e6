// "Valley Bank": a title line, then one comma-separated line per check:
// account, date, number, amount, payee and "V" for a void (an issued check's
// line ends with the comma before its empty code). The worked member of the
// older full template.

#include "writers/writerkit.h"

ExportResult writeValleyBank(WriterContext &context)
{
    WriterPlan plan = olderTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    plan.header = titleRecord(QStringLiteral(","),
                              {QStringLiteral("Account"), QStringLiteral("Date"), QStringLiteral("Check Number"),
                               QStringLiteral("Amount"), QStringLiteral("Payee"), QStringLiteral("Void")});
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::AccountID).describe(QStringLiteral("Account"), QStringLiteral("Numeric")),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric")),
            field(recordCode(QString(), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
        });
    return runWriter(context, plan);
}
