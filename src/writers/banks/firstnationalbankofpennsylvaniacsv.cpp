// "First National Bank of Pennsylvania - Positive Pay - CSV": one
// comma-separated line per check: check number, amount, payee, date and "I"
// or "V"; no routing or account number.

#include "writers/writerkit.h"

ExportResult writeFirstNationalBankOfPennsylvaniaCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = false, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas.")),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
        });
    return runWriter(context, plan);
}
