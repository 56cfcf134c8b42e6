// "Huntington Bank - CSV": one comma-separated line of five fields per issued
// check, the payee without commas and uncut, no header and no trailer; voids
// are left out.

#include "writers/writerkit.h"

ExportResult writeHuntingtonBankCsv(WriterContext &context)
{
    WriterPlan plan = writerProcedure(false);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(12, Value::AccountID),
                                      field(Value::Amount),
                                      field(Value::CheckNumber),
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      field(payeeWithoutCommas()),
                                  });
    return runWriter(context, plan);
}
