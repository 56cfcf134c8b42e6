// The bank file and the books go together: a bank file is put in place only
// once the history, batch number and export count are stored, against the
// store as it is then, in one commit; a store that cannot be read or written
// makes no file.

#include "foundation/outputfile.h"
#include "foundation/productinfo.h"
#include "run/runjournal.h"
#include "runtestkit.h"

#include "filesizelimit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>
#include <utility>

namespace {

QString stored(const QString &key)
{
    return getPref(key, "(none)").toText();
}

// The INI store, made to fail when told, counting its commits.
class TestStore : public IniSettingsStore {
public:
    bool failReads = false;
    bool failWrites = false;
    int commits = 0;

    SettingRead read(const QString &appName, const QString &section, const QString &key, QString &value) override
    {
        if (failReads)
            return SettingRead::Failed;
        if (beforeUpdate && SettingsLock::isHeldHere(appName))
            std::exchange(beforeUpdate, nullptr)();
        return IniSettingsStore::read(appName, section, key, value);
    }
    bool change(const QString &appName, const QString &section, const QList<SettingPair> &writes,
                const QStringList &removals) override
    {
        ++commits;
        return !failWrites && IniSettingsStore::change(appName, section, writes, removals);
    }
    // Runs once, at the first read made under the store's lock (an update's).
    std::function<void()> beforeUpdate;
    QString errorText() const override
    {
        return failReads ? QStringLiteral("The settings file cannot be read.")
                         : QStringLiteral("The settings file could not be written.");
    }
};

class RunBooksTest : public RunTest {
protected:
    void SetUp() override
    {
        RunTest::SetUp();
        setSettingsStore(&store);
        savePref(QStringLiteral("MainexportedTransactions"), QStringLiteral("900|002|01/02/2024|Old Payee,"));
        savePref(QStringLiteral("MainbatchNum"), QStringLiteral("3"));
        savePref(QStringLiteral("exportCount"), QStringLiteral("5"));
        bank = scratchPath(QStringLiteral("out/bank.txt"));
        ASSERT_TRUE(writeFileBytes(bank, "the file not uploaded yet\r\n"));
        store.commits = 0;
    }
    void TearDown() override
    {
        setSettingsStore(nullptr);
        RunTest::TearDown();
    }

    void expectBooksAsBefore()
    {
        store.failReads = store.failWrites = false;
        EXPECT_EQ(stored(QStringLiteral("MainexportedTransactions")), "900|002|01/02/2024|Old Payee,");
        EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), "3");
        EXPECT_EQ(stored(QStringLiteral("exportCount")), "5");
    }

    TestStore store;
    QString bank;
};

} // namespace

