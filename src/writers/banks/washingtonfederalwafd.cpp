// "Washington Federal - WAFD": comma-separated detail records, one per
// check: account, number, amount, the payee as the report names it (its
// commas dropped by the record), date and "Y" for a void, "N" otherwise.

#include "writers/writerkit.h"

ExportResult writeWashingtonFederalWafd(WriterContext &context)
{
    WriterPlan plan = reviewRowFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(Value::AccountID),
                                      field(Value::CheckNumber),
                                      field(Value::Amount),
                                      field(Value::Payee),
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      field(recordCode(QStringLiteral("N"), QStringLiteral("Y"))),
                                  });
    return runWriter(context, plan);
}
