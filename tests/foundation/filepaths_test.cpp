/*
 * Tests cover the file path helpers: the time stamp text added to export file names, where the
 * stamp goes in a path, how a typed path is turned into one in an existing folder with the
 * documents folder as fallback, and the program's cache and program folders. Paths come from the
 * environment (home, XDG_CACHE_HOME, TMPDIR) and a scratch folder. Some tests delete and recreate
 * the home documents folder and leave an empty one at the end. A fixed clock replaces the real one
 * only around the call that needs it.
 */
#include "foundation/filepaths.h"
#include "platform/clock.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The stamp is a blank, then year, three-letter month and two-digit day joined by hyphens, then
// hour, minutes and seconds joined by points, then AM or PM. A twelve-hour clock has no hour zero,
// so midnight shows as 12.00.00 AM and half past noon as 12.30.59 PM.
TEST(TimeStamp, IsYearMonthDayAndTheTimeOnATwelveHourClock)
{
    const struct {
        QDateTime moment;
        QString suffix;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 5), QTime(13, 7, 9)), " 2024-Mar-05 01.07.09 PM"},
        {QDateTime(QDate(2024, 12, 31), QTime(0, 0, 0)), " 2024-Dec-31 12.00.00 AM"},
        {QDateTime(QDate(2025, 1, 1), QTime(12, 30, 59)), " 2025-Jan-01 12.30.59 PM"},
        {QDateTime(QDate(2025, 9, 10), QTime(11, 59, 0)), " 2025-Sep-10 11.59.00 AM"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(makeTimeStampSuffix(c.moment), c.suffix);
}

// The stamp goes in front of the last point of the file name, or at its end when the name has no
// point. Points in folder names are ignored with either separator. A path ending in a separator,
// and the empty path, come back unchanged. In "a..txt" the last point is the second one, so the
// stamp lands between the two points.
TEST(AddTimeStampToFileName, PutsTheStampBeforeTheLastDotOfTheFileNameOnly)
{
    const QString s = QStringLiteral(" STAMP");
    const struct {
        QString path, expected;
    } cases[] = {
        {"/home/me/export.txt", "/home/me/export STAMP.txt"},
        {"/home/me/export", "/home/me/export STAMP"},
        {"/home/me/pay.2024.final.csv", "/home/me/pay.2024.final STAMP.csv"},
        {"/home/my.files/export", "/home/my.files/export STAMP"},
        {"C:\\My.Docs\\export.txt", "C:\\My.Docs\\export STAMP.txt"},
        {"C:\\My.Docs\\export", "C:\\My.Docs\\export STAMP"},
        {"C:\\Docs\\", "C:\\Docs\\"},
        {"/home/me/", "/home/me/"},
        {"", ""},
        {"a..txt", "a. STAMP.txt"},
    };
    for (const auto &c : cases) {
        QString suffix = s;
        EXPECT_EQ(addTimeStampToFileName(c.path, suffix), c.expected) << c.path.toStdString();
        // A non-empty suffix is used as given and left unchanged.
        EXPECT_EQ(suffix, s);
    }
}

// With an empty suffix, the stamp is built from the clock and written back through the reference,
// so the caller gets the stamp that was used. 15:04:05 becomes 03.04.05 PM.
TEST(AddTimeStampToFileName, MakesTheStampFromTheClockWhenNoneIsGiven)
{
    FixedClock clock(QDateTime(QDate(2024, 7, 4), QTime(15, 4, 5)));
    setClock(&clock);
    QString suffix;
    EXPECT_EQ(addTimeStampToFileName(QStringLiteral("/x/Review.csv"), suffix),
              QStringLiteral("/x/Review 2024-Jul-04 03.04.05 PM.csv"));
    EXPECT_EQ(suffix, QStringLiteral(" 2024-Jul-04 03.04.05 PM"));
    // Resetting the clock keeps later tests from seeing the fixed time.
    setClock(nullptr);
}

