// "Royal Bank of Canada - Disbursement Auditor": a 16-character routing line
// naming the processing centre, then 80-character records: a header "000"
// with the file control number, one detail record per check ("300" issued,
// "490" void) and a trailer "999" with the record count and the total.

#include "foundation/textutil.h"
#include "intake/writerfields.h"
#include "writers/writerkit.h"

namespace {

// The processing centre's one-letter code: "A" for any name not listed.
QString centreCode(const QString &bankCode)
{
    static const QVector<std::pair<QString, QString>> centres{
        {QStringLiteral("HALIFAX"), QStringLiteral("A")}, {QStringLiteral("MONTREAL"), QStringLiteral("B")},
        {QStringLiteral("TORONTO"), QStringLiteral("C")}, {QStringLiteral("WINNIPEG"), QStringLiteral("D")},
        {QStringLiteral("REGINA"), QStringLiteral("E")},  {QStringLiteral("CALGARY"), QStringLiteral("F")},
    };
    const QString name = trimBlanks(bankCode).toUpper();
    for (const auto &[centre, code] : centres) {
        if (name == centre)
            return code;
    }
    return QStringLiteral("A");
}

// A void repeats its check number and its date further on; an issued check
// leaves those places blank.
TextSource voidOnly(TextSource source)
{
    return [source = std::move(source)](const RecordInput &in) { return in.check().isVoid ? source(in) : QString(); };
}

} // namespace

ExportResult writeRoyalBankOfCanadaDisbursementAuditor(WriterContext &context)
{
    // The file control number is used up by every call, also one that makes
    // no file.
    const QString fileControlNumber = makeFileControlNumber(4);

    WriterPlan plan = bankWriterFrame();
    plan.header = Records{
        fixedRecord(16,
                    {
                        constant(QStringLiteral("$$2B01RE")),
                        blankFilled(1, [](const RecordInput &in) { return centreCode(in.context().bankCode); }),
                        constant(QStringLiteral("12B01$$")),
                    }),
        fixedRecord(80,
                    {
                        constant(QStringLiteral("000")),
                        zeroFilled(5, Value::BankID),
                        zeroFilled(7, Value::AccountID),
                        zeroFilled(4, [fileControlNumber](const RecordInput &) { return fileControlNumber; }),
                        filler(61),
                    }),
    };
    plan.detail = fixedRecord(
        80,
        {
            field(recordCode(QStringLiteral("300"), QStringLiteral("490"))),
            zeroFilled(5, Value::BankID),
            zeroFilled(7, Value::AccountID),
            zeroFilled(8, Value::CheckNumber),
            zeroFilled(10, Value::Cents),
            filler(19),
            blankFilled(8, voidOnly([](const RecordInput &in) { return zeroFill(in.check().checkNumber, 8); })),
            field(issueDate(QStringLiteral("MMDDYY"))),
            blankFilled(6, voidOnly(issueDate(QStringLiteral("MMDDYY")))),
            filler(8),
        });
    // The record count takes in the header and the trailer, not the routing line.
    plan.trailer = fixedRecord(80,
                               {
                                   constant(QStringLiteral("999")),
                                   zeroFilled(5, Value::BankID),
                                   zeroFilled(7, Value::AccountID),
                                   zeroFilled(8, countOf([](const RecordInput &in) { return in.totals().checks + 2; })),
                                   zeroFilled(13, Value::TotalCents),
                                   filler(44),
                               });
    return runWriter(context, plan);
}
