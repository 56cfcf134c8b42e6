// "First Northern Bank": one comma-separated line per check, voids not taken
// (reviewed as "Voided"); the number and the cents zero-filled (a longer
// number keeps its last 10 digits), the payee whole.

#include "writers/writerkit.h"

ExportResult writeFirstNorthernBank(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(false);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      zeroFilled(10, Value::CheckNumber),
                                      field(issueDateByCode(1)),
                                      zeroFilled(11, Value::Cents),
                                      field(payeeWithoutCommas().then([](const QString &payee) {
                                          return cleanTextWithoutAccents(payee, QString(), QString());
                                      })),
                                  });
    return runWriter(context, plan);
}
