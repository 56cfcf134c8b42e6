// "South State Bank - Payee Verification": fixed-width detail records of 145
// characters, one per check, the payee as the report names it.

#include "writers/writerkit.h"

ExportResult writeSouthStateBankPayeeVerification(WriterContext &context)
{
    WriterPlan plan = reviewRowFrame();
    plan.detail = fixedRecord(145,
                              {
                                  zeroFilled(12, Value::AccountID),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                                  zeroFilled(12, Value::CheckNumber),
                                  zeroFilled(12, Value::Cents),
                                  field(issueDate(QStringLiteral("YYYYMMDD"))),
                                  blankFilled(100, Value::Payee),
                              });
    return runWriter(context, plan);
}
