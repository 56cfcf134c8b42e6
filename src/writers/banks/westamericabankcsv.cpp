// "Westamerica Bank - CSV": one comma-separated line of eight fields per
// check (an empty user data field, "R" or "V", and "A"), voids taken. The
// review file shows the bank's own field table, which names an amount of at
// most 11 characters; the amount is written whole all the same.

#include "writers/writerkit.h"

ExportResult writeWestamericaBankCsv(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(19, Value::AccountID),
                                      field(issueDateByCode(4)),
                                      cutTo(9, Value::CheckNumber),
                                      field(Value::Amount),
                                      cutTo(40, cleanedPayee(QString())),
                                      constant(QString()),
                                      field(recordCode(QStringLiteral("R"), QStringLiteral("V"))),
                                      constant(QStringLiteral("A")),
                                  });
    plan.describeFields = [](ExportResult &result) {
        const QString alphaNumericOnly = QStringLiteral("AlphaNumeric only");
        addFieldDescription(result, QStringLiteral("Account Number"), 1, QStringLiteral("Numeric"), 19, -1, -1,
                            QString());
        addFieldDescription(result, QStringLiteral("Date"), 2, QStringLiteral("MMDDYYYY"), 8, -1, -1, QString());
        addFieldDescription(result, QStringLiteral("Check Number"), 3, QStringLiteral("Numeric"), 9, -1, -1, QString());
        addFieldDescription(result, QStringLiteral("Amount"), 4, QStringLiteral("Numeric"), 11, -1, -1,
                            QStringLiteral("Amount with decimal"));
        addFieldDescription(result, QStringLiteral("Payee"), 5, QStringLiteral("USAlphaNumeric"), 40, -1, -1,
                            alphaNumericOnly);
        addFieldDescription(result, QStringLiteral("User Data"), 6, QStringLiteral("(blank)"), 20, -1, -1,
                            alphaNumericOnly);
        addFieldDescription(result, QStringLiteral("Record Type"), 7, QStringLiteral("R/V"), 1, -1, -1,
                            QStringLiteral("R for issue - V for void"));
        addFieldDescription(result, QStringLiteral("Action Indicator"), 8, QStringLiteral("A/D"), 1, -1, -1,
                            QStringLiteral("A for Add - D for Delete. Always set to Add"));
    };
    return runWriter(context, plan);
}
