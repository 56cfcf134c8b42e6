// "United Bank - CT & MA - CSV": one comma-separated line of six fields per
// check, no header and no trailer. The payee keeps letters, digits and
// blanks. A void left out for any reason counts as a void.

#include "writers/writerkit.h"

ExportResult writeUnitedBankCtMaCsv(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, true);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutToLast(34, Value::AccountID),
                                      cutTo(10, Value::CheckNumber),
                                      field(Value::Amount),
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                      cutTo(50, TextSource(Value::Payee).then([](const QString &payee) {
                                          return cleanText(payee, QString(), QString());
                                      })),
                                  });
    return runWriter(context, plan);
}
