// "Wells Fargo - CEO Fraud Manager - Payee - CSV": one comma-separated line per
// check: routing number, account, check number, date (MM-DD-YYYY), amount
// (0.00 for every void), "320" or "430" and the payee without commas.

#include "writers/writerkit.h"

// The characters the payee keeps besides letters, digits and blanks (the
// apostrophe stands in it twice).
const QString kWellsFargoCeoPunctuation = QStringLiteral("'&/\\*()#.-='_$");

ExportResult writeWellsFargoCeoFraudManagerPayeeCsv(WriterContext &context)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::BankID).describe(QStringLiteral("Routing Number"), QStringLiteral("Numeric")),
            field(Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(issueDateByCode(5)).describe(QStringLiteral("Date")),
            // The bank takes a void at no amount, whatever its memo names.
            field(amountOf([](const RecordInput &in) {
                return in.check().isVoid ? qint64(0) : in.check().cents;
            })).describe(QStringLiteral("Amount")),
            field(recordCode(QStringLiteral("320"), QStringLiteral("430"))).describe(QStringLiteral("Record Type")),
            field(cleanedPayee(kWellsFargoCeoPunctuation))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("AlphaNumeric with select punctuation. No commas.")),
        });
    return runWriter(context, plan);
}
