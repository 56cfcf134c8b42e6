// "Fifth Third Bank": fixed-width records of 140 characters: "10" for every
// check, then the account total "20" and the file total "30", which are
// written also when the report lacks a column.

#include "writers/writerkit.h"

namespace {

// A total record: its code, the account field, the count, today and the
// total of the checks written.
RecordLayout totalRecord(const QString &code, const Field &account)
{
    return fixedRecord(140,
                       {
                           constant(code),
                           zeroFilled(3, Value::BankID),
                           account,
                           zeroFilled(10, Value::CheckCount),
                           field(todayDate(QStringLiteral("YYYYMMDD"))),
                           zeroFilled(11, Value::TotalCents),
                           filler(96),
                       });
}

} // namespace

ExportResult writeFifthThirdBank(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = fixedRecord(140,
                              {
                                  constant(QStringLiteral("10")),
                                  zeroFilled(3, Value::BankID),
                                  zeroFilled(10, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  field(issueDate(QStringLiteral("YYYYMMDD"))),
                                  zeroFilled(11, Value::Cents),
                                  filler(15),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                                  blankFilled(80, TextSource(Value::Payee).then([](const QString &payee) {
                                      return upperCase(cleanText(payee, QString(), QString()));
                                  })),
                              });
    plan.trailer = Records{
        totalRecord(QStringLiteral("20"), zeroFilled(10, Value::AccountID)),
        totalRecord(QStringLiteral("30"), constant(QStringLiteral("9999999999"))),
    };
    plan.endsWithoutColumns = true;
    return runWriter(context, plan);
}
