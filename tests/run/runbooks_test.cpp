// The bank file and the books go together: a bank file is put in place only
// once the history, batch number and export count are stored, against the
// store as it is then, in one commit; a store that cannot be read or written
// makes no file.

#include "foundation/outputfile.h"
#include "foundation/productinfo.h"
#include "run/runjournal.h"
#include "runtestkit.h"

#include "commitcountingstore.h"
#include "filesizelimit.h"
#include "foundation/historyfiles.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <optional>
#include <utility>

#include <cerrno>

namespace {

QString stored(const QString &key)
{
    return getPref(key, "(none)").toText();
}

// The INI store, made to fail when told, counting its commits.
class TestStore : public CommitCountingStore {
public:
    bool failReads = false;
    bool failWrites = false;

    SettingRead read(const QString &appName, const QString &section, const QString &key, QString &value) override
    {
        if (failReads)
            return SettingRead::Failed;
        return CommitCountingStore::read(appName, section, key, value);
    }
    bool change(const QString &appName, const QString &section, const QList<SettingPair> &writes,
                const QStringList &removals) override
    {
        if (failWrites) {
            ++commits;
            return false;
        }
        return CommitCountingStore::change(appName, section, writes, removals);
    }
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
        store.beforeLockedRead = whileWriting ? nullptr : std::function<void()>(otherCopysRun);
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
    const QString undone = "An export ended before its positive pay file " + bank
        + " was put in place. Its checks 1001, 1003 are no longer recorded as sent; the next export sends them.";
    const auto renameFails = [] {
        dropHeldOutputFiles();
        return false;
    };
    const auto endAfter = [](RunStep at) { return [at](RunStep step) { return step == at; }; };
    const struct {
        const char *name;
        RunStepFaults faults;
        bool undoFails;
        bool created;
        bool notSentMessage; // the run's last message says which checks are in no file
        bool kept;           // the new file and books after the next start
        bool undoneMessage;  // the next start says it took the checks out
    } cases[] = {
        {"killed after the journal", {endAfter(RunStep::Journal), nullptr}, false, false, false, false, false},
        {"killed after the books", {endAfter(RunStep::Books), nullptr}, false, false, false, false, true},
        {"killed after the file was placed", {endAfter(RunStep::Placed), nullptr}, false, true, false, true, false},
        {"the rename fails", {nullptr, renameFails}, false, false, false, false, false},
        {"the rename and the undo fail", {nullptr, renameFails}, true, false, true, false, true},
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
        if (c.notSentMessage) {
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
        EXPECT_EQ(messages.count(), c.undoneMessage ? 1 : 0) << messages.texts().join('|').toStdString();
        if (c.undoneMessage && messages.count() == 1) {
            EXPECT_EQ(messages.last().text, undone);
        }
        EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("*.journal*")}, QDir::Files | QDir::Hidden).isEmpty())
            << QDir(folder).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
    }
}

namespace {

// The journal a run left when it ended after its books; its path.
QString journalOfARunEndedAfterItsBooks(const std::function<bool()> &run)
{
    RunStepFaults faults;
    faults.endAfter = [](RunStep step) { return step == RunStep::Books; };
    setRunStepFaults(&faults);
    run();
    setRunStepFaults(nullptr);
    const QDir folder(QFileInfo(settingsFilePath(currentProduct.settingsAppName)).absolutePath());
    const QStringList journals = folder.entryList({QStringLiteral("*.journal")}, QDir::Files);
    return journals.size() == 1 ? folder.filePath(journals.first()) : QString();
}

} // namespace

