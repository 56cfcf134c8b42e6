// "Columbia State Bank - CSV": one comma-separated line per check; voids
// are not taken (they are reviewed as "Voided").

#include "writers/writerkit.h"

ExportResult writeColumbiaStateBankCsv(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(false);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(10, Value::CheckNumber),
                                      field(issueDateByCode(6)),
                                      field(Value::Amount),
                                      cutTo(22, cleanedPayee(QString())),
                                  });
    return runWriter(context, plan);
}
