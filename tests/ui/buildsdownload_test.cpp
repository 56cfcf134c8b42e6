#include "foundation/productinfo.h"
#include "foundation/settingskeys.h"
#include "loopbackhttpserver.h"
#include "platform/clock.h"
#include "platform/settingsstore.h"
#include "testenv.h"
#include "ui/buildsdownload.h"
#include "ui/makersite.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QDir>
#include <QFile>

namespace {

class BuildsDownload : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMakerSiteAddressForTests(server.baseAddress());
        setBuildsDownloadLimitsForTests({300, 1024});
        setClock(&clock);
        localCopy = currentBuildsFilePath();
    }
    void TearDown() override
    {
        setClock(nullptr);
        setBuildsDownloadLimitsForTests(DownloadLimits());
        setMakerSiteAddressForTests(QString());
    }

    void startOn(const QDate &day) { clock.set(QDateTime(day, QTime(8, 30))); }
    QString storedDay()
    {
        QString value;
        settingsStore().read(kSharedSettingsAppName, kPrefsSection, Setting::LastBuildFileDLDateSerial.key(), value);
        return value;
    }

    LoopbackHttpServer server;
    FixedClock clock{QDateTime(QDate(2024, 1, 1), QTime(8, 30))};
    QString localCopy;
};

const QByteArray kList = "MORVESSA\t\t1.05\r\n";
const QByteArray kNewerList = "MORVESSA\t\t1.06\r\n";

} // namespace

TEST(DateSerial, CountsDaysFromTheEndOf1899)
{
    EXPECT_EQ(dateSerial(QDate(2024, 1, 1)), 45292);
    EXPECT_EQ(dateSerial(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(dateSerial(QDate(1900, 3, 1)), 61);
}

TEST_F(BuildsDownload, DownloadsOnceADayAndWhenTheCopyIsGone)
{
    server.respond(200, kList);
    EXPECT_TRUE(downloadCurrentBuildsFile());
    EXPECT_EQ(readFileBytes(localCopy), kList);
    EXPECT_EQ(storedDay(), QStringLiteral("45292"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().startsWith("GET /assets/currentbuilds.txt "));

    // The same day with the copy present: nothing is asked.
    EXPECT_FALSE(downloadCurrentBuildsFile());
    EXPECT_EQ(server.requests().size(), 1);

    // The copy deleted during the day.
    QFile::remove(localCopy);
    EXPECT_TRUE(downloadCurrentBuildsFile());
    EXPECT_EQ(server.requests().size(), 2);

    // After midnight, and with the clock set back a day.
    server.respond(200, kNewerList);
    startOn(QDate(2024, 1, 2));
    EXPECT_TRUE(downloadCurrentBuildsFile());
    EXPECT_EQ(storedDay(), QStringLiteral("45293"));
    EXPECT_EQ(readFileBytes(localCopy), kNewerList);
    startOn(QDate(2023, 12, 31));
    EXPECT_TRUE(downloadCurrentBuildsFile());
    EXPECT_EQ(storedDay(), QStringLiteral("45291"));

    // A stored day that is not a number counts as due.
    settingsStore().write(kSharedSettingsAppName, kPrefsSection, Setting::LastBuildFileDLDateSerial.key(),
                          QStringLiteral("x"));
    EXPECT_TRUE(downloadCurrentBuildsFile());
    EXPECT_EQ(storedDay(), QStringLiteral("45291"));
}

TEST_F(BuildsDownload, AFailureKeepsTheOldCopyAndTheStoredDay)
{
    server.respond(200, kList);
    ASSERT_TRUE(downloadCurrentBuildsFile());
    startOn(QDate(2024, 1, 2));

    const struct {
        const char *name;
        int status; // 0: the server stalls
        QByteArray body;
    } failures[] = {
        {"not found", 404, "gone"},
        {"over the limit", 200, QByteArray(1025, 'x')},
        {"stalled", 0, QByteArray()},
    };
    for (const auto &f : failures) {
        SCOPED_TRACE(f.name);
        if (f.status == 0)
            server.stall();
        else
            server.respond(f.status, f.body);
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_FALSE(downloadCurrentBuildsFile());
        EXPECT_LT(elapsed.elapsed(), 3000);
        EXPECT_EQ(readFileBytes(localCopy), kList);
        EXPECT_EQ(storedDay(), QStringLiteral("45292"));
    }

    // The next start tries again and succeeds.
    server.respond(200, kNewerList);
    EXPECT_TRUE(downloadCurrentBuildsFile());
    EXPECT_EQ(storedDay(), QStringLiteral("45293"));
    EXPECT_EQ(readFileBytes(localCopy), kNewerList);
}

// The system temporary folder is open to every user: what another user put
// where an earlier build kept the list, a file or a folder, is neither read
// nor written; the list goes to the user's own folder. Without that folder
// nothing is downloaded.
TEST_F(BuildsDownload, StoresTheListInTheUsersOwnFolderOnly)
{
    const QString shared = qEnvironmentVariable("TMPDIR") + QStringLiteral("/QVN");
    ASSERT_TRUE(writeFileBytes(shared + QStringLiteral("/currentbuilds.qvn"), kNewerList));
    server.respond(200, kList);
    EXPECT_TRUE(downloadCurrentBuildsFile());
    EXPECT_TRUE(localCopy.startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/QVN/")));
    EXPECT_EQ(readFileBytes(localCopy), kList);
    EXPECT_EQ(readFileBytes(shared + QStringLiteral("/currentbuilds.qvn")), kNewerList);
    EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("currentbuilds.qvn")});

    ASSERT_TRUE(QDir(shared).removeRecursively());
    ASSERT_TRUE(writeFileBytes(shared, kNewerList));
    startOn(QDate(2024, 1, 2));
    EXPECT_TRUE(downloadCurrentBuildsFile());
    EXPECT_EQ(readFileBytes(shared), kNewerList);

    // Something else at the own folder's name: no request, nothing written.
    ASSERT_TRUE(QDir(localCopy.section(QLatin1Char('/'), 0, -2)).removeRecursively());
    ASSERT_TRUE(writeFileBytes(localCopy.section(QLatin1Char('/'), 0, -2), "a file"));
    startOn(QDate(2024, 1, 3));
    EXPECT_FALSE(downloadCurrentBuildsFile());
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(storedDay(), QStringLiteral("45293"));
}
