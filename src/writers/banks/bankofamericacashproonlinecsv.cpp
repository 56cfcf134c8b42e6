// "Bank of America - Cash Pro Online CSV": one comma-separated line of six
// fields per issued check, no payee, no header and no trailer; voids are
// left out.

#include "writers/writerkit.h"

ExportResult writeBankOfAmericaCashProOnlineCsv(WriterContext &context)
{
    WriterPlan plan = writerProcedure(false);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      field(Value::CheckNumber),
                                      field(Value::Amount),
                                      constant(QStringLiteral("I")),
                                      cutTo(9, Value::BankID),
                                      cutTo(12, Value::AccountID),
                                  });
    return runWriter(context, plan);
}
