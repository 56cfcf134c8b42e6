// "JP Morgan Access - PWS Delimited CSV": one comma-separated line of seven
// columns per check, the last always empty (every line ends in a comma), no
// header and no trailer.

#include "writers/writerkit.h"

ExportResult writeJpMorganAccessPwsDelimitedCsv(WriterContext &context)
{
    WriterPlan plan = writerProcedure(true);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                      cutTo(17, Value::AccountID),
                                      cutTo(10, Value::CheckNumber),
                                      field(issueDate(QStringLiteral("MMDDYY"))),
                                      cutTo(11, Value::Amount),
                                      cutTo(40, payeeWithoutCommas().then(upperCase)),
                                      constant(QString()),
                                  });
    return runWriter(context, plan);
}
