// "Regions Bank": fixed-width detail records of 52 characters, one per check,
// no header and no trailer.

#include "writers/writerkit.h"

ExportResult writeRegionsBank(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = fixedRecord(52,
                              {
                                  zeroFilled(10, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYY"))),
                                  blankFilled(15, Value::Payee),
                                  field(recordCode(QStringLiteral("P"), QStringLiteral("V"))),
                              });
    return runWriter(context, plan);
}
