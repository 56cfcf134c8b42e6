/*
 * Tests the numbered output files. createOutputFile returns a positive number and also stores it
 * in outputFileNumber. Lines are written to a pending copy, and the target is replaced only when
 * closeOutputFile succeeds. Any failure at creation or close gives one critical message titled
 * with the product title, keeps a numbered error for lastOutputFileError, and sets
 * outputFileNumber to -1. While files are held, a closed file waits until placeHeldOutputFiles or
 * dropHeldOutputFiles is called. FakeMessageSink captures the messages and FileSizeLimit caps how
 * many bytes a write may store.
 */
#include "foundation/outputfile.h"
#include "foundation/productinfo.h"
#include "fakemessagesink.h"
#include "filesizelimit.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

// Each test gets its own scratch folder, so folder listings see only that test's files.
QString folderFor(const char *name)
{
    const QString folder = testScratchDir() + QLatin1Char('/') + QLatin1String(name);
    QDir().mkpath(folder);
    return folder;
}

// The expected message is the first words and the path, then a blank line, then "Error: " with the
// number and description, then the closing sentence, all separated with CR LF.
QString message(const QString &firstWords, const QString &path, const QString &error)
{
    return firstWords + path + QStringLiteral("\r\n\r\nError: ") + error
        + QStringLiteral("\r\n\r\nA positive pay file will not be created.");
}

} // namespace

TEST(OutputFile, ReplacesAnExistingFileOnlyWhenItIsClosed)
{
    FakeMessageSink messages;
    const QString folder = folderFor("replace");
    const QString path = folder + QStringLiteral("/bank.csv");
    ASSERT_TRUE(writeFileBytes(path, "old\r\n"));

    const int n = createOutputFile(path);
    ASSERT_GT(n, 0);
    EXPECT_EQ(outputFileNumber, n);
    writeOutputLine(n, QStringLiteral("1001,Jos\u00E9,12.50"));
    writeOutputText(n, QStringLiteral("T,1"));
    // The empty line only ends the "T,1" text, as the expected bytes "...T,1\r\n" show, and adds
    // no line of its own.
    writeOutputLine(n, QString());
    // Nothing reaches the target before close; it still holds the old bytes.
    EXPECT_EQ(readFileBytes(path), QByteArray("old\r\n"));

    EXPECT_TRUE(closeOutputFile(n));
    EXPECT_EQ(readFileBytes(path), QByteArray("1001,Jos\xE9,12.50\r\nT,1\r\n"));
    EXPECT_EQ(outputFileNumber, n);
    // No pending copy is left beside the target after a successful close.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"bank.csv"});
    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(closeOutputFile(n)); // closed already: nothing happens
    EXPECT_EQ(messages.count(), 0);
}

TEST(OutputFile, TwoOpenFilesHaveTheirOwnNumbersAndLines)
{
    const QString folder = folderFor("two");
    const int first = createOutputFile(folder + QStringLiteral("/a.txt"));
    const int second = createOutputFile(folder + QStringLiteral("/b.txt"));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(outputFileNumber, second);
    writeOutputLine(second, QStringLiteral("b"));
    writeOutputLine(first, QStringLiteral("a"));
    // A write to -1 goes nowhere and touches neither open file.
    writeOutputLine(-1, QStringLiteral("nowhere"));
    EXPECT_TRUE(closeOutputFile(first));
    EXPECT_TRUE(closeOutputFile(second));
    EXPECT_EQ(readFileBytes(folder + QStringLiteral("/a.txt")), QByteArray("a\r\n"));
    EXPECT_EQ(readFileBytes(folder + QStringLiteral("/b.txt")), QByteArray("b\r\n"));
}

TEST(OutputFile, AFileThatCannotBeCreatedIsReportedAndGivesMinusOne)
{
    const QString folder = folderFor("create");
    const struct {
        QString path;
        QString error;
    } cases[] = {
        {QString(), QStringLiteral("52: Bad file name or number")},
        {folder + QStringLiteral("/missing/out.txt"), QStringLiteral("76: Path not found")},
        {folder, QStringLiteral("75: Path/File access error (Is a directory)")},
    };
    for (const auto &c : cases) {
        FakeMessageSink messages;
        // outputFileNumber is preset to 5 so the test shows that a failed create resets it to -1.
        outputFileNumber = 5;
        EXPECT_EQ(createOutputFile(c.path), -1) << c.path.toStdString();
        EXPECT_EQ(outputFileNumber, -1);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, message(QStringLiteral("Error creating output file: "), c.path, c.error));
        EXPECT_EQ(messages.last().title, currentProduct.productTitle);
        EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
        const OutputFileError error = lastOutputFileError();
        EXPECT_EQ(QString::number(error.number) + QStringLiteral(": ") + error.description, c.error);
    }
    // Creating a file in a missing folder must not make the folder.
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/missing")));
}

TEST(OutputFile, AFileThatCannotBeReplacedIsReportedAndTheOldOneStays)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop the superuser";
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions writable = readOnly | QFileDevice::WriteOwner;
    const struct {
        const char *folder;
        bool readOnlyFolder; // else a read-only file
    } cases[] = {{"readonlyfolder", true}, {"readonlyfile", false}};
    for (const auto &c : cases) {
        FakeMessageSink messages;
        const QString folder = folderFor(c.folder);
        const QString path = folder + QStringLiteral("/bank.txt");
        ASSERT_TRUE(writeFileBytes(path, "old"));
        // Either the folder or the file is made read-only. Both cases fail at creation with 70:
        // Permission denied, and the old bytes stay.
        QFile::setPermissions(c.readOnlyFolder ? folder : path, readOnly);

        EXPECT_EQ(createOutputFile(path), -1) << c.folder;
        EXPECT_EQ(outputFileNumber, -1);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text,
                  message(QStringLiteral("Error replacing existing output file: "), path,
                          QStringLiteral("70: Permission denied")));
        EXPECT_EQ(lastOutputFileError().number, 70);
        EXPECT_EQ(readFileBytes(path), QByteArray("old"));
        QFile::setPermissions(c.readOnlyFolder ? folder : path, writable);
    }
}

