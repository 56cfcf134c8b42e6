// "TFNB Your Bank for Life - CSV": one comma-separated line per check:
// account, amount, number, date (MM-DD-YYYY), payee and "V" for a void (an
// issued check's line ends with the comma before its empty code). The bank
// publishes no format of its own. No title, no trailer.

#include "writers/writerkit.h"

ExportResult writeTfnbYourBankForLifeCsv(WriterContext &context)
{
    WriterPlan plan = olderTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = false, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(issueDateByCode(5)).describe(QStringLiteral("Date")),
            // The 30 characters with the comma, then every comma removed.
            field(cleanedPayee(kTemplatePunctuation + QLatin1Char(',')).then([](const QString &payee) {
                return withoutCharacters(payee, QStringLiteral(","));
            }))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric"),
                          QStringLiteral("AlphaNumeric with select punctionation. No commas.")),
            field(recordCode(QString(), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
        });
    return runWriter(context, plan);
}
