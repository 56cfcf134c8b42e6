// "ConnectOne Bank - CSV": one comma-separated line per check: routing number,
// the account's last 17 characters, the check number's last 15 digits,
// amount, date (MM/DD/YY), "I" or "V" and the payee, between double quotes
// when it holds a comma.

#include "writers/writerkit.h"

// The characters the payee keeps besides letters, digits and blanks.
const QString kConnectOnePunctuation = QStringLiteral(",.:;/&#@()'-+");

ExportResult writeConnectOneBankCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = false, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::BankID).describe(QStringLiteral("Routing Number"), QStringLiteral("Numeric")),
            cutToLast(17, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            cutToLast(15, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(issueDateByCode(3)).describe(QStringLiteral("Date")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V")))
                .describe(QStringLiteral("Record Type"))
                .withMaxLength(1),
            field(cleanedPayee(kConnectOnePunctuation))
                .quotedWhenContains(QStringLiteral(","))
                .describe(
                    QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                    QStringLiteral("AlphaNumeric with select punctuation. Commas included using double-quote text "
                                   "qualifier."))
                .withMaxLength(128),
        });
    return runWriter(context, plan);
}
