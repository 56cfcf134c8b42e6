// "Union Bank - Payee - CSV": one comma-separated line of seven fields per
// check, the amount in whole cents, the payee without commas and uncut, no
// header and no trailer.

#include "writers/writerkit.h"

ExportResult writeUnionBankPayeeCsv(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(12, Value::AccountID),
                                      cutTo(9, Value::BankID),
                                      field(Value::CheckNumber),
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      field(payeeWithoutCommas()),
                                      field(Value::Cents),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                  });
    return runWriter(context, plan);
}
