// "Great Southern Bank - MO": one comma-separated line of four fields per
// issued check (account, whole cents, date, the whole check number), no
// header and no trailer; voids are left out.

#include "writers/writerkit.h"

ExportResult writeGreatSouthernBankMo(WriterContext &context)
{
    WriterPlan plan = writerProcedure(false);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(12, Value::AccountID),
                                      field(Value::Cents),
                                      field(issueDate(QStringLiteral("MMDDYYYY"))),
                                      field(Value::CheckNumber),
                                  });
    return runWriter(context, plan);
}
