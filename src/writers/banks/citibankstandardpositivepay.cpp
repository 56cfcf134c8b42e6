// "Citibank - Standard Positive Pay": a header of 80 characters with the
// company name and the file date, one detail record of 160 characters per
// check (a void marked "V" at the amount its memo names), and a trailer of 80
// characters with the count of the issued checks and the total of all
// checks' "Amount" cells. The region code is the first three characters of
// the picked bank code.

#include "writers/writerkit.h"

ExportResult writeCitibankStandardPositivePay(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.header = fixedRecord(80,
                              {
                                  constant(QStringLiteral("H")),
                                  blankFilled(30, Value::RemoteID), // the company name
                                  field(todayDate(QStringLiteral("YYYYMMDD"))),
                                  filler(41),
                              });
    plan.detail = fixedRecord(160,
                              {
                                  constant(QStringLiteral("D")),
                                  blankFilled(3, Value::BankCode),
                                  zeroFilled(10, Value::AccountID),
                                  filler(7),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("YYYYMMDD"))),
                                  filler(15),
                                  filler(15),
                                  blankFilled(80, Value::Payee),
                              });
    plan.trailer = fixedRecord(80,
                               {
                                   constant(QStringLiteral("T")),
                                   blankFilled(3, Value::BankCode),
                                   zeroFilled(10, Value::AccountID),
                                   filler(8),
                                   zeroFilled(10, countOf([](const RecordInput &in) { return in.totals().issues; })),
                                   zeroFilled(10, Value::ReportTotalCents),
                                   filler(38),
                               });
    return runWriter(context, plan);
}
