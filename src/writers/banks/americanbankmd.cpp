// "American Bank - MD": one comma-separated line of eight columns per check,
// the sixth always empty, no header and no trailer.

#include "writers/writerkit.h"

ExportResult writeAmericanBankMd(WriterContext &context)
{
    WriterPlan plan = writerProcedure(true);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(19, Value::AccountID),
                                      field(issueDate(QStringLiteral("MMDDYYYY"))),
                                      cutTo(9, Value::CheckNumber),
                                      cutTo(11, Value::Amount),
                                      cutTo(40, payeeWithoutCommas().then([](const QString &payee) {
                                          return cleanText(payee, QString(), QString());
                                      })),
                                      constant(QString()),
                                      field(recordCode(QStringLiteral("R"), QStringLiteral("V"))),
                                      constant(QStringLiteral("A")),
                                  });
    return runWriter(context, plan);
}