TEST_F(RunBooksTest, AStoreThatCannotKeepTheBooksMakesNoFile)
{
    const struct {
        const char *name;
        bool failReads;
        bool failWrites;
        bool writerRuns;
        const char *message;
    } cases[] = {
        {"unreadable store", true, false, false,
         "The export history could not be read.\r\n\r\nError: The settings file cannot be read.\r\n\r\n"
         "A positive pay file will not be created."},
        {"read-only store", false, true, true,
         "The export history could not be saved, so the new positive pay file was not kept.\r\n\r\n"
         "Error: The settings file could not be written.\r\n\r\nA positive pay file will not be created."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        writer.calls = 0;
        window.reviewFile = true;
        store.failReads = c.failReads;
        store.failWrites = c.failWrites;
        EXPECT_FALSE(run());
        EXPECT_EQ(writer.calls, c.writerRuns ? 1 : 0);
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_TRUE(window.summaries.isEmpty());
        EXPECT_EQ(readFileBytes(bank), "the file not uploaded yet\r\n");
        EXPECT_FALSE(QFile::exists(scratchPath(QStringLiteral("out/PositivePay Summary Review.csv"))));
        expectBooksAsBefore();
        expectRestored();
    }
}

// Another copy of the program stores its run (batch number 3, as this run
// read) while this one writes its file, or just before this one's books are
// committed: both runs' entries are kept, under two batch numbers, and the
// export count rose twice.
TEST_F(RunBooksTest, TwoCopiesOfTheProgramOnOneAccountLoseNothing)
{
    const auto otherCopysRun = [] {
        const QString history = getPref(QStringLiteral("MainexportedTransactions"), "").toText();
        ASSERT_TRUE(savePrefs(
            {{QStringLiteral("MainexportedTransactions"), QStringLiteral("2001|003|02/01/2024|Other Run,") + history},
             {QStringLiteral("MainbatchNum"), QStringLiteral("4")},
             {QStringLiteral("exportCount"), QStringLiteral("6")}}));
    };
    for (const bool whileWriting : {true, false}) {
        SCOPED_TRACE(whileWriting ? "while this run writes" : "just before this run's books");
        savePref(QStringLiteral("MainexportedTransactions"), QStringLiteral("900|002|01/02/2024|Old Payee,"));
        savePref(QStringLiteral("MainbatchNum"), QStringLiteral("3"));
        savePref(QStringLiteral("exportCount"), QStringLiteral("5"));
        writer.whileWriting = whileWriting ? std::function<void()>(otherCopysRun) : nullptr;
        store.beforeUpdate = whileWriting ? nullptr : std::function<void()>(otherCopysRun);
        EXPECT_TRUE(run());
        EXPECT_EQ(stored(QStringLiteral("MainexportedTransactions")),
                  "1003|004|01/20/2024|Jane Roe,1001|004|01/05/2024|Acme Paper Co.,2001|003|02/01/2024|Other Run,"
                  "900|002|01/02/2024|Old Payee,");
        EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), "5");
        EXPECT_EQ(stored(QStringLiteral("exportCount")), "7");
        EXPECT_EQ(readFileBytes(bank), "1001\r\n1003\r\n");
    }
}

// The window's values and the books reach the store in one commit. A run
// that ends before its books (a report that cannot be read, a writer that
// makes no file) or keeps none (no check sent) stores the window's values
// alone, once, as they would have been stored before the report was read.
TEST_F(RunBooksTest, ARunStoresTheWindowsValuesWithTheBooksInOneCommit)
{
    const QString broken = scratchPath(QStringLiteral("reports/broken.xlsx"));
    ASSERT_TRUE(writeFileBytes(broken, "not a workbook"));
    const struct {
        const char *name;
        bool brokenReport;
        TestWriter::Mode mode;
        bool everyCheckSent;
        bool created;
    } cases[] = {
        {"a bank file made", false, TestWriter::Mode::Write, false, true},
        {"a report that cannot be read", true, TestWriter::Mode::Write, false, false},
        {"a writer that makes no file", false, TestWriter::Mode::FailCreate, false, false},
        {"no check sent", false, TestWriter::Mode::Write, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString history = c.everyCheckSent
            ? QStringLiteral("1001|002|01/05/2024|Acme,1003|002|01/20/2024|Jane Roe,900|002|01/02/2024|Old Payee,")
            : QStringLiteral("900|002|01/02/2024|Old Payee,");
        savePref(QStringLiteral("MainexportedTransactions"), history);
        savePref(QStringLiteral("MainbatchNum"), QStringLiteral("3"));
        savePref(QStringLiteral("exportCount"), QStringLiteral("5"));
        savePref(QStringLiteral("MainbankID"), QStringLiteral("Old"));
        store.commits = 0;
        messages.clear();
        window.reviewFile = true;
        window.savedValues = {{QStringLiteral("MainbankID"), QStringLiteral("Saved")}};
        window.texts[RunField::ReportFileName] = c.brokenReport ? broken : reportPath;
        writer.mode = c.mode;
        EXPECT_EQ(run(), c.created);
        EXPECT_EQ(store.commits, 1);
        EXPECT_EQ(stored(QStringLiteral("MainbankID")), "Saved");
        const bool books = c.created && !c.everyCheckSent;
        EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), books ? "4" : "3");
        EXPECT_EQ(stored(QStringLiteral("exportCount")), books ? "6" : "5");
        EXPECT_EQ(stored(QStringLiteral("MainexportedTransactions")),
                  books ? "1003|003|01/20/2024|Jane Roe,1001|003|01/05/2024|Acme Paper Co.," + history : history);
        expectRestored();
    }
}

