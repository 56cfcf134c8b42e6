// "Citibank - Standard Positive Pay - CSV": a header "H" with the company
// name and today's date, one detail "D" per check (a void marked "V" and
// written without an amount), and a trailer "T" with the count of the issued
// checks and the total of every written check's "Amount" cell. The bank code
// is the picked entry's two-digit code without a leading zero.

#include "writers/writerkit.h"

namespace {

// The first two characters of the bank code entry, one leading "0" dropped:
// "01 - NYB - New York Metro" gives "1", "14 - CIL - Illinois" "14".
QString citibankCode(const QString &entry)
{
    const QString code = entry.left(2);
    return code.startsWith(QLatin1Char('0')) ? code.mid(1) : code;
}

} // namespace

ExportResult writeCitibankStandardPositivePayCsv(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.header = delimitedRecord(QStringLiteral(","),
                                  {
                                      constant(QStringLiteral("H")),
                                      cutTo(30, Value::RemoteID),
                                      field(todayDate(QStringLiteral("YYYYMMDD"))),
                                  });
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      constant(QStringLiteral("D")),
                                      field(TextSource(Value::BankCode).then(citibankCode)),
                                      cutTo(10, Value::AccountID),
                                      field(recordCode(QString(), QStringLiteral("V"))),
                                      cutTo(10, Value::CheckNumber),
                                      // A void goes without its amount.
                                      cutTo(11,
                                            TextSource(
                                                [](const RecordInput &in) {
                                                    return in.check().isVoid ? QString() : amountText(in.check().cents);
                                                },
                                                ValueKind::Amount)),
                                      field(issueDate(QStringLiteral("YYYYMMDD"))),
                                      constant(QString()),
                                      cutTo(80, payeeWithoutCommas()),
                                  });
    plan.trailer
        = delimitedRecord(QStringLiteral(","),
                          {
                              constant(QStringLiteral("T")),
                              field(TextSource(Value::BankCode).then(citibankCode)),
                              cutTo(10, Value::AccountID),
                              field(countOf([](const RecordInput &in) { return in.totals().issues; })),
                              cutTo(11, amountOf([](const RecordInput &in) { return in.totals().reportCents; })),
                          });
    return runWriter(context, plan);
}
