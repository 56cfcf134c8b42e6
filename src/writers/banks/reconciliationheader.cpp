// "Wells Fargo - ASCII (old)" and "Wachovia": fixed-width records of 150
// characters, a header that carries the bank number, the count of the checks
// and their total, then one detail record per check (a void marked "V" at the
// amount its memo names); no trailer. The header counts and sums exactly the
// checks the file holds (a check number that stands twice while prior checks
// are skipped is written, and so counted, once); its total takes a void at
// what its "Amount" cell holds.

#include "writers/writerkit.h"

namespace {

struct ReconciliationFormat {
    TextSource bankNumber; // 4 characters
    Field firstPayee;      // 30 characters
    TextSource payee;      // the payee name, 50 characters
};

ExportResult writeReconciliationHeaderFile(WriterContext &context, const ReconciliationFormat &format)
{
    WriterPlan plan = bankWriterFrame();
    plan.header = fixedRecord(150,
                              {
                                  constant(QStringLiteral("RECONCILIATIONHEADER")),
                                  blankFilled(4, format.bankNumber),
                                  zeroFilled(13, Value::AccountID),
                                  zeroFilled(12, Value::ReportTotalCents),
                                  zeroFilled(5, Value::CheckCount),
                                  filler(96),
                              });
    plan.detail = fixedRecord(150,
                              {
                                  zeroFilled(13, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("YYYYMMDD"))),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                                  format.firstPayee,
                                  filler(8),
                                  blankFilled(50, format.payee),
                                  filler(20),
                              });
    return runWriter(context, plan);
}

} // namespace

ExportResult writeWellsFargoAsciiOld(WriterContext &context)
{
    return writeReconciliationHeaderFile(context,
                                         {
                                             .bankNumber = Value::BankCode, // a shorter code is blank-filled
                                             .firstPayee = filler(30),
                                             .payee = TextSource(Value::Payee).then(upperCase),
                                         });
}

ExportResult writeWachovia(WriterContext &context)
{
    return writeReconciliationHeaderFile(context,
                                         {
                                             // a shorter code is filled with zeros behind it
                                             .bankNumber = TextSource(Value::BankCode).then([](const QString &code) {
                                                 return (code.left(4) + QStringLiteral("0000")).left(4);
                                             }),
                                             .firstPayee = blankFilled(30, Value::Payee),
                                             .payee = Value::Payee,
                                         });
}
