// "Bank of America - SMS Platform": fixed-width records of 110 characters, a
// header with the file date, then one detail record per check (issue "O",
// void "V" at the amount its memo names); no trailer.

#include "writers/writerkit.h"

ExportResult writeBankOfAmericaSmsPlatform(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.header = fixedRecord(110,
                              {
                                  zeroFilled(12, Value::AccountID),
                                  constant(QStringLiteral("H")),
                                  filler(22),
                                  field(todayDate(QStringLiteral("MMDDYYYY"))),
                                  filler(67),
                              });
    plan.detail = fixedRecord(110,
                              {
                                  zeroFilled(12, Value::AccountID),
                                  field(recordCode(QStringLiteral("O"), QStringLiteral("V"))),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(12, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  filler(1),
                                  blankFilled(50, Value::Payee),
                                  filler(16),
                              });
    return runWriter(context, plan);
}
