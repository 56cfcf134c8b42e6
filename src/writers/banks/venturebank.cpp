// "Venture Bank": one comma-separated line of five fields per check, no
// account, the payee without commas and uncut, no header and no trailer.

#include "writers/writerkit.h"

ExportResult writeVentureBank(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      field(Value::CheckNumber),
                                      field(payeeWithoutCommas()),
                                      field(Value::Amount),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                  });
    return runWriter(context, plan);
}
