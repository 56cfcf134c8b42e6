// "Woodforest Bank - CSV": one comma-separated line of six fields per check,
// no header and no trailer. A void is coded "CN" and carries the amount its
// memo names; the payee loses its angle, round and curly brackets and its
// commas and is not cut.

#include "writers/writerkit.h"

ExportResult writeWoodforestBankCsv(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(10, Value::AccountID),
                                      cutTo(12, Value::CheckNumber),
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      cutTo(12, Value::Amount),
                                      field(TextSource(Value::Payee).then([](const QString &payee) {
                                          return withoutCharacters(payee, QStringLiteral("<>(){},"));
                                      })),
                                      field(recordCode(QStringLiteral("IS"), QStringLiteral("CN"))),
                                  });
    return runWriter(context, plan);
}
