// "KeyBank": detail records of 220 characters, one per check, issued and
// voided alike (a void carries the cancel code "C", an issued check a
// blank); no header and no trailer. The payee is written as the report names
// it.

#include "writers/writerkit.h"

ExportResult writeKeyBank(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(220,
                              {
                                  constant(QStringLiteral("00")),
                                  zeroFilled(15, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  field(issueDate(QStringLiteral("YYYYMMDD"))),
                                  zeroFilled(10, Value::Cents),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("C"))),
                                  filler(15),
                                  blankFilled(75, Value::Payee),
                                  filler(84),
                              });
    return runWriter(context, plan);
}
