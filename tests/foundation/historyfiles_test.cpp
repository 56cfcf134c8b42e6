// The export histories in files of their own: read through their keys like
// any setting, read whole or as a failure naming the file (never as no
// history), written under the store's lock with the settings file, and moved
// out of a settings file an earlier build wrote once, at the start.

#include "foundation/historyfiles.h"

#include "filesizelimit.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "foundation/settingsfile.h"
#include "foundation/settingskeys.h"
#include "platform/inifile.h"
#include "platform/wholefile.h"
#include "lockheldelsewhere.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMain = QStringLiteral("MainexportedTransactions");
const QString kMainHistory = QStringLiteral("1002|004|07/01/2026|Acme,1001|003|06/30/2026|Bolt Co,");

QString settingsPath()
{
    return settingsFilePath(currentProduct.settingsAppName);
}

QByteArray settingsFileOf(const QList<SettingPair> &pairs)
{
    IniFile file;
    for (const SettingPair &pair : pairs)
        file.insert(settingsKeyName(kPrefsSection) + '/' + settingsKeyName(pair.key), pair.value);
    return file.toBytes();
}

// Three accounts with histories, custom formats and values that need escapes,
// as an earlier build kept them: every history in the settings file.
QList<SettingPair> earlierStore()
{
    QList<SettingPair> pairs = {
        {"myAccount", "Operating"},
        {"savedAccts", "|Operating|Pay/roll|Caf\u00E9 B"},
        {"exportCount", "12"},
        {"Custom Format: Weekly", "Weekly"},
        {"WeeklyCustomField1", "Check Number"},
        {"WeeklyOptionCSV", "True"},
        {"OperatingpayerStreet1", "1 Main St\r\nSuite \"4\""},
    };
    const QStringList accounts = {"Operating", "Pay/roll", "Caf\u00E9 B"};
    for (int a = 0; a < accounts.size(); ++a) {
        QString history;
        for (int i = 0; i < 50 * (a + 1); ++i)
            history += QStringLiteral("%1|%2|01/05/2024|Payee %3,").arg(1000 + i).arg(a + 3, 3, 10, QChar('0')).arg(i);
        if (a == 1)
            history = QStringLiteral(",") + history + QStringLiteral(" 77 |004|01/06/2024|Void Co|VOID,");
        pairs.append({accounts[a] + "exportedTransactions", history});
        pairs.append({accounts[a] + "batchNum", QString::number(a + 4)});
        pairs.append({accounts[a] + "bankList", "Custom Format: Weekly"});
    }
    return pairs;
}

// The backup's lines as the earlier build wrote them: the keys in the order
// of their names in the settings file.
QStringList backupLinesOf(QList<SettingPair> pairs)
{
    std::sort(pairs.begin(), pairs.end(), [](const SettingPair &a, const SettingPair &b) {
        return settingsKeyName(a.key) < settingsKeyName(b.key);
    });
    QStringList lines = {"\"QVN Settings File\",\"" + currentProduct.productTitle + "\"",
                         "\"Product Ver\",\"" + currentProduct.buildVersion + "\""};
    for (const SettingPair &pair : pairs) {
        QString value = pair.value;
        value.replace('\n', "Chr(10)").replace('\r', "Chr(13)").replace('"', "Chr(34)");
        lines.append("\"" + pair.key + "\",\"" + value + "\"");
    }
    return lines;
}

// Every file under the settings folder with its bytes.
QMap<QString, QByteArray> filesOfTheStore()
{
    QMap<QString, QByteArray> files;
    const QString root = QFileInfo(settingsPath()).absolutePath();
    std::function<void(const QString &)> walk = [&](const QString &folder) {
        for (const QFileInfo &info :
             QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (info.isDir())
                walk(info.filePath());
            else
                files.insert(info.filePath(), readFileBytes(info.filePath()));
        }
    };
    walk(root);
    return files;
}

} // namespace

