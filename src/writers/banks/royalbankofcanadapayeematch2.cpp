// "Royal Bank of Canada - Payee Match 2.0": the opening line "$$LW00PMFF$$",
// then records of 694 characters, each with its sequence number: file header
// "A", batch header "B", one detail "C" per check with its payee, batch
// trailer "T" and file trailer "Z". The file control number is the batch ID,
// which the run checks and advances.

#include "foundation/textutil.h"
#include "writers/writerkit.h"

namespace {

// The account in 12 places: a long account from the left, one of up to 7
// characters in the last 7.
Field accountField()
{
    return blankFilled(12, [](const RecordInput &in) {
        const QString &account = in.context().accountID;
        return account.size() > 7 ? blankFill(account, 12) : QString(5, QLatin1Char(' ')) + blankFill(account, 7);
    });
}

// The record sequence number: A 1, B 2, the checks from 3 on, then T and Z.
Field sequenceNumber(std::function<qint64(const RecordInput &)> number)
{
    return zeroFilled(7, countOf(std::move(number)));
}

} // namespace

ExportResult writeRoyalBankOfCanadaPayeeMatch2(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.header = Records{
        fixedRecord(12, {constant(QStringLiteral("$$LW00PMFF$$"))}),
        fixedRecord(694,
                    {
                        constant(QStringLiteral("A")),
                        sequenceNumber([](const RecordInput &) { return 1; }),
                        zeroFilled(4, Value::BatchID),
                        blankFilled(9, Value::RemoteID),
                        field(todayDate(QStringLiteral("YYYYMMDD"))),
                        filler(665),
                    }),
        fixedRecord(694,
                    {
                        constant(QStringLiteral("B")),
                        sequenceNumber([](const RecordInput &) { return 2; }),
                        constant(QStringLiteral("0001")),
                        zeroFilled(5, Value::BankID),
                        accountField(),
                        blankFilled(3, TextSource(Value::BankCode).then(trimBlanks)),
                        filler(61),
                        constant(QStringLiteral("00003")),
                        constant(QStringLiteral("0002")),
                        filler(592),
                    }),
    };
    plan.detail
        = fixedRecord(694,
                      {
                          constant(QStringLiteral("C")),
                          sequenceNumber([](const RecordInput &in) { return 2 + in.check().sequence; }),
                          field(recordCode(QStringLiteral("300"), QStringLiteral("490"))),
                          zeroFilled(5, Value::BankID),
                          accountField(),
                          zeroFilled(12, Value::CheckNumber),
                          zeroFilled(10, Value::Cents),
                          filler(27),
                          field(issueDate(QStringLiteral("YYYYMMDD"))),
                          filler(18),
                          blankFilled(60, cleanedPayee(kTemplatePunctuation + QLatin1Char(',')).then(upperCase)),
                          filler(531),
                      });
    plan.trailer = Records{
        fixedRecord(694,
                    {
                        constant(QStringLiteral("T")),
                        sequenceNumber([](const RecordInput &in) { return 3 + in.totals().checks; }),
                        constant(QStringLiteral("0001")),
                        zeroFilled(5, Value::BankID),
                        accountField(),
                        zeroFilled(8, Value::CheckCount),
                        zeroFilled(13, Value::TotalCents),
                        constant(QStringLiteral("00000000")),
                        constant(QStringLiteral("0000000000000")),
                        filler(623),
                    }),
        fixedRecord(694,
                    {
                        constant(QStringLiteral("Z")),
                        sequenceNumber([](const RecordInput &in) { return 4 + in.totals().checks; }),
                        constant(QStringLiteral("00000001")),
                        zeroFilled(13, Value::TotalCents),
                        filler(665),
                    }),
    };
    return runWriter(context, plan);
}
