// "Iberia Bank": fixed-width detail records of 93 characters, one per
// check. A void keeps its check date and adds today's date as its void date.

#include "writers/writerkit.h"

ExportResult writeIberiaBank(WriterContext &context)
{
    WriterPlan plan = reviewRowFrame();
    plan.detail = fixedRecord(93,
                              {
                                  zeroFilled(16, Value::AccountID),
                                  zeroFilled(11, Value::CheckNumber),
                                  zeroFilled(18, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYY"))),
                                  blankFilled(35, Value::Payee),
                                  blankFilled(6,
                                              [](const RecordInput &in) {
                                                  return in.check().isVoid
                                                      ? formatDateParts(in.now().date(), QStringLiteral("MMDDYY"))
                                                      : QString();
                                              }),
                                  field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                              });
    return runWriter(context, plan);
}