// The window's values gathered while a batch is open reach the store in one
// commit, and unchanged values are not written again.
TEST_F(RunBooksTest, APrefBatchWritesOnceAndReadsWhatItGathered)
{
    {
        PrefBatch batch;
        savePref(QStringLiteral("MainbatchNum"), QStringLiteral("3"));
        savePref(QStringLiteral("MainbankID"), QStringLiteral("A"));
        savePref(QStringLiteral("MainbankID"), QStringLiteral("B"));
        EXPECT_EQ(stored(QStringLiteral("MainbankID")), "B");
        EXPECT_EQ(store.commits, 0);
    }
    EXPECT_EQ(store.commits, 1);
    EXPECT_EQ(stored(QStringLiteral("MainbankID")), "B");
    const QByteArray before = readFileBytes(settingsFilePath(currentProduct.settingsAppName));
    EXPECT_TRUE(savePrefs({{QStringLiteral("MainbankID"), QStringLiteral("B")}}));
    EXPECT_EQ(readFileBytes(settingsFilePath(currentProduct.settingsAppName)), before);
}

// A file-size limit stands in for a full disk: the bank file cannot be
// completed, the message says why, the old file and the books stay.
TEST_F(RunBooksTest, ADiskThatFillsWhileWritingSaysDiskFull)
{
    std::optional<FileSizeLimit> limit;
    writer.whileWriting = [&] { limit.emplace(4); };
    const bool created = run();
    limit.reset();
    EXPECT_FALSE(created);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text.toStdString(),
              ("Error replacing existing output file: " + bank
               + "\r\n\r\nError: 61: Disk full\r\n\r\nA positive pay file will not be created.")
                  .toStdString());
    EXPECT_EQ(readFileBytes(bank), "the file not uploaded yet\r\n");
    expectBooksAsBefore();
}

// When only the review file fails, its message speaks of the review file
// alone: the bank file was made and its books kept.
TEST_F(RunBooksTest, AReviewFileThatFailsSaysSoAndNothingElse)
{
    const QString review = scratchPath(QStringLiteral("out/PositivePay Summary Review.csv"));
    const struct {
        const char *name;
        QString output;
        bool folderInPlace;
        const char *error;
    } cases[] = {
        {"a folder in its place", bank, true, "Error: 75 Path/File access error"},
        {"the bank file bears its name", review, false,
         "Error: 58 File already exists: it is the PositivePay file of this export."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(review).removeRecursively();
        QFile::remove(review);
        if (c.folderInPlace) {
            ASSERT_TRUE(QDir().mkpath(review));
        }
        messages.clear();
        window.reviewFile = true;
        window.texts[RunField::FileName] = c.output;
        EXPECT_TRUE(run());
        EXPECT_EQ(readFileBytes(c.output), "1001\r\n1003\r\n");
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.startsWith("Unable to create the compantion CSV file " + review + ".\r\n\r\n"
                                                    + QLatin1String(c.error)))
            << messages.last().text.toStdString();
        EXPECT_FALSE(messages.last().text.contains(QLatin1String("positive pay file")));
        ASSERT_FALSE(window.summaries.isEmpty());
        EXPECT_TRUE(window.summaries.last().startsWith("Created " + c.output));
        savePref(QStringLiteral("MainexportedTransactions"), QStringLiteral(""));
    }
    QDir(review).removeRecursively();
}

