// "Bank of America": 91-character lines, the header text the bank gave the
// company (kept in the remote ID) first, then one detail record per check; no
// trailer. The header is written also when no check is.

#include "writers/writerkit.h"

ExportResult writeBankOfAmerica(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.header = fixedRecord(91, {blankFilled(91, Value::RemoteID)});
    plan.detail = fixedRecord(91,
                              {
                                  zeroFilled(12, Value::AccountID),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("2"))),
                                  filler(2),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(12, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  filler(1),
                                  blankFilled(45, Value::Payee),
                              });
    return runWriter(context, plan);
}
