// "Scotiabank - The Bank of Nova Scotia": a header "A" of 103 characters,
// one detail "J" of 221 characters per check with its status and payee, and
// a trailer "Z" of 89 characters that counts and totals the issued checks and
// the voids apart. The customer, transit and account numbers are written by
// their digits only. A check of no value (a void whose memo names no amount)
// is left out and counted as a zero amount.

#include "writers/writerkit.h"

namespace {

// The digits of one of the account's numbers.
TextSource digitsOf(Value value)
{
    return TextSource(value).then([](const QString &text) { return digitsOnly(text, QString()); });
}

} // namespace

ExportResult writeScotiabank(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.header = fixedRecord(103,
                              {
                                  constant(QStringLiteral("A")),
                                  zeroFilled(10, digitsOf(Value::BatchID)),
                                  zeroFilled(5, digitsOf(Value::BankID)),
                                  constant(QStringLiteral("0002")),
                                  filler(7),
                                  zeroFilled(7, digitsOf(Value::AccountID)),
                                  constant(QStringLiteral("CAD")),
                                  constant(QStringLiteral("CA")),
                                  filler(30),
                                  field(todayDate(QStringLiteral("YYYYMMDD"))),
                                  constant(blankFill(QStringLiteral("ISSUED"), 8)),
                                  filler(8),
                                  constant(blankFill(QStringLiteral("BNS"), 10)),
                              });
    plan.detail = fixedRecord(221,
                              {
                                  constant(QStringLiteral("J")),
                                  zeroFilled(5, digitsOf(Value::BankID)),
                                  constant(QStringLiteral("0002")),
                                  filler(7),
                                  zeroFilled(7, digitsOf(Value::AccountID)),
                                  zeroFilled(14, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  blankFilled(12, recordCode(QStringLiteral("ISSUED"), QStringLiteral("VOID"))),
                                  field(issueDate(QStringLiteral("YYYYMMDD"))),
                                  filler(90),
                                  constant(QStringLiteral("CAD")),
                                  blankFilled(60, Value::Payee),
                              });
    plan.trailer
        = fixedRecord(89,
                      {
                          constant(QStringLiteral("Z")),
                          filler(22),
                          zeroFilled(8, countOf([](const RecordInput &in) { return in.totals().issues; })),
                          zeroFilled(14, centsOf([](const RecordInput &in) { return in.totals().issueCents; })),
                          zeroFilled(8, countOf([](const RecordInput &in) { return in.totals().voids; })),
                          zeroFilled(14, centsOf([](const RecordInput &in) { return in.totals().voidCents; })),
                          constant(QString(22, QLatin1Char('0'))),
                      });
    plan.refuseCheck = [](const RecordInput &in) -> std::optional<Refusal> {
        if (in.check().cents == 0)
            return Refusal{&ExportResult::zeroAmountCount};
        return std::nullopt;
    };
    return runWriter(context, plan);
}
