// Three fixed-width formats of one detail record per check, issued and voided
// checks alike, no header and no trailer; the payee is written as the report
// names it.
//   "RBS Citizens Bank"                           180, a void dated today
//   "First American Bank Illinois - Fixed Width"  79, the date before the amount;
//                                                 a void also carries today's date
//   "Capital One Bank - Payee"                    117, the payee after the code
// ("CoBANK", of the same family, shares its record with the MICASH formats.)

#include "writers/banks/cashrecords.h"

ExportResult writeRbsCitizensBank(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = citizensStandardRecord();
    return runWriter(context, plan);
}

// The last ten places: "D" and nine blanks for an issued check; a blank, "V"
// and today's date for a void, which keeps its check date in 22-29.
ExportResult writeFirstAmericanBankIllinoisFixedWidth(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(79,
                              {
                                  zeroFilled(11, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  zeroFilled(10, Value::Cents),
                                  blankFilled(30, Value::Payee),
                                  field(recordCode(QStringLiteral("D"), QStringLiteral(" V"))),
                                  blankFilled(8,
                                              [](const RecordInput &in) {
                                                  return in.check().isVoid
                                                      ? formatDateParts(in.now().date(), QStringLiteral("MMDDYYYY"))
                                                      : QString();
                                              }),
                              });
    return runWriter(context, plan);
}

ExportResult writeCapitalOneBankPayee(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(117,
                              {
                                  zeroFilled(10, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYY"))),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                                  blankFilled(80, Value::Payee),
                              });
    return runWriter(context, plan);
}
