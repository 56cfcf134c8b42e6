// "Union Bank - Payee - Tab": one Tab-separated line of four fields per
// issued check, no code, no account, no header and no trailer; voids are
// left out. The payee keeps letters, digits, blanks, points and "&", in
// capitals.

#include "writers/banks/payeefields.h"
#include "writers/writerkit.h"

ExportResult writeUnionBankPayeeTab(WriterContext &context)
{
    WriterPlan plan = writerProcedure(false);
    plan.detail = delimitedRecord(QStringLiteral("\t"),
                                  {
                                      cutTo(20, Value::CheckNumber),
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      cutTo(14, Value::Amount),
                                      field(TextSource(Value::Payee)
                                                .then([](const QString &payee) {
                                                    return withoutCharacters(
                                                        upperCase(cleanText(payee, QStringLiteral(".&,"), QString())),
                                                        QStringLiteral(","));
                                                })
                                                .then(cutAndTrim(80))),
                                  });
    return runWriter(context, plan);
}
