// "Onpointe Treasury - CSV" and "Old National Bank - CSV": one comma-separated
// line per check: routing number, account number, amount, check number, date,
// payee and "I" or "V". Both names write the same file.

#include "writers/writerkit.h"

ExportResult writeOnpointeOldNationalCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = false, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::BankID)
                .describe(QStringLiteral("ABA Routing Number"), QStringLiteral("Numeric"))
                .withMaxLength(9),
            field(Value::AccountID)
                .describe(QStringLiteral("Account Number"), QStringLiteral("Numeric"))
                .withMaxLength(10),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(Value::CheckNumber)
                .describe(QStringLiteral("Check Number"), QStringLiteral("Numeric"))
                .withMaxLength(13),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            field(cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas.")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
        });
    return runWriter(context, plan);
}
