// "CNL Bank": one comma-separated line of six fields per check, the amount
// before the date, no header and no trailer.

#include "writers/banks/payeefields.h"
#include "writers/writerkit.h"

ExportResult writeCnlBank(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(14, Value::AccountID),
                                      cutTo(10, Value::CheckNumber),
                                      cutTo(11, Value::Amount),
                                      field(issueDate(QStringLiteral("MMDDYYYY"))),
                                      field(payeeWithoutCommas().then(cutAndTrim(25))),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                  });
    return runWriter(context, plan);
}
