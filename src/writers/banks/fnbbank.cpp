// "FNB Bank": one comma-separated line per issued check (voids are left
// out): date, the check number's last 15 digits, the payee without commas,
// amount and the account's last 17 characters.

#include "writers/writerkit.h"

ExportResult writeFnbBank(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(false);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = false, .describeFormat = true};
    // The format gives no maximum length for any field, not even the cut ones.
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(issueDateByCode(6)).describe(QStringLiteral("Date")),
                                      cutToLast(15, Value::CheckNumber)
                                          .describe(QStringLiteral("Check Number"), QStringLiteral("Numeric"))
                                          .withMaxLength(-1),
                                      field(cleanedPayee(kTemplatePunctuation))
                                          .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                                                    QStringLiteral("AlphaNumeric with select punctuation. No commas.")),
                                      field(Value::Amount).describe(QStringLiteral("Amount")),
                                      cutToLast(17, Value::AccountID)
                                          .describe(QStringLiteral("Account Number"), QStringLiteral("Numeric"))
                                          .withMaxLength(-1),
                                  });
    return runWriter(context, plan);
}
