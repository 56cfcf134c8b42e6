// "MidFirst Bank": a title line, then one comma-separated line per check:
// routing number, account, check number, amount, date (MMDDYY), "Issue" or
// "Void", "Add" and the payee.

#include "writers/writerkit.h"

ExportResult writeMidFirstBank(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format = {.fileLayout = 2,
                   .delimiter = QStringLiteral(","),
                   .bankSpecificFormat = false,
                   .describeFormat = true,
                   .hasHeaderRecord = true};
    plan.header = titleRecord(QStringLiteral(","),
                              {QStringLiteral("ABA/TRC"), QStringLiteral("Account"), QStringLiteral("Check Number"),
                               QStringLiteral("Amount"), QStringLiteral("Issued Date"), QStringLiteral("Issue Type"),
                               QStringLiteral("Issue Action"), QStringLiteral("Payee")});
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::BankID)
                .describe(QStringLiteral("Routing Number"), QStringLiteral("Numeric"), QStringLiteral("ABA/TRC")),
            field(Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(issueDateByCode(1)).describe(QStringLiteral("Issued Date")),
            field(recordCode(QStringLiteral("Issue"), QStringLiteral("Void"))).describe(QStringLiteral("Issue Type")),
            // Described by its one value, as the issue type is by its codes.
            constant(QStringLiteral("Add"))
                .describe(QStringLiteral("Issue Action"), QStringLiteral("Add"), QStringLiteral("Always 'Add'")),
            field(cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas.")),
        });
    return runWriter(context, plan);
}
