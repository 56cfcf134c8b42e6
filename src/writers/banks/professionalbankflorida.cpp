// "Professional Bank Florida - CSV": one comma-separated line per check,
// voids taken, the layout described in the review file.

#include "writers/writerkit.h"

ExportResult writeProfessionalBankFloridaCsv(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    // The format's delimiter and the record's delimiter are both a comma, as in the other
    // comma-separated writers that describe their layout.
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    // Only the check number (10), the record type (1) and the payee (80) are limited here. The
    // account, amount and date go out at whatever length their sources give.
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            cutTo(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V")))
                .describe(QStringLiteral("Record Type"))
                .withMaxLength(1),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            cutTo(80, cleanedPayee(QString())).describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric")),
        });
    return runWriter(context, plan);
}
