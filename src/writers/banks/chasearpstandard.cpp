// "Chase - ARP Standard": detail records of 200 characters, one per check,
// issued ("I") and voided ("V") alike, no header and no trailer. The fields
// up to position 79 stand one blank apart; from position 80 on they follow
// each other without one. The payee is written as the report names it.

#include "writers/writerkit.h"

ExportResult writeChaseArpStandard(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(200,
                              {
                                  field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                  filler(1),
                                  zeroFilled(20, Value::AccountID),
                                  filler(1),
                                  zeroFilled(18, Value::CheckNumber),
                                  filler(1),
                                  zeroFilled(18, Value::Cents),
                                  filler(1),
                                  field(issueDate(QStringLiteral("YYYYMMDD"))),
                                  filler(1),
                                  filler(8), // a field the format leaves empty
                                  filler(1),
                                  filler(15), // a field the format leaves empty
                                  blankFilled(50, Value::Payee),
                                  filler(50), // a field the format leaves empty
                                  filler(6),
                              });
    return runWriter(context, plan);
}
