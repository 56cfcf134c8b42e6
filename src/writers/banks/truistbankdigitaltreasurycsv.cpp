// "Truist Bank - Digital Treasury - System Defined - CSV": one comma-separated
// line per check: the account's first 34 characters, "I" or "V", amount in
// cents, date (MMDDYYYY), the check number's first 10 digits and the payee's
// first 80 characters.

#include "writers/writerkit.h"

ExportResult writeTruistBankDigitalTreasuryCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            cutTo(34, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V")))
                .describe(QStringLiteral("Record Type"))
                .withMaxLength(1),
            field(Value::Cents).describe(QStringLiteral("Amount")).withMaxLength(11),
            field(issueDateByCode(4)).describe(QStringLiteral("Date")).withMaxLength(8),
            // The first 10 digits, as the bank's format says (its fixed-width
            // sibling keeps the last 10).
            cutTo(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            cutTo(80, cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas.")),
        });
    return runWriter(context, plan);
}
