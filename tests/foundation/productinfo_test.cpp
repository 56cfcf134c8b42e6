#include "foundation/filepaths.h"
#include "foundation/lists.h"
#include "foundation/productinfo.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>

#include <ctime>

#include <unistd.h>

namespace {

// The processor time this thread has used, in nanoseconds: unlike the time on
// the clock, it does not grow while other programs have the processor.
qint64 threadTimeNs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The shortest of a few reads of the stored list.
qint64 fastestRead(const QByteArray &list, DelimitedTable &table)
{
    EXPECT_TRUE(writeFileBytes(currentBuildsFilePath(), list));
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        const qint64 start = threadTimeNs();
        EXPECT_TRUE(readCurrentBuildsFile(table));
        fastest = std::min(fastest, threadTimeNs() - start);
    }
    return fastest;
}

} // namespace

TEST(ProductInfo, HoldsTheProductsIdentityAndItsBuild)
{
    const ProductInfo info = getProductInfo();
    EXPECT_EQ(info.productTitle, QStringLiteral("QVN Vorlith - QB Online"));
    EXPECT_EQ(info.productCode, QStringLiteral("MORVESSA"));
    EXPECT_EQ(info.productSubCode, QString());
    EXPECT_EQ(info.settingsAppName, QStringLiteral("QVN Vorlith QBO"));
    EXPECT_TRUE(info.productPageURL.endsWith(QStringLiteral("/products/vorlith-for-quickbooks-qbo/")));
    EXPECT_TRUE(info.productPageURL.startsWith(QStringLiteral("https://")));
    EXPECT_EQ(info.latestBuild, QString()); // no builds list

    EXPECT_EQ(makeBuildVersion(2, 52), QStringLiteral("2.52"));
    EXPECT_EQ(makeBuildVersion(2, 5), QStringLiteral("2.05"));
    EXPECT_EQ(makeBuildVersion(2, 123), QStringLiteral("2.23"));
    EXPECT_EQ(makeBuildVersion(1, 0), QStringLiteral("1.00"));
}

TEST(ProductInfo, TakesTheLatestBuildFromTheLastRowOfThisEdition)
{
    const struct {
        QByteArray list;
        QString latestBuild; // of a record whose latestBuild was "before"
    } cases[] = {
        {"MORVESSA\t\t2.53\r\n", "2.53"},
        {"OTHER\t\t9.99\r\nMORVESSA\t\t2.53\rMORVESSA\t\t2.54\r\nOTHER\t\t1.00\r\n", "2.54"},
        {"MORVESSA\tPRO\t3.00\r\nmorvessa\t\t3.01\r\n", "before"}, // no row of this edition
        {"MORVESSA\t\t2.53\tnote\r\nMORVESSA\t\t\tnote\r\n", ""},  // an empty build clears it
        {"MORVESSA\t\t\r\nMORVESSA\t\t2.53\r\n", ""},              // the first line has two fields only
        {"", "before"},
    };
    const QString path = currentBuildsFilePath();
    EXPECT_EQ(path, getTempFolder() + QStringLiteral("currentbuilds.qvn"));
    for (const auto &c : cases) {
        ASSERT_TRUE(writeFileBytes(path, c.list));
        ProductInfo info;
        info.latestBuild = QStringLiteral("before");
        EXPECT_TRUE(getLatestBuildInfo(info));
        EXPECT_EQ(info.latestBuild, c.latestBuild) << c.list.toStdString();
        EXPECT_EQ(getProductInfo().latestBuild, c.latestBuild == QLatin1String("before") ? QString() : c.latestBuild);
    }
}

TEST(ProductInfo, WithoutABuildsListTheLatestBuildStaysAsItWas)
{
    ProductInfo info;
    info.latestBuild = QStringLiteral("2.50");
    EXPECT_FALSE(getLatestBuildInfo(info));
    EXPECT_EQ(info.latestBuild, QStringLiteral("2.50"));
}

// The list is read at every start and again by several windows; its length
// is bounded by the download (1 MiB) only. A line of many fields once cost
// time growing with the square of its length (a megabyte of "a<TAB>" froze
// the start for over a minute): sixteen times the length may cost little
// more than sixteen times the time.
TEST(ProductInfo, ReadsAListOfAMebibyteInTimeProportionalToItsLength)
{
    const QByteArray fields[] = {"a\t", " a \t"};
    for (const QByteArray &field : fields) {
        SCOPED_TRACE(field.toStdString());
        const qsizetype mebibyte = 1024 * 1024;
        const QByteArray small = field.repeated(64 * 1024 / field.size());
        const QByteArray large = field.repeated(mebibyte / field.size());
        DelimitedTable table;
        const qint64 smallTime = fastestRead(small, table);
        const qint64 largeTime = fastestRead(large, table);
        ASSERT_EQ(table.recordCount(), 1);
        EXPECT_EQ(table.fieldCount(), mebibyte / field.size());
        EXPECT_EQ(table.cell(1, table.fieldCount()), QStringLiteral("a"));
        EXPECT_LT(largeTime, 16 * 4 * std::max<qint64>(smallTime, 100000))
            << "64 KiB: " << smallTime / 1000 << " us, 1 MiB: " << largeTime / 1000 << " us";
    }
}

// The system temporary folder is open to every user: a list (or anything
// else) another user put where an earlier build kept its list is never read
// nor written, and in the program's own folder only a list of the user's
// own is read.
TEST(ProductInfo, ReadsOnlyAListOfTheUsersOwnFromItsOwnFolder)
{
    const QString shared = qEnvironmentVariable("TMPDIR") + QStringLiteral("/QVN");
    const QByteArray planted = "MORVESSA\t\t9.99\r\n";
    ASSERT_TRUE(writeFileBytes(shared + QStringLiteral("/currentbuilds.qvn"), planted));
    if (::geteuid() == 0) {
        // As another user would leave it.
        ASSERT_EQ(::chown(QFile::encodeName(shared + QStringLiteral("/currentbuilds.qvn")).constData(), 65534, 65534),
                  0);
    }
    EXPECT_EQ(getProductInfo().latestBuild, QString());
    EXPECT_EQ(readFileBytes(shared + QStringLiteral("/currentbuilds.qvn")), planted);
    EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("currentbuilds.qvn")});
    ASSERT_TRUE(QDir(shared).removeRecursively());
    ASSERT_TRUE(writeFileBytes(shared, planted));
    EXPECT_EQ(getProductInfo().latestBuild, QString());
    EXPECT_EQ(readFileBytes(shared), planted);

    // The user's own list is read; the same list of another user is not.
    const QString own = currentBuildsFilePath();
    ASSERT_TRUE(own.startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + QLatin1Char('/')));
    ASSERT_TRUE(writeFileBytes(own, "MORVESSA\t\t2.53\r\n"));
    EXPECT_EQ(getProductInfo().latestBuild, QStringLiteral("2.53"));
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the list to another user";
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
    EXPECT_EQ(getProductInfo().latestBuild, QString());
    DelimitedTable table;
    EXPECT_FALSE(readCurrentBuildsFile(table));
}
