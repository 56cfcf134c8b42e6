// Five fixed-width formats of one detail record per check, issued and voided
// checks alike: account, check number, amount in cents, the check date and
// an issue or void code, some with the payee.
//   "Signature Bank - Std ARP"                      37
//   "City National Bank - Fixed Width"              37, "309" first
//   "City National Bank - Payee 50 - Fixed Width"   87, "309" first, the payee before the code
//   "Capital One Bank - Payee with Trailer"         52, the payee after the code; a trailer of 64
//   "First Citizens Bank - Fixed Width #2"          160, the code first, the payee without commas
// The payee is written as the report names it (First Citizens drops its
// commas and nothing else).

#include "writers/writerkit.h"

ExportResult writeSignatureBankStdArp(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(37,
                              {
                                  zeroFilled(10, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYY"))),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                              });
    return runWriter(context, plan);
}

ExportResult writeCityNationalBankFixedWidth(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(37,
                              {
                                  constant(QStringLiteral("309")),
                                  zeroFilled(9, Value::AccountID),
                                  zeroFilled(8, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYY"))),
                                  field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                              });
    return runWriter(context, plan);
}

ExportResult writeCityNationalBankPayee50FixedWidth(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(87,
                              {
                                  constant(QStringLiteral("309")),
                                  zeroFilled(9, Value::AccountID),
                                  zeroFilled(8, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYY"))),
                                  blankFilled(50, Value::Payee),
                                  field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                              });
    return runWriter(context, plan);
}

// The trailer counts issued checks and voids apart; it is written also when
// no check is (all zeros).
ExportResult writeCapitalOneBankPayeeWithTrailer(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(52,
                              {
                                  zeroFilled(10, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYY"))),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                                  blankFilled(15, Value::Payee),
                              });
    plan.trailer
        = fixedRecord(64,
                      {
                          constant(QStringLiteral("CONAARPPOSPAYTRAILER")),
                          zeroFilled(10, countOf([](const RecordInput &in) { return in.totals().issues; })),
                          zeroFilled(12, centsOf([](const RecordInput &in) { return in.totals().issueCents; })),
                          zeroFilled(10, countOf([](const RecordInput &in) { return in.totals().voids; })),
                          zeroFilled(12, centsOf([](const RecordInput &in) { return in.totals().voidCents; })),
                      });
    return runWriter(context, plan);
}

ExportResult writeFirstCitizensBankFixedWidth2(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(160,
                              {
                                  field(recordCode(QStringLiteral("0"), QStringLiteral("V"))),
                                  filler(2),
                                  zeroFilled(12, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  filler(5),
                                  field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  filler(22),
                                  blankFilled(80, payeeWithoutCommas()),
                                  filler(10),
                              });
    return runWriter(context, plan);
}
