// "First Horizon Bank - Payee - Fixed Width": fixed-width detail records of
// 160 characters, one per check, each beginning "D001".

#include "writers/writerkit.h"

ExportResult writeFirstHorizonBankPayeeFixedWidth(WriterContext &context)
{
    WriterPlan plan = reviewRowFrame();
    // The widths add up to the record length, 1+3+14+10+13+8+30+80+1 = 160, so the issue or void
    // code, a blank or "V", lands in place 160. The payee is blank-filled as the report gives it,
    // with no cleaning.
    plan.detail = fixedRecord(160,
                              {
                                  constant(QStringLiteral("D")),
                                  constant(QStringLiteral("001")),
                                  zeroFilled(14, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(13, Value::Cents),
                                  field(issueDate(QStringLiteral("YYYYMMDD"))),
                                  filler(30),
                                  blankFilled(80, Value::Payee),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                              });
    return runWriter(context, plan);
}
