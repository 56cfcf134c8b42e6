// "TD Bank ARP - Standard" and "TD Bank ARP - Gregorian Date Standard":
// fixed-width detail records of 84 characters, one per check; the Standard
// file dates by year and day of the year and ends with a line "T".

#include "writers/writerkit.h"

namespace {

// The bank ID left-aligned and filled with zeros on the right.
QString bankIdField(const QString &bankID)
{
    return (bankID + QStringLiteral("0000")).left(4);
}

RecordLayout arpDetail(const Field &date)
{
    return fixedRecord(84,
                       {
                           blankFilled(4, TextSource(Value::BankID).then(bankIdField)),
                           constant(QStringLiteral("02")),
                           zeroFilled(16, Value::AccountID),
                           constant(QStringLiteral("60")),
                           zeroFilled(10, Value::CheckNumber),
                           zeroFilled(11, Value::Cents),
                           blankFilled(30, TextSource(Value::Payee).then(upperCase)),
                           date,
                           field(recordCode(QStringLiteral("10"), QStringLiteral("11"))),
                       });
}

} // namespace

ExportResult writeTdBankArpStandard(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = arpDetail(field(issueDate(QStringLiteral("YYYYDDD"))));
    plan.trailer = fixedRecord(1, {constant(QStringLiteral("T"))});
    return runWriter(context, plan);
}

ExportResult writeTdBankArpGregorianDateStandard(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = arpDetail(field(issueDate(QStringLiteral("MMDDYY0"))));
    return runWriter(context, plan);
}
