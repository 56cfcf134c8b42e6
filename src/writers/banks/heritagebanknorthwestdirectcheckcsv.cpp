// "Heritage Bank Northwest - Direct Check - CSV": one comma-separated line per
// check: account, date (MMDDYYYY), check number, amount, the payee without
// commas and "I" or "V".

#include "writers/writerkit.h"

ExportResult writeHeritageBankNorthwestDirectCheckCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(issueDateByCode(4)).describe(QStringLiteral("Date")),
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas.")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
        });
    return runWriter(context, plan);
}
