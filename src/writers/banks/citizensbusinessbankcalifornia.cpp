// "Citizens Business Bank - California" and "Prosperity Bank - Payee - CSV":
// one comma-separated line per check: "I" or "V", account, check number, date,
// amount and the payee, which keeps its commas and is then put between double
// quotes. Both banks take the same file.

#include "writers/writerkit.h"

ExportResult writeCitizensBusinessBankCalifornia(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = false, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
            field(Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(cleanedPayee(kTemplatePunctuation + QLatin1Char(',')))
                .quotedWhenContains(QStringLiteral(","))
                .describe(
                    QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                    QStringLiteral("AlphaNumeric with select punctuation. Commas included using double-quote text "
                                   "qualifier.")),
        });
    return runWriter(context, plan);
}

ExportResult writeProsperityBankPayeeCsv(WriterContext &context)
{
    return writeCitizensBusinessBankCalifornia(context);
}
