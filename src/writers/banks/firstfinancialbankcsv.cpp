// "First Financial Bank - CSV": one comma-separated line per check: "V" for a
// void or nothing, date (YYYYMMDD), amount, the check number's and the
// account's last 10 characters, and the payee, always between double quotes.

#include "writers/writerkit.h"

ExportResult writeFirstFinancialBankCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = false, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(recordCode(QString(), QStringLiteral("V"))).describe(QStringLiteral("Record Type")).withMaxLength(1),
            field(issueDateByCode(16)).describe(QStringLiteral("Date")),
            field(Value::Amount).describe(QStringLiteral("Amount")).withMaxLength(10),
            cutToLast(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            cutToLast(10, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(cleanedPayee(kTemplatePunctuation + QLatin1Char(',')))
                .quoted()
                .describe(
                    QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                    QStringLiteral("AlphaNumeric with select punctuation. Commas included using double-quote text "
                                   "qualifier."))
                .withMaxLength(120),
        });
    return runWriter(context, plan);
}
