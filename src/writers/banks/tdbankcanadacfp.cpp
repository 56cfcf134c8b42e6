// "TD Bank Canada CFP - 80 Byte": fixed-width records of 80 characters, a
// header "H" with the file number, one detail record per check and a trailer
// "T" with the count and the total of the report amounts.

#include "foundation/settingskeys.h"
#include "writers/writerkit.h"

#include <limits>

namespace {

// The file number the stored setting gives: a whole number (rounded half to
// even) within 32 bits, or nothing.
std::optional<qint64> storedFileNumber()
{
    const PrefValue stored = getSetting(Setting::nextTDCanadaBankFileNumber);
    bool ok = false;
    const qint64 number = stored.toWholeNumber(&ok);
    if (!stored.isText() || !ok || number < std::numeric_limits<qint32>::min()
        || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return number;
}

constexpr int kTotalWidth = 13;

} // namespace

ExportResult writeTdBankCanadaCfp80Byte(WriterContext &context)
{
    // A number that cannot be read is written as zeros and the sequence
    // starts again at 1. It is stored advanced only once the file is made.
    const std::optional<qint64> fileNumber = storedFileNumber();
    const QString fileNumberText = QString::number(fileNumber.value_or(0));

    WriterPlan plan = bankWriterFrame();
    plan.header = fixedRecord(80,
                              {
                                  constant(QStringLiteral("H")),
                                  zeroFilled(5, Value::AccountID),
                                  zeroFilled(5, Value::BatchID),
                                  zeroFilled(7, Value::BankID),
                                  blankFilled(30, Value::RemoteID),
                                  field(todayDate(QStringLiteral("YYYYMMDD"))),
                                  filler(5),
                                  zeroFilled(8, [fileNumberText](const RecordInput &) { return fileNumberText; }),
                                  filler(9),
                                  constant(QStringLiteral("1N")),
                              });
    plan.detail = fixedRecord(80,
                              {
                                  field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(12, Value::Cents),
                                  field(issueDate(QStringLiteral("YYYYMMDD"))),
                                  filler(9),
                                  blankFilled(40, TextSource(Value::Payee).then([](const QString &payee) {
                                      return cleanText(payee, QString(), QString());
                                  })),
                              });
    plan.trailer = fixedRecord(80,
                               {
                                   constant(QStringLiteral("T")),
                                   zeroFilled(9, Value::CheckCount),
                                   zeroFilled(kTotalWidth, Value::ReportTotalCents),
                                   filler(57),
                               });
    // A void whose report amount alone cannot fit the total is left out
    // rather than keeping the checks after it out of the file.
    plan.refuseCheck = [](const RecordInput &in) -> std::optional<Refusal> {
        if (in.check().isVoid && !Cents(in.check().reportCents).fitsDigits(kTotalWidth))
            return amountTooLarge();
        return std::nullopt;
    };
    plan.fileWritten
        = [&fileNumber] { saveSetting(Setting::nextTDCanadaBankFileNumber, fileNumber ? *fileNumber + 1 : qint64(1)); };
    return runWriter(context, plan);
}
