// "BOK Financial Bank - CSV": one comma-separated line per check: routing
// number, the account's last 17 characters, amount, the check number's last
// 15 digits, date, "I" or "V" and the payee without commas.

#include "writers/writerkit.h"

ExportResult writeBokFinancialBankCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = false, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::BankID).describe(QStringLiteral("Routing Number"), QStringLiteral("Numeric")),
            cutToLast(17, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            cutToLast(15, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V")))
                .describe(QStringLiteral("Record Type"))
                .withMaxLength(1),
            field(cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas."))
                .withMaxLength(128),
        });
    return runWriter(context, plan);
}
