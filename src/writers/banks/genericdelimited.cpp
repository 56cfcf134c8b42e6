// "Generic Bank - CSV" (variant 1, commas) and "Generic Bank - TAB" (variant
// 2, Tabs): account, routing number, "Issue" or "Void", number, date, amount
// and payee, no title. The account and the routing number lose their commas
// in both; the payee keeps its commas in the Tab file only.

#include "writers/writerkit.h"

ExportResult writeGenericDelimited(WriterContext &context)
{
    const QString delimiter = context.formatVariant == 2 ? QStringLiteral("\t") : QStringLiteral(",");
    const auto withoutCommas = [](const QString &text) { return withoutCharacters(text, QStringLiteral(",")); };
    WriterPlan plan = newerTemplateFrame(true);
    plan.format = {.fileLayout = 2, .delimiter = delimiter, .bankSpecificFormat = false, .describeFormat = true};
    plan.detail = delimitedRecord(
        delimiter,
        {
            field(TextSource(Value::AccountID).then(withoutCommas))
                .describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(TextSource(Value::BankID).then(withoutCommas))
                .describe(QStringLiteral("Routing Number"), QStringLiteral("Numeric")),
            field(recordCode(QStringLiteral("Issue"), QStringLiteral("Void"))).describe(QStringLiteral("Record Type")),
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(cleanedPayee(kTemplatePunctuation + QLatin1Char(','), delimiter))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation.")),
        });
    return runWriter(context, plan);
}
