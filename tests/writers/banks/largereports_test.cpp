// Large reports through the writers whose records sum many checks: a run of
// checks of one date closed by a subtotal, and a trailer total that leaves
// out the last checks when it does not fit. The work per check must not grow
// with the report; the wall limit below is only a last guard (bench_export
// carries the figures).

#include "writertestkit.h"

#include <QElapsedTimer>

namespace {

class LargeReports : public BankWriterTest {};

constexpr int kChecks = 20000;
constexpr int kFirstNumber = 10000;
// About ten times what a run takes on a busy machine; the sanitizers slow a
// run about tenfold.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kWallLimitMs = 60000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr qint64 kWallLimitMs = 60000;
#else
constexpr qint64 kWallLimitMs = 5000;
#endif
#else
constexpr qint64 kWallLimitMs = 5000;
#endif

// kChecks checks of one date, numbered from kFirstNumber on, all of amount.
ReportTable sameDateReport(const QString &amount)
{
    QVector<CheckLine> lines;
    lines.reserve(kChecks);
    for (int i = 0; i < kChecks; ++i)
        lines.append(CheckLine(QString::number(kFirstNumber + i), QString(), amount, QString(),
                               QStringLiteral("7/1/2025"), QStringLiteral("Payee %1").arg(i % 50)));
    return makeCheckReport(lines);
}

} // namespace

TEST_F(LargeReports, OneDateRunGetsOneSubtotalOfEveryCheck)
{
    const QString path = bankFilePath(QStringLiteral("union-large.txt"));
    WriterContext context = makeWriterContext(sameDateReport(QStringLiteral("-1.25")), path);
    QElapsedTimer timer;
    timer.start();

    const ExportResult result = runBankFormat(QStringLiteral("Union Bank - No Payee - Fixed Width"), context);

    EXPECT_LT(timer.elapsed(), kWallLimitMs);
    EXPECT_EQ(result.exportedCount, kChecks);
    const QList<QByteArray> lines = readFileBytes(path).split('\n');
    ASSERT_EQ(lines.size(), kChecks + 2); // the details, the subtotal and "" after the last CR LF
    EXPECT_EQ(lines.first(), "012-34567800000100000701250000000125  0T\r");
    EXPECT_EQ(lines.at(kChecks - 1), "012-34567800000299990701250000000125  0T\r");
    // 20,000 checks of 1.25: count 020000, total 25,000.00.
    EXPECT_EQ(lines.at(kChecks), "012-34567800130200000701250002500000   X\r");
}

TEST_F(LargeReports, ATrailerTotalThatOverflowsLeavesOutTheLastChecks)
{
    // 10,000.00 a check: 9,999 of them fit a total of 10 digits of cents.
    const int fit = 9999;
    qint64 numberTotal = 0;
    for (int i = 0; i < fit; ++i)
        numberTotal += kFirstNumber + i;
    const struct {
        const char *format;
        QByteArray trailer;
    } cases[] = {
        {"Harris Nesbitt - Issued Checks",
         "012-345678999999999940"
         "9999000000"
         "009999"
         "00" + QByteArray(200, ' ')
             + "\r"},
        {"Bank of America - DRS Platform",
         "1EOF 09999" + QByteArray(20, ' ') + QByteArray::number(numberTotal).rightJustified(10, '0') + "9999000000"
             + QByteArray(30, ' ') + "\r"},
    };
    for (const auto &c : cases) {
        const QString path = bankFilePath(QStringLiteral("overflow.txt"));
        WriterContext context = makeWriterContext(sameDateReport(QStringLiteral("-10,000.00")), path);
        QElapsedTimer timer;
        timer.start();

        const ExportResult result = runBankFormat(QLatin1String(c.format), context);

        EXPECT_LT(timer.elapsed(), kWallLimitMs) << c.format;
        EXPECT_EQ(result.exportedCount, fit) << c.format;
        EXPECT_EQ(result.otherReasonCount, kChecks - fit) << c.format;
        const QList<QByteArray> lines = readFileBytes(path).split('\n');
        ASSERT_GE(lines.size(), 2) << c.format;
        EXPECT_EQ(lines.at(lines.size() - 2), c.trailer) << c.format;
        const QStringList history = historyNumbers(context.exportedTransactions.text());
        ASSERT_EQ(history.size(), fit) << c.format;
        EXPECT_EQ(history.first(), QString::number(kFirstNumber + fit - 1)) << c.format;
        EXPECT_TRUE(context.runCheckList.text().endsWith(QStringLiteral(",%1").arg(kFirstNumber + fit - 1)))
            << c.format;
    }
}
