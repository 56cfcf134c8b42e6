// "First Trust Bank - CSV": one comma-separated line of seven fields per
// check, cleared or not, no header and no trailer. The record type tells the
// states apart: "V" a void, "C" a cleared check, "0" one not cleared
// ("Uncleared" is not cleared). The payee keeps letters, digits and blanks.

#include "writers/writerkit.h"

ExportResult writeFirstTrustBankCsv(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, true);
    plan.includeAll = true;
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field([](const RecordInput &in) {
                                          const CheckValues &check = in.check();
                                          if (check.isVoid)
                                              return QStringLiteral("V");
                                          const bool cleared = !check.clearedStatus.isEmpty()
                                              && check.clearedStatus != QLatin1String("Uncleared");
                                          return cleared ? QStringLiteral("C") : QStringLiteral("0");
                                      }),
                                      cutTo(10, Value::CheckNumber),
                                      cutToLast(9, Value::BankID),
                                      cutToLast(16, Value::AccountID),
                                      field(Value::Amount),
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      cutTo(200, TextSource(Value::Payee).then([](const QString &payee) {
                                          return cleanText(payee, QString(), QString());
                                      })),
                                  });
    return runWriter(context, plan);
}
