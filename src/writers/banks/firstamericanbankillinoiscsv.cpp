// "First American Bank Illinois - CSV": one comma-separated line per check,
// cleared checks included: the record type ("V" a void, "C" a check the
// report marks exactly "Cleared" or "Pending", "0" any other), the number's
// first 10 digits, the routing number (bankID), the account, the amount, the
// date and the payee of letters, digits and blanks. No title, no trailer.

#include "writers/writerkit.h"

ExportResult writeFirstAmericanBankIllinoisCsv(WriterContext &context)
{
    WriterPlan plan = olderTemplateFrame(true);
    plan.includeAll = true;
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    const auto recordType = [](const RecordInput &in) {
        if (in.check().isVoid)
            return QStringLiteral("V");
        const QString &cleared = in.check().clearedStatus;
        return cleared == QLatin1String("Cleared") || cleared == QLatin1String("Pending") ? QStringLiteral("C")
                                                                                          : QStringLiteral("0");
    };
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(recordType)
                .describe(QStringLiteral("Record Type"), QStringLiteral("0/V"),
                          QStringLiteral("0 for issue / V for void"))
                .withMaxLength(1),
            cutTo(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(Value::BankID).describe(QStringLiteral("Routing Number"), QStringLiteral("Numeric")).withMaxLength(9),
            field(Value::AccountID)
                .describe(QStringLiteral("Account Number"), QStringLiteral("Numeric"))
                .withMaxLength(16),
            field(Value::Amount).describe(QStringLiteral("Amount")).withMaxLength(10),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            field(cleanedPayee(QString()))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric"),
                          QStringLiteral("Punctuation is not included in the payee name."))
                .withMaxLength(200),
        });
    return runWriter(context, plan);
}
