// "Columbia Bank - Payee Positive Pay - CSV": one comma-separated line per
// check: the check number's last 15 digits, amount, date, the payee (letters,
// digits, blanks and commas only; between apostrophes when it holds a comma),
// the account's last 10 characters and "I" or "V".

#include "writers/writerkit.h"

ExportResult writeColumbiaBankPayeePositivePayCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = false, .describeFormat = true};
    // The bank is set up to the file, so the check number and the date are
    // described as they are written: up to 15 digits, MM/DD/YYYY.
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            cutToLast(15, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("Amount")).withMaxLength(10),
            field(issueDateByCode(6)).describe(QStringLiteral("Issue Date")).withMaxLength(10),
            field(cleanedPayee(QStringLiteral(",")))
                .quotedWhenContains(QStringLiteral(","), QLatin1Char('\''))
                .describe(QStringLiteral("Payee Name"), QStringLiteral("USAlphaNumeric"),
                          QStringLiteral("AlphaNumeric. Commas included using a single-quote text qualifier."))
                .withMaxLength(60),
            cutToLast(10, Value::AccountID).describe(QStringLiteral("Account"), QStringLiteral("Numeric")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V")))
                .describe(QStringLiteral("Issue Type"))
                .withMaxLength(1),
        });
    return runWriter(context, plan);
}
