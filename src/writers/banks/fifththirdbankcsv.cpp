// "Fifth Third Bank - CSV": one comma-separated line of seven fields per
// check, each ending in a comma, then the trailer "T" with the number of
// checks, today and their total in plain dollars, written also when no check
// is. A payee with a comma goes between double quotes, which count in its 80
// characters.

#include "writers/banks/payeefields.h"
#include "writers/writerkit.h"

ExportResult writeFifthThirdBankCsv(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                      zeroFilled(9, Value::BankID),
                                      cutTo(10, Value::AccountID),
                                      cutTo(10, Value::CheckNumber),
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      cutTo(12, Value::Amount),
                                      payeeQuotedWhenComma(80, false),
                                      constant(QString()),
                                  });
    plan.trailer = delimitedRecord(QStringLiteral(","),
                                   {
                                       constant(QStringLiteral("T")),
                                       constant(QString()),
                                       field(Value::CheckCount),
                                       constant(QString()),
                                       field(todayDate(QStringLiteral("MM/DD/YYYY"))),
                                       field(dollarsOf([](const RecordInput &in) { return in.totals().cents; })),
                                   });
    return runWriter(context, plan);
}
