// "Cambridge Savings Bank - CSV": one comma-separated line per check:
// account, number, amount, date, payee (no commas) and "I" or "V". The
// worked member of the newer full template.

#include "writers/writerkit.h"

ExportResult writeCambridgeSavingsBankCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            field(cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas.")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
        });
    return runWriter(context, plan);
}
