// "Mercantil Bank": one comma-separated line of eight fields per check,
// beginning "MCB", the amount as 11 digits of whole cents and the check
// number as 10 digits, no header and no trailer. The payee keeps letters,
// digits and blanks. A void left out for any reason counts as a void.

#include "writers/writerkit.h"

ExportResult writeMercantilBank(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, true);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      constant(QStringLiteral("MCB")),
                                      cutToLast(9, Value::BankID),
                                      cutToLast(34, Value::AccountID),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                      zeroFilled(11, Value::Cents),
                                      field(issueDate(QStringLiteral("MMDDYYYY"))),
                                      zeroFilled(10, Value::CheckNumber),
                                      cutTo(80, TextSource(Value::Payee).then([](const QString &payee) {
                                          return cleanText(payee, QString(), QString());
                                      })),
                                  });
    return runWriter(context, plan);
}
