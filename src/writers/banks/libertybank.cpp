// "Liberty Bank": a tab-separated title line, then one tab-separated line
// per check; voids are not taken (they are reviewed as "Voided"). The title
// line is written whenever the report could be read, also without checks.

#include "writers/writerkit.h"

ExportResult writeLibertyBank(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(false);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral("\t"), .bankSpecificFormat = true, .describeFormat = true};
    plan.header = titleRecord(QStringLiteral("\t"),
                              {QStringLiteral("Issued Date"), QStringLiteral("Amount"), QStringLiteral("Check Number"),
                               QStringLiteral("Name")});
    plan.detail = delimitedRecord(
        QStringLiteral("\t"),
        {
            field(issueDateByCode(6)).describe(QStringLiteral("Issue Date")).withStartPosition(0).withLength(0),
            field(Value::Amount).describe(QStringLiteral("Amount")).withStartPosition(0).withLength(0),
            field(Value::CheckNumber)
                .describe(QStringLiteral("Check Number"), QStringLiteral("Numeric"))
                .withStartPosition(0)
                .withLength(0),
            field(cleanedPayee(QStringLiteral(",.)($-?@#!%&_;:~|=+'"), QStringLiteral(",")))
                .describe(QStringLiteral("Payee Name"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("Letters; numbers; commas; and also: .)($-?@#!%&_;:~|=+'"))
                .withStartPosition(0)
                .withLength(0),
        });
    return runWriter(context, plan);
}
