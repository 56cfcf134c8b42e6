// "First Citizens Bank - CSV #2": one comma-separated line per check, the
// record type first ("0" for an issue, "V" for a void), the layout described
// in the review file (an amount of at most 10 that is written whole).

#include "writers/writerkit.h"

ExportResult writeFirstCitizensBankCsv2(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(recordCode(QStringLiteral("0"), QStringLiteral("V")))
                .describe(QStringLiteral("Record Type"))
                .withMaxLength(1),
            cutTo(12, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            cutTo(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(Value::Amount)
                .describe(QStringLiteral("Amount"), QStringLiteral("#0.00"),
                          QStringLiteral("Amount with decimal (Length limit not enforced)"))
                .withMaxLength(10),
            field(issueDateByCode(4)).describe(QStringLiteral("Date")).withMaxLength(8),
            cutTo(15, cleanedPayee(QString())).describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric")),
        });
    return runWriter(context, plan);
}
