// "Chase - CSV": one comma-separated line of seven columns per check, the
// last always empty (every line ends in a comma), no header and no trailer.
// A void is coded "C".

#include "writers/writerkit.h"

ExportResult writeChaseCsv(WriterContext &context)
{
    WriterPlan plan = writerProcedure(true);
    plan.detail
        = delimitedRecord(QStringLiteral(","),
                          {
                              field(recordCode(QStringLiteral("I"), QStringLiteral("C"))),
                              cutTo(17, Value::AccountID),
                              cutTo(10, Value::CheckNumber),
                              field(issueDate(QStringLiteral("MMDDYY"))),
                              cutTo(11, Value::Amount),
                              cutTo(40,
                                    payeeWithoutCommas()
                                        .then([](const QString &payee) {
                                            return cleanTextWithoutAccents(payee, QStringLiteral("/,.-'"), QString());
                                        })
                                        .then(upperCase)),
                              constant(QString()),
                          });
    return runWriter(context, plan);
}
