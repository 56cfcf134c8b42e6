// "BBVA Bank - CSV": one comma-separated line of six fields per check, the
// account zero-filled to 10, the amount in whole cents, the payee without
// commas cut to 30, no header and no trailer. A void left out for any reason
// counts as a void.

#include "writers/writerkit.h"

ExportResult writeBbvaBankCsv(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, true);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      zeroFilled(10, Value::AccountID),
                                      cutTo(10, Value::CheckNumber),
                                      field(Value::Cents),
                                      field(issueDate(QStringLiteral("MMDDYYYY"))),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                      cutTo(30, payeeWithoutCommas()),
                                  });
    return runWriter(context, plan);
}
