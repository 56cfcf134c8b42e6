// "Tompkins Trust Company": detail records of 84 characters, one per check,
// issued ("10") and voided ("11") alike, the check date as the year and the
// day of the year (YYYYDDD); no header and no trailer.

#include "writers/writerkit.h"

ExportResult writeTompkinsTrustCompany(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = fixedRecord(84,
                              {
                                  constant(QStringLiteral("0264")),
                                  constant(QStringLiteral("02")),
                                  zeroFilled(16, Value::AccountID),
                                  constant(QStringLiteral("60")),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(11, Value::Cents),
                                  blankFilled(30, Value::Payee),
                                  field(issueDate(QStringLiteral("YYYYDDD"))),
                                  field(recordCode(QStringLiteral("10"), QStringLiteral("11"))),
                              });
    return runWriter(context, plan);
}
