/*
 * Checks makeOwnFolder and readOwnRegularFile against what really stands at a path. standingAt
 * reads that with lstat, so a link is seen as itself and not as its target. Each test builds its
 * cases under testScratchDir(), calls the function, then compares type, mode bits, owner and
 * contents with what was there before. Cases that need something owned by another user are skipped
 * unless the process runs as root, since giveToAnotherUser can change an owner only then.
 */
#include "platform/ownfiles.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode bits and owner of what stands at path, not following a link.
struct Standing {
    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
};

// lstat, not stat, so a link reports its own type. Where nothing can be read, the default Standing
// comes back with exists false and mode 0, and every S_IS check on it fails.
Standing standingAt(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, info.st_mode, info.st_uid};
}

// Gives path to another user; false where the test may not (it does not run
// as root).
bool giveToAnotherUser(const QString &path)
{
    // The short circuit makes no lchown call at all when the process is not root; lchown changes a
    // link itself rather than what it points to.
    return ::geteuid() == 0 && ::lchown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
}

} // namespace

TEST(OwnFolder, IsMadeClosedToOthersAndRefusedWhereSomethingElseStands)
{
    const QString root = testScratchDir() + QStringLiteral("/own");

    // Made with its missing parents, closed to everyone else; made again it stays.
    const QString made = root + QStringLiteral("/deep/er/QVN");
    ASSERT_TRUE(makeOwnFolder(made));
    EXPECT_TRUE(S_ISDIR(standingAt(made).mode));
    EXPECT_EQ(standingAt(made).mode & 0777, 0700u);
    EXPECT_EQ(standingAt(made).owner, ::geteuid());
    ASSERT_TRUE(writeFileBytes(made + QStringLiteral("/kept"), "kept"));
    // A trailing slash on a real folder is accepted, unlike the same slash on the link below,
    // where path lookup would go through the link to its target.
    EXPECT_TRUE(makeOwnFolder(made + QLatin1Char('/')));
    EXPECT_EQ(readFileBytes(made + QStringLiteral("/kept")), QByteArray("kept"));

    // An own folder open to others is closed.
    const QString open = root + QStringLiteral("/open");
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
    EXPECT_TRUE(makeOwnFolder(open));
    EXPECT_EQ(standingAt(open).mode & 0777, 0700u);

    // A file, and a link to an own folder: refused and left as they are.
    const QString file = root + QStringLiteral("/file");
    ASSERT_TRUE(writeFileBytes(file, "a file"));
    EXPECT_FALSE(makeOwnFolder(file));
    EXPECT_EQ(readFileBytes(file), QByteArray("a file"));
    const QString link = root + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(made, link));
    EXPECT_FALSE(makeOwnFolder(link));
    EXPECT_FALSE(makeOwnFolder(link + QLatin1Char('/')));
    EXPECT_TRUE(S_ISLNK(standingAt(link).mode));
    EXPECT_FALSE(makeOwnFolder(QString()));
}

TEST(OwnFolder, AFolderOfAnotherUserIsRefused)
{
    const QString foreign = testScratchDir() + QStringLiteral("/foreign");
    ASSERT_TRUE(QDir().mkpath(foreign));
    ASSERT_EQ(::chmod(QFile::encodeName(foreign).constData(), 0777), 0);
    if (!giveToAnotherUser(foreign))
        GTEST_SKIP() << "only root can give a folder to another user";
    EXPECT_FALSE(makeOwnFolder(foreign));
    // The mode is still 0777: a refused folder is not closed either.
    EXPECT_EQ(standingAt(foreign).mode & 0777, 0777u);
}

TEST(OwnRegularFile, ReadsOnlyARegularFileOfTheUsersOwnWithinTheBound)
{
    const QString folder = testScratchDir() + QStringLiteral("/files");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString regular = folder + QStringLiteral("/regular");
    // The text is exactly 16 bytes (8 letters, two tabs, the 4 characters of 2.53, CR LF), so a
    // bound of 16 reads it whole and the bound of 15 in the refused table does not.
    ASSERT_TRUE(writeFileBytes(regular, "MORVESSA\t\t2.53\r\n"));
    QByteArray bytes = "stale";
    EXPECT_TRUE(readOwnRegularFile(regular, 16, bytes));
    EXPECT_EQ(bytes, QByteArray("MORVESSA\t\t2.53\r\n"));
    ASSERT_TRUE(writeFileBytes(folder + QStringLiteral("/empty"), QByteArray()));
    EXPECT_TRUE(readOwnRegularFile(folder + QStringLiteral("/empty"), 16, bytes));
    EXPECT_EQ(bytes, QByteArray());

    const QString link = folder + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(regular, link));
    const QString pipe = folder + QStringLiteral("/pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        const char *name;
        QString path;
        qint64 maxBytes;
    } refused[] = {
        {"over the bound", regular, 15},
        {"a link to a regular file", link, 16},
        {"a folder", folder, 16},
        {"a pipe (which would wait for a writer)", pipe, 16},
        {"a device", QStringLiteral("/dev/zero"), 16},
        {"missing", folder + QStringLiteral("/missing"), 16},
        {"no name", QString(), 16},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        // bytes is set to other text before each call, so the check after it shows that a refusal
        // empties it rather than leaving it as it was.
        bytes = "stale";
        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_FALSE(readOwnRegularFile(c.path, c.maxBytes, bytes));
        // Two seconds catch a call that blocks, as opening a pipe with no writer would, or one
        // that keeps reading an endless device such as /dev/zero.
        EXPECT_LT(elapsed.elapsed(), 2000);
        EXPECT_EQ(bytes, QByteArray());
    }

    if (!giveToAnotherUser(regular))
        GTEST_SKIP() << "only root can give a file to another user";
    EXPECT_FALSE(readOwnRegularFile(regular, 16, bytes));
    EXPECT_EQ(bytes, QByteArray());
}
