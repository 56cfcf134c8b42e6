// "TowneBank - CSV": comma-separated detail records, one per check: account,
// the first 15 of the number, date, amount, I or V, "A" and the payee
// folded to letters, digits and blanks (not cut).

#include "writers/writerkit.h"

ExportResult writeTowneBankCsv(WriterContext &context)
{
    WriterPlan plan = reviewRowFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(Value::AccountID),
                                      cutTo(15, Value::CheckNumber),
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      field(Value::Amount),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                      constant(QStringLiteral("A")),
                                      field(cleanedPayeeWithoutCommas(QString())),
                                  });
    return runWriter(context, plan);
}
