// "Anchor Bank of Minnesota - CSV": one comma-separated line of five fields
// per check, the code first and the date last, the amount in whole cents,
// no account, no header and no trailer.

#include "writers/banks/payeefields.h"
#include "writers/writerkit.h"

ExportResult writeAnchorBankOfMinnesotaCsv(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                      cutTo(10, Value::CheckNumber),
                                      field(Value::Cents),
                                      field(payeeWithoutCommas().then(cutAndTrim(45))),
                                      field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  });
    return runWriter(context, plan);
}