TEST(HistoryFiles, AStoreOfAnEarlierBuildIsReadWithoutAWriteAndMovedAtTheStartKeepingEveryValueAndTheBackup)
{
    const QList<SettingPair> pairs = earlierStore();
    ASSERT_TRUE(writeFileBytes(settingsPath(), settingsFileOf(pairs)));

    // Reading every key while another copy holds the lock: at once, and no
    // file changes.
    {
        const LockHeldElsewhere other(currentProduct.settingsAppName);
        ASSERT_TRUE(other.isHeld());
        const QMap<QString, QByteArray> before = filesOfTheStore();
        QElapsedTimer timer;
        timer.start();
        for (const SettingPair &pair : pairs)
            EXPECT_EQ(getPref(pair.key, "<absent>").toText(), pair.value) << pair.key.toStdString();
        QStringList lines;
        ASSERT_TRUE(settingsFileLines(lines));
        EXPECT_EQ(lines, backupLinesOf(pairs));
        EXPECT_LT(timer.elapsed(), 1000);
        EXPECT_FALSE(openSettingsAtStart()); // the move waits for the next start
        EXPECT_EQ(filesOfTheStore(), before);
    }

    // The start moves the histories out, and everything reads as before.
    ASSERT_TRUE(openSettingsAtStart());
    const QByteArray settings = readFileBytes(settingsPath());
    EXPECT_FALSE(settings.contains("exportedTransactions"));
    EXPECT_TRUE(settings.contains("batchNum"));
    EXPECT_TRUE(QFileInfo::exists(historyFilePath("Pay/rollexportedTransactions")));
    for (const SettingPair &pair : pairs)
        EXPECT_EQ(getPref(pair.key, "<absent>").toText(), pair.value) << pair.key.toStdString();
    QStringList lines;
    ASSERT_TRUE(settingsFileLines(lines));
    EXPECT_EQ(lines, backupLinesOf(pairs));
    // Once only: a second start writes nothing.
    const QMap<QString, QByteArray> moved = filesOfTheStore();
    EXPECT_TRUE(openSettingsAtStart());
    EXPECT_EQ(filesOfTheStore(), moved);
}

