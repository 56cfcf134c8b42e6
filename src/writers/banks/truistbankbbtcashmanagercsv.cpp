// "Truist Bank - BB&T Cash Manager - CSV": one comma-separated line of four
// columns per check (account, number, amount, date), no header and no
// trailer. Voids are refused and counted.

#include "writers/writerkit.h"

ExportResult writeTruistBankBbtCashManagerCsv(WriterContext &context)
{
    WriterPlan plan = writerProcedure(false);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(13, Value::AccountID),
                                      cutTo(13, Value::CheckNumber),
                                      cutTo(14, Value::Amount),
                                      field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  });
    return runWriter(context, plan);
}
