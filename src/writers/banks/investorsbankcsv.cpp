// "Investors Bank - CSV": comma-separated detail records, one per check:
// "a" or "v", account, the first 10 of the number, amount, date and the
// payee folded to letters, digits and blanks (not cut). Described.

#include "writers/writerkit.h"

ExportResult writeInvestorsBankCsv(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(recordCode(QStringLiteral("a"), QStringLiteral("v")))
                .describe(QStringLiteral("Record Type"), QStringLiteral("a/v"),
                          QStringLiteral("a for issue - v for void"))
                .withMaxLength(1),
            field(Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            // The bank's description names no length, although the number is cut.
            cutTo(10, Value::CheckNumber)
                .describe(QStringLiteral("Check Number"), QStringLiteral("Numeric"))
                .withMaxLength(-1),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(issueDateByCode(4)).describe(QStringLiteral("Date")),
            field(cleanedPayee(QString())).describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric")),
        });
    return runWriter(context, plan);
}
