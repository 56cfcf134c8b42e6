// "M&T Bank - Web InfoPLU$ CSV": one comma-separated line per check, each
// beginning "MNTBANK", voids taken, the payee in capitals.

#include "writers/writerkit.h"

ExportResult writeMtBankWebInfoPlusCsv(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      constant(QStringLiteral("MNTBANK")),
                                      field(Value::BankID),
                                      field(Value::AccountID),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                      field(Value::Amount),
                                      field(issueDateByCode(16)),
                                      cutTo(10, Value::CheckNumber),
                                      cutTo(80, cleanedPayee(QString()).then(upperCase)),
                                  });
    return runWriter(context, plan);
}