TEST(OutputFile, AFailedWriteIsReportedAtCloseAndLeavesTheOldFile)
{
    const QString folder = folderFor("commit");
    const struct {
        const char *name;
        QByteArray old; // empty: no file before
        QString firstWords;
    } cases[] = {
        {"existing.txt", "old", QStringLiteral("Error replacing existing output file: ")},
        {"new.txt", "", QStringLiteral("Error creating output file: ")},
    };
    for (const auto &c : cases) {
        FakeMessageSink messages;
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.name);
        if (!c.old.isEmpty()) {
            ASSERT_TRUE(writeFileBytes(path, c.old));
        }
        const int n = createOutputFile(path);
        ASSERT_GT(n, 0);
        // The limit is set after creation, so only the writes fail. With 100 lines of 27
        // characters plus CR LF, 2900 bytes are written against a limit of 1000, and the failure
        // shows up only at close.
        const FileSizeLimit limit(1000);
        for (int line = 0; line < 100; ++line)
            writeOutputLine(n, QStringLiteral("1001,Payee,12.50,01/02/2024"));

        EXPECT_FALSE(closeOutputFile(n));
        EXPECT_EQ(outputFileNumber, -1);
        ASSERT_EQ(messages.count(), 1);
        // The cause of the failed write is kept: the file does not fit.
        const OutputFileError error = lastOutputFileError();
        EXPECT_EQ(error.number, 61);
        EXPECT_EQ(error.description, "Disk full");
        EXPECT_EQ(messages.last().text, message(c.firstWords, path, QStringLiteral("61: Disk full")));
        // In the "new.txt" case no file is left behind; in the "existing.txt" case the target
        // still holds "old".
        EXPECT_EQ(QFileInfo::exists(path), !c.old.isEmpty());
        EXPECT_EQ(readFileBytes(path), c.old);
    }
}

TEST(OutputFile, AnAbandonedFileIsNeverCreated)
{
    FakeMessageSink messages;
    const QString folder = folderFor("abandon");
    const QString path = folder + QStringLiteral("/bank.txt");
    ASSERT_TRUE(writeFileBytes(path, "old"));
    const int n = createOutputFile(path);
    ASSERT_GT(n, 0);
    writeOutputLine(n, QStringLiteral("half a file"));
    // Abandoning throws away the pending copy without a message, and a later close of the same
    // number returns false.
    abandonOutputFile(n);
    EXPECT_EQ(outputFileNumber, -1);
    EXPECT_EQ(readFileBytes(path), QByteArray("old"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"bank.txt"});
    EXPECT_FALSE(closeOutputFile(n));
    EXPECT_EQ(messages.count(), 0);
}

// While files are held, a closed file waits beside its target until it is
// put in place or dropped; a failed write is still told at close.
TEST(OutputFile, AHeldFileWaitsUntilItIsPlacedOrDropped)
{
    FakeMessageSink messages;
    const QString folder = folderFor("held");
    const QString path = folder + QStringLiteral("/bank.txt");
    // Both passes use the same path and rewrite "old" first, so each pass starts from the same
    // target.
    for (const bool place : {true, false}) {
        SCOPED_TRACE(place ? "placed" : "dropped");
        ASSERT_TRUE(writeFileBytes(path, "old"));
        holdOutputFiles(true);
        const int n = createOutputFile(path);
        ASSERT_GT(n, 0);
        writeOutputLine(n, QStringLiteral("new"));
        // Close succeeds while files are held, but the target is untouched. Ending the hold does
        // not place the file, and outputFileNumber keeps n.
        EXPECT_TRUE(closeOutputFile(n));
        holdOutputFiles(false);
        EXPECT_EQ(outputFileNumber, n);
        EXPECT_EQ(readFileBytes(path), QByteArray("old"));
        if (place)
            EXPECT_TRUE(placeHeldOutputFiles());
        else
            dropHeldOutputFiles();
        EXPECT_EQ(readFileBytes(path), place ? QByteArray("new\r\n") : QByteArray("old"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"bank.txt"});
        // Once the file has been placed or dropped nothing is held, so placing again succeeds with
        // no effect.
        EXPECT_TRUE(placeHeldOutputFiles()); // nothing held any more
    }
    EXPECT_EQ(messages.count(), 0);

    holdOutputFiles(true);
    const int n = createOutputFile(path);
    // The 100-byte limit is far below the 2900 bytes written, so close fails and gives its message
    // even while files are held. Nothing is left held, and the old target stays.
    const FileSizeLimit limit(100);
    for (int line = 0; line < 100; ++line)
        writeOutputLine(n, QStringLiteral("1001,Payee,12.50,01/02/2024"));
    EXPECT_FALSE(closeOutputFile(n));
    holdOutputFiles(false);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(outputFileNumber, -1);
    EXPECT_TRUE(placeHeldOutputFiles());
    EXPECT_EQ(readFileBytes(path), QByteArray("old"));
}
