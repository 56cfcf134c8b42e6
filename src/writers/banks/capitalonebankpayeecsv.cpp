// "Capital One Bank - Payee - CSV": one comma-separated line per check,
// voids taken; the amount in plain whole cents, the record type a blank for
// an issue and "V" for a void, the payee in capitals.

#include "writers/writerkit.h"

ExportResult writeCapitalOneBankPayeeCsv(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(Value::AccountID),
                                      cutTo(10, Value::CheckNumber),
                                      field(Value::Cents),
                                      field(issueDateByCode(1)),
                                      field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                                      cutTo(80, cleanedPayee(QString()).then(upperCase)),
                                  });
    return runWriter(context, plan);
}