// A folder where the store's lock file goes (left by hand, or by a crashed
// tool): the books cannot be kept, the run says why within the lock's wait
// and keeps no file, instead of waiting for ever.
TEST_F(RunBooksTest, ALockThatCannotBeTakenEndsTheRunWithTheStoresWordsWithinTheWait)
{
    setSettingsStore(nullptr);
    const QString lock = settingsFilePath(currentProduct.settingsAppName) + QStringLiteral(".lock");
    ASSERT_TRUE(QDir().mkpath(lock));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(run());
    EXPECT_LT(timer.elapsed(), 3 * kSettingsLockWaitMs);
    ASSERT_GE(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              "The export history could not be saved, so the new positive pay file was not kept.\r\n\r\nError: "
              "The lock file "
                  + lock
                  + " cannot be used: it is not a file (a folder or another kind of file stands in its place)."
                    "\r\n\r\nA positive pay file will not be created.");
    EXPECT_EQ(readFileBytes(bank), "the file not uploaded yet\r\n");
    QDir(lock).removeRecursively();
    expectBooksAsBefore();
}

// A run that ends between its books and its bank file (killed, or the file
// cannot be put in place and even the undo of the books fails) is settled by
// the next start: afterwards the bank file and the books agree, old with old
// or new with new, and no journal is left.
TEST_F(RunBooksTest, ARunCutOffBetweenTheBooksAndTheFileIsSettledAtTheNextStart)
{
    const QByteArray oldFile = "the file not uploaded yet\r\n";
    const QByteArray newFile = "1001\r\n1003\r\n";
    const QString newHistory = QStringLiteral(
        "1003|003|01/20/2024|Jane Roe,1001|003|01/05/2024|Acme Paper Co.,900|002|01/02/2024|Old Payee,");
    const QString notSent = "The export history could not be put back as it was: checks 1001, 1003 are recorded "
                            "as sent, but they are not in the file "
        + bank + ".";
    const QString undone
        = "An export ended before its positive pay file " + bank + " was put in place. Its checks 1001, 1003";
    const auto renameFails = [] {
        dropHeldOutputFiles();
        return false;
    };
    const struct {
        const char *name;
        RunStepFaults faults;
        bool undoFails;
        bool created;
        const char *runMessage; // the last message of the run: notSent, or none
        bool kept;              // the new file and books after the next start
        bool undoneMessage;     // the next start says it took the checks out
    } cases[] = {
        {"killed after the books", {true, false, nullptr}, false, false, nullptr, false, true},
        {"killed after the file was placed", {false, true, nullptr}, false, true, nullptr, true, false},
        {"the rename fails", {false, false, renameFails}, false, false, nullptr, false, false},
        {"the rename and the undo fail", {false, false, renameFails}, true, false, "notSent", false, true},
    };
    const QString folder = QFileInfo(settingsFilePath(currentProduct.settingsAppName)).absolutePath();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFileBytes(bank, oldFile));
        savePref(QStringLiteral("MainexportedTransactions"), QStringLiteral("900|002|01/02/2024|Old Payee,"));
        savePref(QStringLiteral("MainbatchNum"), QStringLiteral("3"));
        savePref(QStringLiteral("exportCount"), QStringLiteral("5"));
        messages.clear();
        RunStepFaults faults = c.faults;
        if (c.undoFails) {
            faults.placeFiles = [&] {
                store.failWrites = true;
                return renameFails();
            };
        }
        setRunStepFaults(&faults);
        EXPECT_EQ(run(), c.created);
        setRunStepFaults(nullptr);
        store.failWrites = false;
        if (c.runMessage) {
            ASSERT_FALSE((messages.count() == 0));
            EXPECT_TRUE(messages.last().text.startsWith(notSent)) << messages.last().text.toStdString();
        }
        messages.clear();
        recoverInterruptedRuns();
        EXPECT_EQ(readFileBytes(bank), c.kept ? newFile : oldFile);
        EXPECT_EQ(stored(QStringLiteral("MainexportedTransactions")),
                  c.kept ? newHistory : QStringLiteral("900|002|01/02/2024|Old Payee,"));
        EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), c.kept ? "4" : "3");
        EXPECT_EQ(stored(QStringLiteral("exportCount")), c.kept ? "6" : "5");
        EXPECT_EQ(!(messages.count() == 0) && messages.last().text.startsWith(undone), c.undoneMessage)
            << ((messages.count() == 0) ? std::string() : messages.last().text.toStdString());
        EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.journal")}, QDir::Files).isEmpty());
    }
}
