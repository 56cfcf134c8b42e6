// The two Truist fixed-width formats of the older full template: detail
// records only, amounts in whole cents, payees of letters, digits and blanks.
// "Direct Transmission Standard": 120 characters a record, "C" or "V" first.
// "Digital Treasury - System Defined": 144 characters, the account first,
// left-aligned and keeping its first 34 characters.

#include "writers/writerkit.h"

namespace {

WriterPlan truistFixedWidthPlan()
{
    WriterPlan plan = olderTemplateFrame(true);
    plan.format = {.fileLayout = 1, .bankSpecificFormat = true, .describeFormat = true};
    return plan;
}

} // namespace

ExportResult writeTruistBankDirectTransmissionFixedWidth(WriterContext &context)
{
    WriterPlan plan = truistFixedWidthPlan();
    plan.detail = fixedRecord(
        120,
        {
            field(recordCode(QStringLiteral("C"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
            zeroFilled(13, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            zeroFilled(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            zeroFilled(10, Value::Cents).describe(QStringLiteral("Amount")),
            field(issueDate(QStringLiteral("MMDDYY"))).describe(QStringLiteral("Issue Date")),
            blankFilled(80, cleanedPayee(QString()))
                .describe(QStringLiteral("Description/Payee"), QStringLiteral("USAlphaNumeric")),
        });
    return runWriter(context, plan);
}

ExportResult writeTruistBankDigitalTreasuryFixedWidth(WriterContext &context)
{
    WriterPlan plan = truistFixedWidthPlan();
    plan.detail = fixedRecord(
        144,
        {
            blankFilled(34, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
            zeroFilled(11, Value::Cents).describe(QStringLiteral("Amount")),
            field(issueDate(QStringLiteral("MMDDYYYY"))).describe(QStringLiteral("Issue Date")),
            zeroFilled(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            blankFilled(80, cleanedPayee(QString()))
                .describe(QStringLiteral("Payee Name"), QStringLiteral("USAlphaNumeric")),
        });
    return runWriter(context, plan);
}
