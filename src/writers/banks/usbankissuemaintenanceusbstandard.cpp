// "US Bank - Issue Maintenance USB Standard": one comma-separated line of six
// fields per check, each line ending in a comma, no header and no trailer.
// The amount is in whole cents; a void is coded "CN".

#include "writers/banks/payeefields.h"
#include "writers/writerkit.h"

ExportResult writeUsBankIssueMaintenanceUsbStandard(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(12, Value::AccountID),
                                      cutTo(10, Value::CheckNumber),
                                      cutTo(12, Value::Cents),
                                      field(issueDate(QStringLiteral("MMDDYYYY"))),
                                      field(recordCode(QStringLiteral("IS"), QStringLiteral("CN"))),
                                      field(payeeWithoutCommas().then(cutAndTrim(40))),
                                      constant(QString()),
                                  });
    return runWriter(context, plan);
}
