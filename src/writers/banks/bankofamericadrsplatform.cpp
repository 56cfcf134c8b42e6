// "Bank of America - DRS Platform": fixed-width records of 80 characters, a
// header with the bank number and the file date, one detail record per check
// (a void marked "-" at the amount its memo names), and a trailer with the
// record count, the check number total and the amount total.

#include "writers/writerkit.h"

#include <memory>

namespace {

constexpr qint64 kTenDigits = 10000000000LL;

// The check number total: the sum of the check numbers as the detail records
// write them (their last 10 digits), in 64 bits. It is a control total of
// numbers, not an amount: like the check number field, it keeps its last 10
// digits.
//
// The trailer is made again for each check that the amount total leaves out,
// over ever fewer of the same checks written: the totals of every count of
// them are summed once and looked up.
class CheckNumberTotal {
public:
    QString operator()(const RecordInput &in) const
    {
        const QVector<CheckValues> &written = in.written();
        Sums &sums = *m_sums;
        if (sums.of != &written || sums.totals.size() <= written.size()) {
            sums.of = &written;
            sums.totals = {0};
            for (const CheckValues &check : written)
                sums.totals.append((sums.totals.last() + QStringView(check.checkNumber).right(10).toLongLong())
                                   % kTenDigits);
        }
        return QString::number(sums.totals.at(written.size()));
    }

private:
    struct Sums {
        const QVector<CheckValues> *of = nullptr;
        QVector<qint64> totals; // totals[n]: the total of the first n checks
    };
    std::shared_ptr<Sums> m_sums = std::make_shared<Sums>();
};

} // namespace

ExportResult writeBankOfAmericaDrsPlatform(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.header = fixedRecord(80,
                              {
                                  constant(QStringLiteral("DRX")),
                                  zeroFilled(3, Value::BatchID), // the bank number
                                  constant(QStringLiteral("00")),
                                  zeroFilled(10, Value::AccountID),
                                  field(todayDate(QStringLiteral("YYYYMMDD"))),
                                  filler(9),
                                  constant(QStringLiteral("N")),
                                  filler(44),
                              });
    plan.detail = fixedRecord(80,
                              {
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  zeroFilled(10, Value::AccountID),
                                  field(issueDate(QStringLiteral("MMDDYY"))),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("-"))),
                                  blankFilled(43, Value::Payee),
                              });
    plan.trailer = fixedRecord(80,
                               {
                                   constant(QStringLiteral("1EOF")),
                                   filler(1),
                                   zeroFilled(5, Value::CheckCount),
                                   filler(20),
                                   zeroFilled(10, CheckNumberTotal()),
                                   zeroFilled(10, Value::TotalCents),
                                   filler(30),
                               });
    return runWriter(context, plan);
}
