// "Wells Fargo - ARP Register CSV - California": one comma-separated line of
// seven columns per check, no header and no trailer. Voids are written with
// the amount their memo names: "370", or "430" when it names none.

#include "writers/writerkit.h"

ExportResult writeWellsFargoArpRegisterCsvCalifornia(WriterContext &context)
{
    WriterPlan plan = writerProcedure(true);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(13, Value::BankID),
                                      cutTo(34, Value::AccountID),
                                      cutTo(10, Value::CheckNumber),
                                      field(issueDate(QStringLiteral("MM-DD-YYYY"))),
                                      cutTo(11, Value::Amount),
                                      field([](const RecordInput &in) {
                                          const CheckValues &check = in.check();
                                          if (!check.isVoid)
                                              return QStringLiteral("320");
                                          return check.cents != 0 ? QStringLiteral("370") : QStringLiteral("430");
                                      }),
                                      field(payeeWithoutCommas()),
                                  });
    return runWriter(context, plan);
}
