// "First Horizon Bank - Payee - CSV": a title line, then one comma-separated
// line per check: check number, date, the payee (between double quotes when
// it holds a comma), amount, "V" for a void or nothing, and the account.

#include "writers/writerkit.h"

ExportResult writeFirstHorizonBankPayeeCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format = {.fileLayout = 2,
                   .delimiter = QStringLiteral(","),
                   .bankSpecificFormat = false,
                   .describeFormat = true,
                   .hasHeaderRecord = true,
                   .showRecordTypes = true};
    plan.header
        = titleRecord(QStringLiteral(","),
                      {QStringLiteral("Check Number"), QStringLiteral("Check Date"), QStringLiteral("Payee Name"),
                       QStringLiteral("Check Amount"), QStringLiteral("Issue/Void"), QStringLiteral("Account Number")});
    // The maximum lengths of the payee and the account describe the bank's
    // limits; the values are written whole.
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            field(cleanedPayee(kTemplatePunctuation + QLatin1Char(',')))
                .quotedWhenContains(QStringLiteral(","))
                .describe(
                    QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                    QStringLiteral("AlphaNumeric with common punctuation and special characters except "
                                   "double-quotes - because commas are included using double-quote text qualifier."))
                .withMaxLength(80),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(recordCode(QString(), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
            field(Value::AccountID)
                .describe(QStringLiteral("Account Number"), QStringLiteral("Numeric"))
                .withMaxLength(14),
        });
    return runWriter(context, plan);
}
