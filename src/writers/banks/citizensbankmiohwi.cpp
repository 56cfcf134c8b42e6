// "Citizens Bank - MI/OH/WI": one comma-separated line of nine columns per
// check, the bank's routing number a constant, no header and no trailer.

#include "writers/writerkit.h"

ExportResult writeCitizensBankMiOhWi(WriterContext &context)
{
    WriterPlan plan = writerProcedure(true);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                      cutTo(10, Value::CheckNumber),
                                      constant(QStringLiteral("072400528")),
                                      cutTo(10, Value::AccountID),
                                      cutTo(14, Value::Amount),
                                      field(issueDate(QStringLiteral("MMDDYYYY"))),
                                      cutTo(30, payeeWithoutCommas().then(upperCase)),
                                      constant(QStringLiteral("A")),
                                      constant(QStringLiteral("C")),
                                  });
    return runWriter(context, plan);
}
