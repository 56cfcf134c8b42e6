// "Cadence Bank - CSV": a title line, then one comma-separated line per
// check: number, "I" or "V", amount, date and payee (no commas). The title
// names the payee "Issued Payee Name", its description "Payee".

#include "writers/writerkit.h"

ExportResult writeCadenceBankCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format = {.fileLayout = 2,
                   .delimiter = QStringLiteral(","),
                   .bankSpecificFormat = false,
                   .describeFormat = true,
                   .hasHeaderRecord = true};
    plan.header = titleRecord(QStringLiteral(","),
                              {QStringLiteral("Check Number"), QStringLiteral("Record Type"), QStringLiteral("Amount"),
                               QStringLiteral("Date"), QStringLiteral("Issued Payee Name")});
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            field(cleanedPayee(kTemplatePunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas.")),
        });
    return runWriter(context, plan);
}
