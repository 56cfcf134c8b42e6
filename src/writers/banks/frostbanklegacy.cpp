// "Frost Bank - Legacy": two transmission control lines (76 and 30
// characters), one 80-character detail record per check (code first, then
// the bank account number) and an 80-character trailer that counts and
// totals the issued checks and the voids apart.

#include "foundation/settingskeys.h"
#include "writers/writerkit.h"

namespace {

// The transmission password: a global setting, its default unless it is set
// (a value that is no text gives the default as well).
QString transmissionPassword()
{
    const PrefValue stored = getSetting(Setting::frostLegacyPassword);
    return stored.isText() ? stored.toText() : Setting::frostLegacyPassword.defaultValue().toText();
}

} // namespace

ExportResult writeFrostBankLegacy(WriterContext &context)
{
    const QString password = transmissionPassword();

    WriterPlan plan = bankWriterFrame();
    plan.header = Records{
        fixedRecord(76,
                    {
                        constant(QStringLiteral("$$ADD ")),
                        constant(QStringLiteral("ID=ENTK")),
                        blankFilled(4, Value::BankID),
                        constant(QStringLiteral(" BID='IA   ")),
                        blankFilled(7, Value::BatchID),
                        blankFilled(12, Value::AccountID),
                        constant(QStringLiteral("'")),
                        constant(QStringLiteral(" PASSWORD='")),
                        blankFilled(16, [password](const RecordInput &) { return password; }),
                        constant(QStringLiteral("'")),
                    }),
        fixedRecord(30,
                    {
                        constant(QStringLiteral("%AU ")),
                        blankFilled(7, Value::RemoteID),
                        filler(19),
                    }),
    };
    plan.detail = fixedRecord(80,
                              {
                                  field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                  zeroFilled(9, Value::AccountNumber),
                                  filler(1),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("YYMMDD"))),
                                  filler(43),
                              });
    plan.trailer
        = fixedRecord(80,
                      {
                          constant(QStringLiteral("T")),
                          zeroFilled(9, Value::AccountNumber),
                          filler(1),
                          zeroFilled(6, countOf([](const RecordInput &in) { return in.totals().issues; })),
                          filler(1),
                          zeroFilled(10, centsOf([](const RecordInput &in) { return in.totals().issueCents; })),
                          filler(1),
                          zeroFilled(6, countOf([](const RecordInput &in) { return in.totals().voids; })),
                          filler(1),
                          zeroFilled(10, centsOf([](const RecordInput &in) { return in.totals().voidCents; })),
                          filler(34),
                      });
    return runWriter(context, plan);
}
