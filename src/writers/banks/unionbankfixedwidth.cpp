// "Union Bank - No Payee - Fixed Width" and "Union Bank - Payee - Fixed
// Width": fixed-width records of 40 characters, one detail record per check
// and, after the last check of each run of checks with the same "Date" text,
// a subtotal "X" of that run's issued checks. The Payee file follows every
// issued check's detail record with a payee record "B".

#include "writers/writerkit.h"

namespace {

RecordLayout unionDetail(const QString &issuedMark)
{
    return fixedRecord(40,
                       {
                           zeroFilled(10, Value::AccountID),
                           zeroFilled(10, Value::CheckNumber),
                           field(issueDate(QStringLiteral("MMDDYY"))),
                           zeroFilled(10, Value::Cents),
                           filler(2),
                           field(recordCode(QStringLiteral("0"), QStringLiteral("1"))),
                           field(recordCode(issuedMark, QStringLiteral("T"))),
                       });
}

// The date subtotal: the issued checks of the run (voids count nowhere in
// it), dated by the run's last check.
WriterPlan unionBankPlan()
{
    WriterPlan plan = bankWriterFrame();
    plan.groupKey = [](const RecordInput &in) { return in.cell(QStringLiteral("Date")); };
    plan.groupTrailer
        = fixedRecord(40,
                      {
                          zeroFilled(10, Value::AccountID),
                          zeroFilled(4, Value::BankID),
                          zeroFilled(6, countOf([](const RecordInput &in) { return in.totals().issues; })),
                          field(issueDate(QStringLiteral("MMDDYY"))),
                          zeroFilled(10, centsOf([](const RecordInput &in) { return in.totals().issueCents; })),
                          filler(3),
                          constant(QStringLiteral("X")),
                      });
    return plan;
}

} // namespace

ExportResult writeUnionBankNoPayeeFixedWidth(WriterContext &context)
{
    WriterPlan plan = unionBankPlan();
    plan.detail = unionDetail(QStringLiteral("T"));
    return runWriter(context, plan);
}

ExportResult writeUnionBankPayeeFixedWidth(WriterContext &context)
{
    static const RecordLayout detail = unionDetail(QStringLiteral("A"));
    static const RecordLayout payee = fixedRecord(40,
                                                  {
                                                      blankFilled(39, TextSource(Value::Payee).then(upperCase)),
                                                      constant(QStringLiteral("B")),
                                                  });
    WriterPlan plan = unionBankPlan();
    plan.detail = [](const RecordInput &in) -> std::optional<QStringList> {
        return in.check().isVoid ? Records(detail).make(in) : Records{detail, payee}.make(in);
    };
    return runWriter(context, plan);
}
