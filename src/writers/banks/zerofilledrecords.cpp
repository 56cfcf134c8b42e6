// "Provident Bank" (68) and "CIBC - Fixed Width" (161): fixed-width detail
// records, one per check, issued ("I") and voided ("V") alike, no header and
// no trailer. Both write the bank ID (CIBC: the transit number) and the
// account as typed, zero-filled; CIBC writes the payee as the report names
// it.

#include "writers/writerkit.h"

ExportResult writeProvidentBank(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(68,
                              {
                                  zeroFilled(9, Value::BankID),
                                  zeroFilled(20, Value::AccountID),
                                  zeroFilled(15, Value::CheckNumber),
                                  zeroFilled(15, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                              });
    return runWriter(context, plan);
}

ExportResult writeCibcFixedWidth(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(161,
                              {
                                  constant(QStringLiteral("CIBC")),
                                  filler(4),
                                  constant(QStringLiteral("000000000")),
                                  zeroFilled(5, Value::BankID),
                                  zeroFilled(7, Value::AccountID),
                                  filler(22),
                                  field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                  zeroFilled(11, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  zeroFilled(10, Value::CheckNumber),
                                  blankFilled(80, Value::Payee),
                              });
    return runWriter(context, plan);
}
