// "NexBank - TX": one Tab-separated line of five fields per check, no
// account, the payee as the report gives it (commas kept), no header and no
// trailer.

#include "writers/writerkit.h"

ExportResult writeNexBankTx(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(QStringLiteral("\t"),
                                  {
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      field(Value::CheckNumber),
                                      field(Value::Payee),
                                      field(Value::Amount),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                  });
    return runWriter(context, plan);
}
