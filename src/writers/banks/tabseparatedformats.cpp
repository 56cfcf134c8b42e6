// The tab-separated formats of the newer full template. Every field is
// described with start position 0 and, but where a length is given, length 0.
// "Lowell Five Savings Bank - Tab": account (its last 22), date, amount
//   zero-filled to 18, "I" or "V", payee (its first 30), number zero-filled
//   to 10.
// "Northrim Bank - Tab": routing number (bankID as typed), account (last
//   17), number (last 15), amount, date, "I" or "V", payee (first 96) with
//   13 characters of punctuation; the bank publishes no format of its own.

#include "writers/writerkit.h"

namespace {

const QString kTabDelimiter = QStringLiteral("\t");
const QString kTabPayeeComment = QStringLiteral("AlphaNumeric with select punctuation.");

// The 30 characters with the comma after the colon.
const QString kLowellPunctuation = QStringLiteral("%*'+$|\\/(){}[]#@=_^<>?!&;:,.~-");
// U+2018, not the apostrophe: no apostrophe of either kind survives.
const QString kNorthrimPunctuation = QStringLiteral(",.:;/&#@()\u2018-+");

WriterPlan tabPlan(bool bankSpecificFormat)
{
    WriterPlan plan = newerTemplateFrame(true);
    plan.format = {
        .fileLayout = 2, .delimiter = kTabDelimiter, .bankSpecificFormat = bankSpecificFormat, .describeFormat = true};
    return plan;
}

Field tabField(const Field &f, int length = 0)
{
    return f.withStartPosition(0).withLength(length);
}

Field tabRecordType(int maxLength, int length)
{
    return tabField(field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
                    length)
        .withMaxLength(maxLength);
}

} // namespace

ExportResult writeLowellFiveSavingsBankTab(WriterContext &context)
{
    WriterPlan plan = tabPlan(true);
    plan.detail = delimitedRecord(
        kTabDelimiter,
        {
            tabField(
                cutToLast(22, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric"))),
            tabField(field(issueDateByCode(6)).describe(QStringLiteral("Issue Date")), 10).withMaxLength(10),
            tabField(zeroFilled(18, Value::Amount)
                         .describe(QStringLiteral("Amount"), QStringLiteral(" 000000000000000.00"))),
            tabRecordType(1, 1),
            tabField(cutTo(30, cleanedPayee(kLowellPunctuation))
                         .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"), kTabPayeeComment)),
            tabField(
                zeroFilled(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric"))),
        });
    return runWriter(context, plan);
}

ExportResult writeNorthrimBankTab(WriterContext &context)
{
    WriterPlan plan = tabPlan(false);
    plan.detail = delimitedRecord(
        kTabDelimiter,
        {
            tabField(field(Value::BankID).describe(QStringLiteral("Routing/ABA Number"), QStringLiteral("Numeric"))),
            tabField(
                cutToLast(17, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric"))),
            tabField(
                cutToLast(15, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric"))),
            tabField(field(Value::Amount).describe(QStringLiteral("Amount"), QStringLiteral("0.00"))),
            tabField(field(issueDateByCode(6)).describe(QStringLiteral("Issue Date"))),
            tabRecordType(-1, 0),
            tabField(cutTo(96, cleanedPayee(kNorthrimPunctuation))
                         .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric+"), kTabPayeeComment)),
        });
    return runWriter(context, plan);
}
