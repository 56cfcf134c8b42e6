// "First Midwest Bank - Payee" and "First Midwest Bank - Traditional": the
// same check data in two fixed-width layouts of one detail record per check,
// no header and no trailer.

#include "writers/banks/cashrecords.h"

// 100 characters; the payee as the report gives it.
ExportResult writeFirstMidwestBankPayee(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = fixedRecord(100,
                              {
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  zeroFilled(12, Value::CheckNumber),
                                  zeroFilled(15, Value::AccountID),
                                  constant(QStringLiteral("0000000000")),
                                  blankFilled(40, Value::Payee),
                                  field(recordCode(QStringLiteral("0"), QStringLiteral("3"))),
                                  filler(4),
                              });
    return runWriter(context, plan);
}

// The CoBANK record of 80 characters for bank number 642 ("C64200" first;
// "RA" for an issued check, "VA" for a void), the payee in 20 places and 14
// blanks.
ExportResult writeFirstMidwestBankTraditional(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = cobankRecord(80, constant(QStringLiteral("642")), {blankFilled(20, Value::Payee), filler(14)});
    return runWriter(context, plan);
}
