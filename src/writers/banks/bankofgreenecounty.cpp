// "Bank of Greene County": one tab-separated line per check, voids taken,
// the layout described in the review file (tab-separated fields start at 0).

#include "writers/writerkit.h"

ExportResult writeBankOfGreeneCounty(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral("\t"), .bankSpecificFormat = true, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral("\t"),
        {
            cutToLast(22, Value::AccountID)
                .describe(QStringLiteral("Account Number"), QStringLiteral("Numeric"))
                .withStartPosition(0)
                .withLength(0),
            field(issueDateByCode(6))
                .describe(QStringLiteral("Issue Date"))
                .withMaxLength(10)
                .withStartPosition(0)
                .withLength(10),
            cutToLast(18, Value::Amount).describe(QStringLiteral("Amount")).withStartPosition(0).withLength(0),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V")))
                .describe(QStringLiteral("Record Type"))
                .withMaxLength(1)
                .withStartPosition(0)
                .withLength(1),
            cutTo(30, cleanedPayee(QString()))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric"))
                .withStartPosition(0)
                .withLength(0),
            cutTo(10, Value::CheckNumber)
                .describe(QStringLiteral("Check Number"), QStringLiteral("Numeric"))
                .withStartPosition(0)
                .withLength(0),
        });
    return runWriter(context, plan);
}