// The next start settles a journal by what stands at its bank file's path:
// the run's bytes keep the run, anything else takes it out of the books; a
// journal it cannot read is set aside and named, never dropped.
TEST_F(RunBooksTest, TheNextStartSettlesAJournalByTheBytesAtItsTarget)
{
    const QByteArray oldFile = "the file not uploaded yet\r\n";
    const QByteArray newFile = "1001\r\n1003\r\n";
    const QString oldHistory = QStringLiteral("900|002|01/02/2024|Old Payee,");
    const QString newHistory = "1003|003|01/20/2024|Jane Roe,1001|003|01/05/2024|Acme Paper Co.," + oldHistory;
    const QString undone = "An export ended before its positive pay file " + bank
        + " was put in place. Its checks 1001, 1003 are no longer recorded as sent; the next export sends them.";
    const auto overwriteInPlace = [&](const QByteArray &bytes) {
        // Another file at the same path, on the same inode.
        QFile file(bank);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    // A lock file left by a power cut a minute ago.
    const auto leaveLockFile = [](const QString &journal, const QByteArray &bytes) {
        QFile lock(journal + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(lock.write(bytes), bytes.size());
        ASSERT_TRUE(lock.flush());
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    };
    enum class Outcome { Kept, Undone, SetAside, Named };
    const struct {
        const char *name;
        std::function<void(const QString &journal)> make;
        Outcome outcome;
    } cases[] = {
        {"the target missing", [&](const QString &) { QFile::remove(bank); }, Outcome::Undone},
        {"the run's bytes in place", [&](const QString &) { writeFileBytes(bank, newFile); }, Outcome::Kept},
        {"other bytes on the same inode", [&](const QString &) { overwriteInPlace("1001\r\n1004\r\n"); },
         Outcome::Undone},
        {"an unreadable journal", [&](const QString &journal) { writeFileBytes(journal, "{\"account\": \"Ma"); },
         Outcome::SetAside},
        {"an empty lock file", [&](const QString &journal) { leaveLockFile(journal, QByteArray()); }, Outcome::Undone},
        {"a junk lock file", [&](const QString &journal) { leaveLockFile(journal, "junk\n"); }, Outcome::Undone},
        {"a lock file of another computer",
         [&](const QString &journal) { leaveLockFile(journal, "4242\nVorlith\nanother-computer\n"); }, Outcome::Named},
        {"a journal of an earlier build, a file at the target",
         [&](const QString &journal) {
             QJsonObject object = QJsonDocument::fromJson(readFileBytes(journal)).object();
             object.remove("fileLength");
             object.remove("fileSha256");
             object.remove("exportCount");
             writeFileBytes(journal, QJsonDocument(object).toJson());
             writeFileBytes(bank, newFile);
         },
         Outcome::Kept},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFileBytes(bank, oldFile));
        savePrefs({{"MainexportedTransactions", oldHistory}, {"MainbatchNum", "3"}, {"exportCount", "5"}});
        const QString journal = journalOfARunEndedAfterItsBooks([&] { return run(); });
        ASSERT_FALSE(journal.isEmpty());
        ASSERT_EQ(stored("MainexportedTransactions"), newHistory);
        c.make(journal);
        messages.clear();
        recoverInterruptedRuns();
        const bool setAside = c.outcome == Outcome::SetAside;
        const bool named = c.outcome == Outcome::Named;
        const bool kept = c.outcome == Outcome::Kept || setAside || named;
        EXPECT_EQ(stored("MainexportedTransactions"), kept ? newHistory : oldHistory);
        EXPECT_EQ(stored("MainbatchNum"), kept ? "4" : "3");
        EXPECT_EQ(stored("exportCount"), kept ? "6" : "5");
        EXPECT_EQ(QFileInfo::exists(journal), named);
        EXPECT_EQ(QFileInfo::exists(journal + ".lock"), named);
        EXPECT_EQ(QFileInfo::exists(journal + ".unreadable"), setAside);
        switch (c.outcome) {
        case Outcome::Kept:
            EXPECT_EQ(messages.count(), 0);
            break;
        case Outcome::Undone:
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().text, undone);
            EXPECT_EQ(messages.last().icon, MessageIcon::Information);
            break;
        case Outcome::SetAside:
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().text,
                      "The journal " + journal
                          + " of an export that ended before its positive pay file was put in place could not be "
                            "read; it was set aside as "
                          + journal
                          + ".unreadable. Check the export history before the next export: it may record checks as "
                            "sent that are in no file.");
            EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
            QFile::remove(journal + ".unreadable");
            break;
        case Outcome::Named:
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().text,
                      "The journal " + journal
                          + " belongs to an export on the computer another-computer, which may still be going on; "
                            "it was left as it is and is looked at again at the next start.");
            QFile::remove(journal);
            QFile::remove(journal + ".lock");
            break;
        }
    }
}

// A commit that stored the history but not the settings file, and could not
// put the history back: the run says so and keeps no file; its journal stays
// and the next start takes the run out of the books.
TEST_F(RunBooksTest, ACommitStoredOnlyInPartIsToldAndSettledAtTheNextStart)
{
    const QString history = stored("MainexportedTransactions");
    const QString historyFile = historyFilePath("MainexportedTransactions");
    const QString settings = settingsFilePath(currentProduct.settingsAppName);
    // The settings file refused; so is the history's put-back (the second
    // write of the history file).
    int historyWrites = 0;
    setFileFaults([&](const QString &at, FileStep step) {
        if (step != FileStep::Rename)
            return 0;
        if (at == historyFile)
            return ++historyWrites == 2 ? EIO : 0;
        return at == settings ? EROFS : 0;
    });
    EXPECT_FALSE(run());
    setFileFaults(nullptr);
    ASSERT_GE(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("The export history could be saved only in part, so the new positive "
                                                "pay file was not kept: checks 1001, 1003 are recorded as sent until "
                                                "the program starts again, which takes them out."))
        << messages.last().text.toStdString();
    EXPECT_EQ(readFileBytes(bank), "the file not uploaded yet\r\n");
    EXPECT_TRUE(stored("MainexportedTransactions").startsWith("1003|003|"));

    messages.clear();
    recoverInterruptedRuns();
    EXPECT_EQ(stored("MainexportedTransactions"), history);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains("Its checks 1001, 1003 are no longer recorded as sent"));
    expectBooksAsBefore();
}

