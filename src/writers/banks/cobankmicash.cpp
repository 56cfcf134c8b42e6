// "CoBANK" and the MICASH family: fixed-width detail records, one per check,
// issued ("R") and voided ("V") alike, no header and no trailer. A record is
// "C", the bank number, "00", the account, the code, the check number, the
// amount in cents, the check date and the payee as the report names it.
//   "CoBANK"                                        the bank number as given, payee 80
//   "CoBANK - MICASH"                               the bank number zero-filled to 3, payee 80
//   "Minnesota Bank & Trust - MICASH"               ... payee 34
//   "Coastal Bank and Trust (Synovus Bank) - MICASH", "CIBC Bank USA - MICASH",
//   "Popular Bank - MYCASH", "MYCASH Standard - 96 Character Payee" and any
//   other name                                      ... payee 96

#include "writers/banks/cashrecords.h"

namespace {

int micashPayeeWidth(const QString &bankFormatName)
{
    if (bankFormatName == QLatin1String("Minnesota Bank & Trust - MICASH"))
        return 34;
    if (bankFormatName == QLatin1String("CoBANK - MICASH"))
        return 80;
    return 96;
}

} // namespace

RecordLayout cobankRecord(int width, const Field &bankNumber, std::initializer_list<Field> payeeFields)
{
    RecordLayout layout;
    layout.declaredWidth = width;
    layout.fields = {
        constant(QStringLiteral("C")),
        bankNumber,
        constant(QStringLiteral("00")),
        zeroFilled(10, Value::AccountID),
        filler(1),
        field(recordCode(QStringLiteral("R"), QStringLiteral("V"))),
        constant(QStringLiteral("A")),
        filler(1),
        zeroFilled(10, Value::CheckNumber),
        zeroFilled(10, Value::Cents),
        field(issueDate(QStringLiteral("MMDDYY"))),
    };
    layout.fields.append(QVector<Field>(payeeFields));
    checkFixedLayout(layout);
    return layout;
}

// The bank number takes as many places as it has characters, so the record
// is 123 characters plus its length (126 for the bank's 3-digit number).
ExportResult writeCoBank(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    const int bankWidth = int(context.bankID.size());
    plan.detail = cobankRecord(123 + bankWidth, blankFilled(bankWidth, Value::BankID), {blankFilled(80, Value::Payee)});
    return runWriter(context, plan);
}

// A row left out counts as cleared unless its "Cleared" cell is exactly
// "Uncleared" (an empty cell counts too), then by its number, and as sent
// before only last. A heading line (no date, no amount) goes through the
// same tests as any other row.
ExportResult writeMicashFamily(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.countingChain
        = {CountStep::ClearedUnlessUncleared, CountStep::BlankNumber, CountStep::NotNumeric, CountStep::PriorExport};
    plan.leadingBlankLineTest = false;
    const int payeeWidth = micashPayeeWidth(context.bankFormatName);
    plan.detail = cobankRecord(46 + payeeWidth, zeroFilled(3, Value::BankID), {blankFilled(payeeWidth, Value::Payee)});
    return runWriter(context, plan);
}
