// "Citizens Bank - accessOPTIMA - Payee - CSV": the accessOPTIMA fields
// comma-separated: the account without commas and the number, each its last
// 10 characters, amount, date, "I" or "V", an empty field and the whole
// payee without commas. The bank publishes no format of its own.

#include "writers/writerkit.h"

ExportResult writeCitizensBankAccessOptimaPayeeCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = false, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            // The record drops the commas before it keeps the last 10.
            cutToLast(10, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            cutToLast(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("Amount")).withMaxLength(10),
            field(issueDateByCode(4)).describe(QStringLiteral("Issue Date")).withMaxLength(8),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V")))
                .describe(QStringLiteral("Record Type"))
                .withMaxLength(1),
            constant(QString())
                .describe(QStringLiteral("Additional Data"), QStringLiteral("Numeric"), QStringLiteral("Unused"))
                .withMaxLength(15),
            field(cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee Name"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas."))
                .withMaxLength(60),
        });
    return runWriter(context, plan);
}