TEST(HistoryFiles, WhereverAHistoryStandsTheStartLeavesItsMergeInItsFileAndNoneInTheSettingsFile)
{
    const QString inSettings = QStringLiteral("3|005|07/03/2026|New,1|003|06/30/2026|Old,");
    const QString inFile = QStringLiteral("2|004|07/01/2026|Mid,1|003|06/30/2026|Old,");
    const struct {
        const char *name;
        bool settings;
        bool file;
        QString expected;
    } cases[] = {
        {"in the settings file only", true, false, inSettings},
        {"in its file only", false, true, inFile},
        {"in both, with different entries", true, true, inSettings + QStringLiteral("2|004|07/01/2026|Mid,")},
        {"in neither", false, false, QStringLiteral("<absent>")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        forgetSettingsFiles();
        QDir(QFileInfo(settingsPath()).absolutePath()).removeRecursively();
        QList<SettingPair> stored = {{"MainbatchNum", "5"}};
        if (c.settings)
            stored.append({kMain, inSettings});
        ASSERT_TRUE(writeFileBytes(settingsPath(), settingsFileOf(stored)));
        if (c.file) {
            ASSERT_TRUE(writeFileBytes(historyFilePath(kMain), historyFileBytes(kMain, inFile)));
        }
        EXPECT_EQ(getPref(kMain, "<absent>").toText(), c.expected);

        ASSERT_TRUE(openSettingsAtStart());
        EXPECT_FALSE(readFileBytes(settingsPath()).contains("exportedTransactions"));
        EXPECT_TRUE(readFileBytes(settingsPath()).contains("MainbatchNum=5"));
        if (c.settings || c.file)
            EXPECT_EQ(readFileBytes(historyFilePath(kMain)), historyFileBytes(kMain, c.expected));
        else
            EXPECT_FALSE(QFileInfo::exists(historyFilePath(kMain)));
        EXPECT_EQ(getPref(kMain, "<absent>").toText(), c.expected);
    }
}

// Whatever bytes stand in a history's file: its entries, or a failure that
// names the file; never no history, and never a write that drops entries.
TEST(HistoryFiles, AFileIsReadWholeOrAsAFailureThatNamesItNeverAsNoHistory)
{
    const QByteArray written = historyFileBytes(kMain, kMainHistory);
    const QByteArray lengthLine = QByteArray::number(kMainHistory.toUtf8().size());
    const QString path = historyFilePath(kMain);
    const QString unread = QStringLiteral("The export history file ") + path + QStringLiteral(" cannot be read: ");
    const QString notAFile = QStringLiteral("The export history file ") + path
        + QStringLiteral(" cannot be used: it is not a file (a folder or another kind of file stands in its place).");
    const struct {
        const char *name;
        QByteArray bytes; // none: a folder in its place
        QString expected; // the history, or the failure
        bool read;
    } cases[] = {
        {"as written", written, kMainHistory, true},
        {"CR LF line ends", QByteArray(written).replace("\n", "\r\n"), kMainHistory, true},
        {"a byte-order mark", "\xEF\xBB\xBF" + written, kMainHistory, true},
        {"no final line break", written.chopped(1), kMainHistory, true},
        {"another account's key", historyFileBytes("PayrollexportedTransactions", kMainHistory),
         unread + QStringLiteral("it holds the history of another account (\"PayrollexportedTransactions\")."), false},
        {"the length off by 5",
         "MainexportedTransactions\n" + QByteArray::number(lengthLine.toInt() + 5) + "\n" + kMainHistory.toUtf8()
             + "\n",
         unread
             + QStringLiteral("its history is not of the length the file gives (the file is damaged or was changed by "
                              "hand)."),
         false},
        {"empty", QByteArray(), unread + QStringLiteral("it is not an export history file."), false},
        {"a folder", QByteArray(), notAFile, false},
        {"a pipe", QByteArray(), notAFile, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path).removeRecursively();
        QFile::remove(path);
        const bool folder = QByteArrayView(c.name) == "a folder";
        const bool pipe = QByteArrayView(c.name) == "a pipe";
        if (folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else if (pipe) {
            ASSERT_TRUE(QDir().mkpath(historyFilesFolder()));
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            ASSERT_TRUE(writeFileBytes(path, c.bytes));
        }
        const std::optional<PrefValue> history = readSetting(Setting::exportedTransactions, "Main");
        if (c.read) {
            ASSERT_TRUE(history.has_value());
            EXPECT_EQ(history->toText(), c.expected);
            continue;
        }
        EXPECT_FALSE(history.has_value());
        EXPECT_EQ(prefsErrorText(), c.expected);
        // Neither the backup nor an update reads it as nothing.
        EXPECT_FALSE(listPrefs().has_value());
        EXPECT_EQ(prefsErrorText(), c.expected);
        EXPECT_FALSE(updatePrefs({kMain}, [](const QHash<QString, QString> &stored) {
            return std::optional<QList<SettingPair>>({{kMain, "9|009|07/09/2026|New," + stored.value(kMain)}});
        }));
        if (!folder && !pipe) {
            EXPECT_EQ(readFileBytes(path), c.bytes);
        }
    }
}

TEST(HistoryFiles, AHistoryAndTheSettingsFileAreWrittenTogetherOrNotAtAll)
{
    ASSERT_TRUE(savePrefs({{kMain, kMainHistory}, {"MainbatchNum", "5"}}));
    EXPECT_EQ(readFileBytes(historyFilePath(kMain)), historyFileBytes(kMain, kMainHistory));
    EXPECT_FALSE(readFileBytes(settingsPath()).contains("exportedTransactions"));
    const QMap<QString, QByteArray> before = filesOfTheStore();
    const QString newer = "1003|005|07/02/2026|Cole," + kMainHistory;

    // The settings file is refused after the history was written: the
    // history goes back as it was.
    setFileFaults(
        [](const QString &at, FileStep step) { return at == settingsPath() && step == FileStep::Rename ? EROFS : 0; });
    EXPECT_FALSE(savePrefs({{kMain, newer}, {"MainbatchNum", "6"}}));
    setFileFaults(nullptr);
    EXPECT_EQ(prefsErrorText(),
              QStringLiteral("The settings file ") + settingsPath()
                  + QStringLiteral(" cannot be written: the file or its folder is read-only "
                                   "(Read-only file system)."));
    EXPECT_EQ(filesOfTheStore(), before);

    // The history's folder is refused: the settings file is not written, and
    // the words name the history's file.
    setFileFaults([](const QString &at, FileStep step) {
        return at == historyFilePath(kMain) && step == FileStep::Open ? EACCES : 0;
    });
    EXPECT_FALSE(savePrefs({{kMain, newer}, {"MainbatchNum", "6"}}));
    setFileFaults(nullptr);
    EXPECT_EQ(prefsErrorText(),
              QStringLiteral("The export history file ") + historyFilePath(kMain)
                  + QStringLiteral(" cannot be written: the file or its folder is read-only "
                                   "(Permission denied)."));
    EXPECT_EQ(filesOfTheStore(), before);

    // A history that does not fit the disk: nothing cut is left in place.
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(savePrefs({{kMain, newer.repeated(100)}}));
    }
    EXPECT_TRUE(prefsErrorText().contains(QStringLiteral("there is no room for it")));
    EXPECT_EQ(filesOfTheStore(), before);

    // An unreadable history names its file.
    setFileFaults([](const QString &at, FileStep step) {
        return at == historyFilePath(kMain) && step == FileStep::Read ? EACCES : 0;
    });
    EXPECT_FALSE(readPref(kMain, "").has_value());
    setFileFaults(nullptr);
    EXPECT_EQ(prefsErrorText(),
              QStringLiteral("The export history file ") + historyFilePath(kMain)
                  + QStringLiteral(" cannot be read: Permission denied."));
}

TEST(HistoryFiles, OnlyAnAccountsHistoryKeyIsKeptInAFileOfItsOwn)
{
    // A custom format's marker ends in the history's name here, yet it is a
    // setting of the settings file.
    const QString marker = QStringLiteral("Custom Format: OldexportedTransactions");
    ASSERT_TRUE(
        savePrefs({{marker, "OldexportedTransactions"}, {"Pay/roll \u00E9exportedTransactions", "1|001|x|y,"}}));
    EXPECT_TRUE(readFileBytes(settingsPath()).contains("Custom%20Format"));
    EXPECT_FALSE(QFileInfo::exists(historyFilePath(marker)));
    EXPECT_EQ(readFileBytes(historyFilePath("Pay/roll \u00E9exportedTransactions")),
              historyFileBytes("Pay/roll \u00E9exportedTransactions", "1|001|x|y,"));
    // A key and a history that start with the character of a byte-order
    // mark keep it.
    const QString odd = QStringLiteral("\uFEFFOddexportedTransactions");
    ASSERT_TRUE(savePref(odd, QStringLiteral("\uFEFF1|001|x|y,")));
    EXPECT_EQ(getPref(odd, "").toText(), QStringLiteral("\uFEFF1|001|x|y,"));
    deletePref(odd);
    // A long name has a file of its own too, and removing the key removes it.
    const QString longKey = QString(300, QChar(0x00E9)) + QStringLiteral("exportedTransactions");
    ASSERT_TRUE(savePref(longKey, "x,"));
    EXPECT_EQ(getPref(longKey, "").toText(), QStringLiteral("x,"));
    const std::optional<QList<SettingPair>> listed = listPrefs();
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->size(), 3);
    deletePrefs({longKey, marker});
    EXPECT_FALSE(QFileInfo::exists(historyFilePath(longKey)));
    EXPECT_EQ(listPrefs()->size(), 1);
}
