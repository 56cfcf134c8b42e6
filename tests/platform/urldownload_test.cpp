/*
 * Runs downloadToFile against a LoopbackHttpServer and checks each outcome together with the
 * target file. freshTarget gives every target a known old copy first, so a test can see whether a
 * failed download kept it: a status of 404, 500 or 204, a body over the limit, a refused
 * connection, a stalled server and a full disk must all leave those bytes. DownloadLimits pairs a
 * time-out in milliseconds with a byte limit on the body, as the stalled-server and over-the-limit
 * cases show.
 */
#include "filesizelimit.h"
#include "loopbackhttpserver.h"
#include "platform/urldownload.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>

namespace {

// Every target is filled with these bytes before a download, so a failure shows as the target
// still being equal to them.
const QByteArray kOldCopy = "MORVESSA\t\t1.00\r\n";

QString freshTarget(const char *name)
{
    const QString path = testScratchDir() + QStringLiteral("/download/") + QLatin1String(name);
    writeFileBytes(path, kOldCopy);
    return path;
}

} // namespace

TEST(UrlDownload, SavesAStatus200BodyUpToTheLimitAndAsksForAFreshCopy)
{
    LoopbackHttpServer server;
    const QByteArray body = "MORVESSA\t\t1.05\r\nOTHER\t\t3.10\r\n";
    server.respond(200, body);
    const QString target = freshTarget("ok.txt");

    EXPECT_EQ(downloadToFile(server.baseAddress() + QStringLiteral("/assets/currentbuilds.txt"), target),
              DownloadOutcome::Saved);
    EXPECT_EQ(readFileBytes(target), body);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().startsWith("GET /assets/currentbuilds.txt HTTP/1.1"));
    EXPECT_TRUE(server.requests().first().toLower().contains("cache-control: no-cache"));

    // A body of exactly the limit is accepted, also without a length header.
    const QByteArray full(64, 'x');
    // The false sends the body without a length header, so the limit has to be checked against the
    // bytes received; 64 bytes against a limit of 64 pass, so the limit is inclusive.
    server.respond(200, full, false);
    EXPECT_EQ(downloadToFile(server.baseAddress() + QStringLiteral("/f"), target, {10000, 64}), DownloadOutcome::Saved);
    EXPECT_EQ(readFileBytes(target), full);
}

TEST(UrlDownload, EveryFailureLeavesTheOldCopy)
{
    LoopbackHttpServer server;
    // 65 bytes is one over the limit of 64. It is caught both when the header announces the size
    // and when only the count of received bytes shows it.
    const QByteArray overLimit(65, 'x');
    const DownloadLimits limits{10000, 64};
    const struct {
        const char *name;
        int status;
        QByteArray body;
        bool sendLength;
        DownloadOutcome outcome;
    } cases[] = {
        {"not found", 404, "no such file", true, DownloadOutcome::BadStatus},
        {"server error", 500, "", true, DownloadOutcome::BadStatus},
        {"no content", 204, "", false, DownloadOutcome::BadStatus},
        {"over the limit, announced", 200, overLimit, true, DownloadOutcome::TooLarge},
        {"over the limit, not announced", 200, overLimit, false, DownloadOutcome::TooLarge},
    };
    // A 204 counts as a bad status even though it sends no body; going by these cases, only a 200
    // saves a file.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.respond(c.status, c.body, c.sendLength);
        const QString target = freshTarget("failure.txt");
        EXPECT_EQ(downloadToFile(server.baseAddress() + QStringLiteral("/list"), target, limits), c.outcome);
        EXPECT_EQ(readFileBytes(target), kOldCopy);
    }

    // Nobody listening: the connection is refused.
    QString refusedAddress;
    {
        // The server is destroyed when the block ends, which leaves its address with no listener.
        LoopbackHttpServer gone;
        refusedAddress = gone.baseAddress();
    }
    const QString target = freshTarget("refused.txt");
    EXPECT_EQ(downloadToFile(refusedAddress + QStringLiteral("/list"), target, limits), DownloadOutcome::Failed);
    EXPECT_EQ(readFileBytes(target), kOldCopy);
}

TEST(UrlDownload, AStalledServerEndsAtTheTimeOut)
{
    LoopbackHttpServer server;
    // The stalled server still receives the request, as the single recorded request shows, but
    // gives no answer within the 300 ms time-out.
    server.stall();
    const QString target = freshTarget("stalled.txt");

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(downloadToFile(server.baseAddress() + QStringLiteral("/list"), target, {300, 1024}),
              DownloadOutcome::TimedOut);
    // The bounds allow 50 ms of timer slack below the 300 ms time-out and show that the call ends
    // near it rather than after some much longer wait.
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(readFileBytes(target), kOldCopy);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(UrlDownload, AnUnwritableTargetIsASaveFailure)
{
    LoopbackHttpServer server;
    server.respond(200, "list");
    // The download itself succeeds, but the target's folder does not exist, so saving fails and no
    // file appears.
    const QString target = testScratchDir() + QStringLiteral("/no such folder/list.txt");
    EXPECT_EQ(downloadToFile(server.baseAddress() + QStringLiteral("/list"), target), DownloadOutcome::SaveFailed);
    EXPECT_FALSE(QFile::exists(target));
}

TEST(UrlDownload, ADiskThatRefusesTheBodyIsASaveFailureThatKeepsTheOldCopy)
{
    LoopbackHttpServer server;
    server.respond(200, QByteArray(10000, 'x'));
    const QString target = freshTarget("full-disk.txt");
    DownloadOutcome outcome;
    {
        // The download runs inside this block so that fullDisk's 4096-byte limit covers only the
        // download. The 10,000-byte body is larger than that limit, and the old copy must survive
        // the failed write.
        const FileSizeLimit fullDisk(4096);
        outcome = downloadToFile(server.baseAddress() + QStringLiteral("/list"), target);
    }
    EXPECT_EQ(outcome, DownloadOutcome::SaveFailed);
    EXPECT_EQ(readFileBytes(target), kOldCopy);
}
