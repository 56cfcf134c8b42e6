// "Wells Fargo - ARP National File - Payee" (80 characters: transmission,
// header, details, trailer) and "Wells Fargo - ARP Standard Inbound" (85
// characters: header, details, trailer). An issue is "320" at its amount. A
// void is "430" at 0 in the National File; in Standard Inbound it is "370" at
// the amount its memo names, or "430" at 0 when the memo names none. The
// trailer's total sums the checks' "Amount" cells, never a memo's amount.

#include "foundation/textutil.h"
#include "writers/writerkit.h"

namespace {

// What the two formats write differently.
struct ArpFormat {
    int width;             // of every record
    bool transmission;     // a transmission record first
    bool voidAtMemoAmount; // "370" at the memo's amount (else every void "430" at 0)
    Field detailAccount;   // the account number of a detail record
    int countWidth;        // trailer: the record count
    int totalWidth;        // trailer: the amount total
};

// The transmission record's batch ID: without apostrophes and blanks, its
// first 24 characters between apostrophes, in upper case.
QString quotedBatchID(const QString &batchID)
{
    QString cleaned = batchID;
    cleaned.remove(QLatin1Char('\''));
    cleaned.remove(QLatin1Char(' '));
    return QLatin1Char('\'') + upperCase(cleaned.left(24)) + QLatin1Char('\'');
}

ExportResult writeWellsFargoArp(WriterContext &context, const ArpFormat &format)
{
    const bool voidAtMemoAmount = format.voidAtMemoAmount;
    const auto isZeroVoid = [voidAtMemoAmount](const CheckValues &check) {
        return check.isVoid && (!voidAtMemoAmount || check.cents == 0);
    };

    WriterPlan plan = bankWriterFrame();
    QVector<RecordLayout> headers;
    if (format.transmission) {
        headers.append(fixedRecord(format.width,
                                   {
                                       constant(QStringLiteral("$$ADD")),
                                       filler(1),
                                       constant(QStringLiteral("ID=")),
                                       blankFilled(8, TextSource(Value::RemoteID).then([](const QString &id) {
                                           return upperCase(trimBlanks(id));
                                       })),
                                       filler(1),
                                       constant(QStringLiteral("BID=")),
                                       blankFilled(26, TextSource(Value::BatchID).then(quotedBatchID)),
                                       filler(format.width - 48),
                                   }));
    }
    headers.append(fixedRecord(format.width,
                               {
                                   constant(QStringLiteral("*03")),
                                   zeroFilled(5, Value::BankID),
                                   zeroFilled(15, Value::AccountID),
                                   constant(QStringLiteral("0")),
                                   filler(format.width - 24),
                               }));
    plan.header = headers;
    plan.detail
        = fixedRecord(format.width,
                      {
                          zeroFilled(10, Value::CheckNumber),
                          field(issueDate(QStringLiteral("MMDDYY"))),
                          format.detailAccount,
                          blankFilled(3,
                                      [isZeroVoid](const RecordInput &in) {
                                          const CheckValues &check = in.check();
                                          if (!check.isVoid)
                                              return QStringLiteral("320");
                                          return isZeroVoid(check) ? QStringLiteral("430") : QStringLiteral("370");
                                      }),
                          zeroFilled(10, centsOf([isZeroVoid](const RecordInput &in) {
                                         return isZeroVoid(in.check()) ? 0 : in.check().cents;
                                     })),
                          blankFilled(40, Value::Payee),
                          filler(1),
                      });
    plan.trailer = fixedRecord(format.width,
                               {
                                   constant(QStringLiteral("&")),
                                   filler(14),
                                   zeroFilled(format.countWidth, Value::CheckCount),
                                   filler(3),
                                   zeroFilled(format.totalWidth, Value::ReportTotalCents),
                                   filler(format.width - 18 - format.countWidth - format.totalWidth),
                               });
    return runWriter(context, plan);
}

} // namespace

ExportResult writeWellsFargoArpNationalFilePayee(WriterContext &context)
{
    return writeWellsFargoArp(context,
                              {
                                  .width = 80,
                                  .transmission = true,
                                  .voidAtMemoAmount = false,
                                  .detailAccount = blankFilled(10, Value::AccountID),
                                  .countWidth = 5,
                                  .totalWidth = 10,
                              });
}

ExportResult writeWellsFargoArpStandardInbound(WriterContext &context)
{
    return writeWellsFargoArp(context,
                              {
                                  .width = 85,
                                  .transmission = false,
                                  .voidAtMemoAmount = true,
                                  .detailAccount = zeroFilled(15, Value::AccountID),
                                  .countWidth = 7,
                                  .totalWidth = 13,
                              });
}