// Outer blanks are trimmed, and the path is kept when its folder exists. Otherwise only the text
// after the last slash or backslash is kept and placed in the documents folder. A Windows-style
// folder does not exist here, so it falls back too. An empty name gives the documents folder with
// a trailing slash.
TEST(GetValidFilePath, KeepsAPathInAnExistingFolderAndOtherwiseUsesTheDocumentsFolder)
{
    QString errorText;
    const QString documents = getUserDocumentsFolder(errorText);
    // ASSERT, because every expected row below is built from this folder.
    ASSERT_EQ(documents, QDir::homePath() + QStringLiteral("/Documents"));
    EXPECT_EQ(errorText, QString());
    const QString existing = testScratchDir() + QStringLiteral("/valid");
    QDir().mkpath(existing);

    const struct {
        QString name, expected;
    } cases[] = {
        {"out.txt", documents + "/out.txt"},
        {"  out.txt  ", documents + "/out.txt"},
        {existing + "/out.txt", existing + "/out.txt"},
        {" " + existing + "/out.txt ", existing + "/out.txt"},
        {existing + "/missing/out.txt", documents + "/out.txt"},
        {"C:\\Users\\me\\Documents\\out.txt", documents + "/out.txt"},
        {"C:\\x/y\\out.txt", documents + "/out.txt"},
        {"", documents + "/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(getValidFilePath(c.name), c.expected) << c.name.toStdString();
}

// With the documents folder missing, getUserDocumentsFolder returns empty and fills the error
// text. getValidFilePath instead creates the folder and uses it. When a plain file stands at that
// name, it falls back to the home folder and leaves the file as it is.
TEST(GetValidFilePath, MakesTheHomeDocumentsFolderWhenItIsMissingOrElseUsesTheHomeFolder)
{
    const QString home = QDir::homePath();
    const QString documents = home + QStringLiteral("/Documents");
    ASSERT_TRUE(QDir(documents).removeRecursively());
    QString errorText = QStringLiteral("unchanged?");
    EXPECT_EQ(getUserDocumentsFolder(errorText), QString());
    EXPECT_TRUE(errorText.startsWith(QStringLiteral("Error: getUserDocumentsFolder: Folder does not exist! Folder:")));

    // A fresh account: the folder is made the first time a default path needs it.
    EXPECT_EQ(getValidFilePath(QStringLiteral("C:\\x\\out.txt")), documents + QStringLiteral("/out.txt"));
    EXPECT_TRUE(QFileInfo(documents).isDir());

    // An existing folder is used as it is, its files untouched.
    ASSERT_TRUE(writeFileBytes(documents + QStringLiteral("/kept.txt"), "kept"));
    EXPECT_EQ(getValidFilePath(QString()), documents + QStringLiteral("/"));
    EXPECT_EQ(readFileBytes(documents + QStringLiteral("/kept.txt")), QByteArray("kept"));

    // A file in the way of the folder: the home folder serves, the file stays.
    ASSERT_TRUE(QDir(documents).removeRecursively());
    ASSERT_TRUE(writeFileBytes(documents, "not a folder"));
    EXPECT_EQ(getValidFilePath(QStringLiteral("out.txt")), home + QStringLiteral("/out.txt"));
    EXPECT_EQ(readFileBytes(documents), QByteArray("not a folder"));
    ASSERT_TRUE(QFile::remove(documents));
    // Leaves an empty documents folder in place for later tests.
    ASSERT_TRUE(QDir().mkdir(documents));
}

// getTempFolder is XDG_CACHE_HOME plus QVN and a trailing slash, and the folder is created there.
// TMPDIR is ignored even when it names a folder that does not exist.
TEST(Folders, OwnFolderIsQvnInTheUsersCacheFolderAndProgramFolderHoldsTheProgram)
{
    // The user's cache folder, not the system temporary folder that every
    // user may write into (a folder of the user's own: see OwnFolder).
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString system = qEnvironmentVariable("TMPDIR");
    EXPECT_EQ(getTempFolder(), cache + QStringLiteral("/QVN/"));
    EXPECT_TRUE(QFileInfo(cache + QStringLiteral("/QVN")).isDir());
    EXPECT_FALSE(QFileInfo::exists(system + QStringLiteral("/QVN")));
    qputenv("TMPDIR", (system + QStringLiteral("/no such folder")).toUtf8());
    EXPECT_EQ(getTempFolder(), cache + QStringLiteral("/QVN/"));

    // Without XDG_CACHE_HOME, the home folder's ".cache".
    qunsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(getTempFolder(), QDir::homePath() + QStringLiteral("/.cache/QVN/"));
    // Something else at its name: no folder, and that thing left as it is.
    qputenv("XDG_CACHE_HOME", (cache + QStringLiteral("/other")).toUtf8());
    ASSERT_TRUE(writeFileBytes(cache + QStringLiteral("/other/QVN"), "a file"));
    EXPECT_EQ(getTempFolder(), QString());
    EXPECT_EQ(readFileBytes(cache + QStringLiteral("/other/QVN")), QByteArray("a file"));

    // The test binary is expected inside the program folder, which ties that folder to the running
    // executable's location.
    EXPECT_TRUE(QFileInfo::exists(getProgramFolder() + QStringLiteral("/test_foundation")));
}