// Journals of two ended runs, one of 20,000 checks: one message at the next
// start, naming at most 20 checks of each run.
TEST_F(RunBooksTest, TheJournalsSettledAtOneStartGiveOneMessageOfReadableSize)
{
    const QString folder = QFileInfo(settingsFilePath(currentProduct.settingsAppName)).absolutePath();
    QString bigEntries;
    QStringList bigChecks;
    for (int check = 10000; check < 30000; ++check) {
        bigEntries += QStringLiteral("%1|004|01/20/2024|Payee,").arg(check);
        bigChecks.append(QString::number(check));
    }
    const QString smallEntries = QStringLiteral("5001|005|01/21/2024|Other,");
    ASSERT_TRUE(savePrefs({{"MainexportedTransactions", smallEntries + bigEntries + stored("MainexportedTransactions")},
                           {"MainbatchNum", "6"},
                           {"exportCount", "7"}}));
    const auto journal = [&](const QString &name, const QString &entries, const QStringList &checks,
                             const QString &batch, const QString &former, const QString &count) {
        BooksOfARun books;
        books.accountKey = "Main";
        books.target = scratchPath("out/" + name + ".txt");
        books.fileLength = 10;
        books.fileSha256 = QString(64, QLatin1Char('0'));
        books.entries = entries;
        books.checks = checks;
        books.batchNum = batch;
        books.formerBatchNum = former;
        books.exportCount = count;
        ASSERT_TRUE(writeFileBytes(folder + "/" + currentProduct.settingsAppName + " run " + name + ".journal",
                                   journalBytes(books)));
    };
    journal("1-a", bigEntries, bigChecks, "5", "3", "6");
    journal("2-b", smallEntries, {"5001"}, "6", "5", "7");
    // The first run's journal is the older one.
    QFile older(folder + "/" + currentProduct.settingsAppName + " run 1-a.journal");
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    ASSERT_TRUE(older.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    older.close();
    messages.clear();
    recoverInterruptedRuns();
    ASSERT_EQ(messages.count(), 1);
    const QString text = messages.last().text;
    EXPECT_LT(text.size(), 1000) << text.toStdString();
    EXPECT_TRUE(text.contains("Its checks 10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009, 10010, "
                              "10011, 10012, 10013, 10014, 10015, 10016, 10017, 10018, 10019 and 19980 more are no "
                              "longer recorded as sent"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Its checks 5001 are no longer recorded as sent"));
    expectBooksAsBefore();
}

// The run's own files when the disk refuses them: a history file of another
// account stops the run before anything is written, naming the file; a
// journal that does not fit stops it before the books, naming the journal;
// neither leaves a file behind.
TEST_F(RunBooksTest, AHistoryFileOrAJournalThatFailsStopsTheRunNamingTheFile)
{
    setSettingsStore(nullptr);
    const QString history = historyFilePath("MainexportedTransactions");
    const QByteArray historyBytes = readFileBytes(history);
    ASSERT_FALSE(historyBytes.isEmpty());

    ASSERT_TRUE(writeFileBytes(history, historyFileBytes("PayrollexportedTransactions", "1|001|01/01/2024|X,")));
    messages.clear();
    EXPECT_FALSE(run());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              "The export history could not be read.\r\n\r\nError: The export history file " + history
                  + " cannot be read: it holds the history of another account "
                    "(\"PayrollexportedTransactions\").\r\n\r\nA positive pay file will not be "
                    "created.");
    EXPECT_EQ(writer.calls, 0);
    ASSERT_TRUE(writeFileBytes(history, historyBytes));

    const QString folder = QFileInfo(settingsFilePath(currentProduct.settingsAppName)).absolutePath();
    setFileFaults([](const QString &at, FileStep step) {
        return at.endsWith(".journal") && step == FileStep::Write ? ENOSPC : 0;
    });
    messages.clear();
    EXPECT_FALSE(run());
    setFileFaults(nullptr);
    ASSERT_GE(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.contains("Error: The journal of the export " + folder))
        << messages.last().text.toStdString();
    EXPECT_TRUE(messages.last().text.contains(
        " cannot be written: there is no room for it (the disk is full, or a size limit or quota is reached)."));
    EXPECT_EQ(readFileBytes(bank), "the file not uploaded yet\r\n");
    EXPECT_TRUE(QDir(folder).entryList({"*journal*"}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(QFileInfo(bank).absolutePath()).entryList({".*.tmp"}, QDir::Files | QDir::Hidden).isEmpty());
    expectBooksAsBefore();
}
