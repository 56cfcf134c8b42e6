// "Busey Bank": one comma-separated line per issued check: check number,
// date, amount and payee; voided checks are left out.

#include "writers/writerkit.h"

ExportResult writeBuseyBank(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(false);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas.")),
        });
    return runWriter(context, plan);
}
