// "Amegy Bank of Texas": comma-separated detail records, one per check, no
// header and no trailer: account, number, "V" for a void, date, amount and
// the payee as the report names it (its commas dropped by the record).

#include "writers/writerkit.h"

ExportResult writeAmegyBankOfTexas(WriterContext &context)
{
    WriterPlan plan = reviewRowFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(Value::AccountID),
                                      field(Value::CheckNumber),
                                      field(recordCode(QString(), QStringLiteral("V"))),
                                      field(issueDate(QStringLiteral("YYYYMMDD"))),
                                      field(Value::Amount),
                                      field(Value::Payee),
                                  });
    return runWriter(context, plan);
}
