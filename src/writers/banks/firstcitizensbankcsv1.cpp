// "First Citizens Bank - CSV #1": one comma-separated line per check: "001",
// routing number, account, "I" or "V", amount in cents, date (MMDDYYYY), the
// check number's last 10 digits and the payee's first 80 characters.

#include "writers/writerkit.h"

ExportResult writeFirstCitizensBankCsv1(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    // The delimiter named in the format and the one given to delimitedRecord below are both a
    // comma and are kept the same.
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    // Only the check number and the payee are cut: cutToLast keeps the last 10 characters, so
    // 123456789012 becomes 3456789012, and cutTo keeps the payee's first 80 characters after
    // cleanedPayee with kTemplatePunctuation. The other fields set a maximum length with
    // withMaxLength instead.
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            constant(QStringLiteral("001"))
                .describe(QStringLiteral("Bank Code"), QStringLiteral("Numeric"))
                .withMaxLength(3),
            field(Value::BankID)
                .describe(QStringLiteral("ABA Routing Number"), QStringLiteral("Numeric"))
                .withMaxLength(9),
            field(Value::AccountID)
                .describe(QStringLiteral("Account Number"), QStringLiteral("Numeric"))
                .withMaxLength(34),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V")))
                .describe(QStringLiteral("Issue/Void Indicator"))
                .withMaxLength(1),
            field(Value::Cents).describe(QStringLiteral("Amount")).withMaxLength(11),
            field(issueDateByCode(4)).describe(QStringLiteral("Date")).withMaxLength(8),
            cutToLast(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            cutTo(80, cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas.")),
        });
    // The plan is complete here; runWriter's ExportResult is returned unchanged.
    return runWriter(context, plan);
}
