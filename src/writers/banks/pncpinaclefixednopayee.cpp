// "PNC Pinacle - Fixed - No Payee": 80-character records, a header "H" with
// the account's legal name (the bank ID field) and the day of the export, one
// detail "D" per check without payee, and a trailer "T" with the number of
// checks and their total. Every record carries the bank's ID for the company
// (the batch ID field) and the account.

#include "writers/banks/cashrecords.h"

namespace {

// Letters and digits only, in capitals: "Acme Widgets, Inc." is
// "ACMEWIDGETSINC".
QString legalName(const QString &bankID)
{
    return upperCase(cleanText(bankID, QString(), QStringLiteral(" ")));
}

} // namespace

RecordLayout pncPinacleTrailer(int width)
{
    return fixedRecord(width,
                       {
                           constant(QStringLiteral("T")),
                           zeroFilled(3, Value::BatchID),
                           zeroFilled(10, Value::AccountID),
                           filler(7),
                           zeroFilled(10, Value::CheckCount),
                           zeroFilled(12, Value::TotalCents),
                           filler(width - 43),
                       });
}

ExportResult writePncPinacleFixedNoPayee(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.header = fixedRecord(80,
                              {
                                  constant(QStringLiteral("H")),
                                  zeroFilled(3, Value::BatchID),
                                  zeroFilled(10, Value::AccountID),
                                  field(todayDate(QStringLiteral("MMDDYYYY"))),
                                  blankFilled(58, TextSource(Value::BankID).then(legalName)),
                              });
    plan.detail = fixedRecord(80,
                              {
                                  constant(QStringLiteral("D")),
                                  zeroFilled(3, Value::BatchID),
                                  zeroFilled(10, Value::AccountID),
                                  field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                  field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(12, Value::Cents),
                                  filler(35),
                              });
    plan.trailer = pncPinacleTrailer(80);
    return runWriter(context, plan);
}
