#include "platform/settingsstore.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QElapsedTimer>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString kApp = QStringLiteral("QVN Test App");

QStringList keysOf(const QList<SettingPair> &pairs)
{
    QStringList keys;
    for (const SettingPair &p : pairs)
        keys.append(p.key);
    return keys;
}

// Each test starts and ends without a settings file of kApp (nor a folder in
// its place), also when the tests of one process share the config folder:
// the store then reads the file as absent, however much of it it had parsed.
class FreshSettingsFile {
public:
    FreshSettingsFile() { clear(); }
    ~FreshSettingsFile() { clear(); }

private:
    static void clear()
    {
        const QString path = settingsFilePath(kApp);
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
};

} // namespace

TEST(IniSettingsStore, AnyKeyAndValueTextRoundTripsAndListsExactlyTheWrittenKeys)
{
    const FreshSettingsFile fresh;
    const QStringList keys = {
        QStringLiteral("Custom Format: Pay/roll"),
        QStringLiteral("C:\\Users\\me\\out.txt"),
        QStringLiteral("100% sure"),
        QStringLiteral("%2F not a slash"),
        QStringLiteral("a//b/"),
        QStringLiteral("/leading"),
        QStringLiteral(" blanks around "),
        QStringLiteral("Caf\u00E9 M\u00FCller \u20AC"),
        QStringLiteral("key=with;odd#chars[]"),
        QStringLiteral("General"),
        QStringLiteral("Key"),
        QStringLiteral("key"), // keys are case-sensitive
        QString(),
    };
    const QStringList values = {
        QStringLiteral("Payroll"),
        QStringLiteral("a, b, c"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("line1\r\nline2\nline3"),
        QStringLiteral("  padded  "),
        QStringLiteral("@Variant(not one)"),
        QStringLiteral("semi;colon # hash"),
        QStringLiteral("\u00E9\u20AC\U0001F600"),
        QStringLiteral("1,2"),
        QStringLiteral("x=y"),
        QStringLiteral("upper"),
        QStringLiteral("lower"),
        QString(),
    };
    ASSERT_EQ(keys.size(), values.size());

    // Each key has a name of its own in the file, without group separators.
    QSet<QString> names;
    for (const QString &key : keys) {
        const QString name = settingsKeyName(key);
        EXPECT_FALSE(name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')));
        EXPECT_EQ(settingsKeyOfName(name), key);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), keys.size());

    IniSettingsStore store;
    for (int i = 0; i < keys.size(); ++i)
        ASSERT_TRUE(store.write(kApp, kPrefsSection, keys[i], values[i])) << keys[i].toStdString();

    for (int i = 0; i < keys.size(); ++i) {
        QString value = QStringLiteral("unset");
        EXPECT_EQ(store.read(kApp, kPrefsSection, keys[i], value), SettingRead::Found) << keys[i].toStdString();
        EXPECT_EQ(value, values[i]) << keys[i].toStdString();
    }

    const auto listed = store.list(kApp, kPrefsSection);
    ASSERT_TRUE(listed.has_value());
    QStringList listedKeys = keysOf(*listed);
    EXPECT_EQ(store.list(kApp, kPrefsSection)->size(), listed->size());
    EXPECT_EQ(keysOf(*store.list(kApp, kPrefsSection)), listedKeys); // a stable order
    for (const SettingPair &p : *listed)
        EXPECT_EQ(p.value, values[keys.indexOf(p.key)]) << p.key.toStdString();
    QStringList expected = keys;
    std::sort(expected.begin(), expected.end());
    std::sort(listedKeys.begin(), listedKeys.end());
    EXPECT_EQ(listedKeys, expected);

    // Nothing of it leaked into groups or other sections.
    QString value;
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("Pay"), value), SettingRead::Absent);
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("KEY"), value), SettingRead::Absent);
    EXPECT_EQ(store.list(kApp, QStringLiteral("Custom Format: Pay"))->size(), 0);
}

TEST(IniSettingsStore, KeepsOneFilePerApplicationInTheConfigFolderAndWritesAtOnce)
{
    const FreshSettingsFile fresh;
    IniSettingsStore store;
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("exportCount"), QStringLiteral("7")));
    ASSERT_TRUE(store.write(kSharedSettingsAppName, kPrefsSection, QStringLiteral("exportCount"), QStringLiteral("9")));

    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/QVN/QVN Test App.ini");
    EXPECT_EQ(settingsFilePath(kApp), file);
    EXPECT_TRUE(readFileBytes(file).contains("exportCount=7")); // on disk before the store is closed
    EXPECT_TRUE(readFileBytes(settingsFilePath(kSharedSettingsAppName)).contains("exportCount=9"));

    ASSERT_TRUE(store.remove(kApp, kPrefsSection, QStringLiteral("exportCount")));
    EXPECT_FALSE(readFileBytes(file).contains("exportCount"));
    EXPECT_TRUE(store.remove(kApp, kPrefsSection, QStringLiteral("never written")));

    QString value;
    EXPECT_EQ(store.read(kSharedSettingsAppName, kPrefsSection, QStringLiteral("exportCount"), value),
              SettingRead::Found);
    EXPECT_EQ(value, QStringLiteral("9"));
}

TEST(IniSettingsStore, TellsAnEmptySectionFromAStoreThatCannotBeRead)
{
    const FreshSettingsFile fresh;
    IniSettingsStore store;
    const auto none = store.list(kApp, kPrefsSection);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty());

    // A folder where the settings file should be: nothing can be read or written.
    ASSERT_TRUE(QDir().mkpath(settingsFilePath(kApp)));
    QString value = QStringLiteral("as it was");
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("k"), value), SettingRead::Failed);
    EXPECT_EQ(value, QStringLiteral("as it was"));
    EXPECT_FALSE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_FALSE(store.list(kApp, kPrefsSection).has_value());
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("k"), value), SettingRead::Failed);
}

TEST(IniSettingsStore, AFailedWriteLeavesTheStoredValueAsItWas)
{
    const FreshSettingsFile fresh;
    if (geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop the superuser";
    IniSettingsStore store;
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("old")));
    const QString folder = QFileInfo(settingsFilePath(kApp)).absolutePath();
    QFile::setPermissions(settingsFilePath(kApp), QFileDevice::ReadOwner);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    EXPECT_FALSE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("new")));
    QString value;
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("k"), value), SettingRead::Found);
    EXPECT_EQ(value, QStringLiteral("old"));

    // Once the disk takes writes again, the failed value does not come back.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(settingsFilePath(kApp), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("k2"), QStringLiteral("v2")));
    EXPECT_TRUE(readFileBytes(settingsFilePath(kApp)).contains("k=old"));
}

TEST(IniSettingsStore, ReadsAFileQSettingsWroteKeepsWhatItDoesNotKnowAndSeesItChangeOnDisk)
{
    const FreshSettingsFile fresh;
    const QString path = settingsFilePath(kApp);
    const QString history = QStringLiteral("10001|006|12/15/2023|Payee 5,10002|007|12/15/2023|Payee \"6\",");
    {
        // The file as an earlier version of the program left it.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(settingsKeyName(kPrefsSection) + QLatin1Char('/') + settingsKeyName(QStringLiteral("a/b")),
                          QStringLiteral(" x, y "));
        settings.setValue(QStringLiteral("Prefs/history"), history);
        settings.setValue(QStringLiteral("Other/kept"), QStringLiteral("other section"));
        settings.setValue(QStringLiteral("top"), QStringLiteral("[General]"));
    }
    IniSettingsStore store;
    QString value;
    ASSERT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("a/b"), value), SettingRead::Found);
    EXPECT_EQ(value, QStringLiteral(" x, y "));
    ASSERT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("history"), value), SettingRead::Found);
    EXPECT_EQ(value, history);

    // A hand-edited value that QSettings reads as a list reads as its text.
    ASSERT_TRUE(writeFileBytes(path, readFileBytes(path) + "\n[Prefs]\nedited=1, 2,3\n"));
    ASSERT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("edited"), value), SettingRead::Found);
    EXPECT_EQ(value, QStringLiteral("1,2,3"));

    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("new"), QStringLiteral("v")));
    {
        QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("Prefs/new")).toString(), QStringLiteral("v"));
        EXPECT_EQ(settings.value(QStringLiteral("Prefs/history")).toString(), history);
        // The list is kept as the text it read as.
        EXPECT_EQ(settings.value(QStringLiteral("Prefs/edited")), QVariant(QStringLiteral("1,2,3")));
        EXPECT_EQ(settings.value(QStringLiteral("Other/kept")).toString(), QStringLiteral("other section"));
        EXPECT_EQ(settings.value(QStringLiteral("top")).toString(), QStringLiteral("[General]"));
        // Another program changes the file: the store reads it again.
        settings.setValue(QStringLiteral("Prefs/new"), QStringLiteral("changed elsewhere"));
    }
    ASSERT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("new"), value), SettingRead::Found);
    EXPECT_EQ(value, QStringLiteral("changed elsewhere"));
    EXPECT_EQ(keysOf(*store.list(kApp, kPrefsSection)),
              (QStringList{QStringLiteral("a/b"), QStringLiteral("edited"), QStringLiteral("history"),
                           QStringLiteral("new")}));

    // A write goes on top of the file as it is on disk then.
    ASSERT_TRUE(writeFileBytes(path, "[Prefs]\nonly=this\n"));
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("second"), QStringLiteral("2")));
    EXPECT_EQ(readFileBytes(path), QByteArray("[Prefs]\nonly=this\nsecond=2\n"));
}

TEST(IniSettingsStore, AWriteTheDiskRefusesLeavesTheStoredValueAsItWas)
{
    // A limit on the size of files written stops the superuser too.
    const FreshSettingsFile fresh;
    IniSettingsStore store;
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("old")));
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("gone"), QStringLiteral("soon")));
    const QByteArray before = readFileBytes(settingsFilePath(kApp));

    struct rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit small = {4096, limit.rlim_max};
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString big(10000, QLatin1Char('x'));
    const bool written = store.writeAll(kApp, kPrefsSection,
                                        {{QStringLiteral("k"), big}, {QStringLiteral("added"), QStringLiteral("v")}});
    const QString error = store.errorText();
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error,
              QStringLiteral("The settings file ") + settingsFilePath(kApp)
                  + QStringLiteral(" could not be written (the disk may be full or the folder read-only)."));
    EXPECT_EQ(readFileBytes(settingsFilePath(kApp)), before);
    QString value;
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("k"), value), SettingRead::Found);
    EXPECT_EQ(value, QStringLiteral("old"));
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("added"), value), SettingRead::Absent);

    // Once the disk takes writes again, the failed values do not come back.
    ASSERT_TRUE(store.remove(kApp, kPrefsSection, QStringLiteral("gone")));
    EXPECT_EQ(readFileBytes(settingsFilePath(kApp)), QByteArray("[Prefs]\nk=old\n"));
}

TEST(IniSettingsStore, RemovesSeveralKeysInOneWriteOrNoneWhenTheDiskRefuses)
{
    const FreshSettingsFile fresh;
    IniSettingsStore store;
    ASSERT_TRUE(store.writeAll(kApp, kPrefsSection,
                               {{QStringLiteral("a"), QStringLiteral("1")},
                                {QStringLiteral("b"), QStringLiteral("2")},
                                {QStringLiteral("c"), QStringLiteral("3")}}));
    ASSERT_TRUE(store.removeAll(kApp, kPrefsSection,
                                {QStringLiteral("a"), QStringLiteral("never written"), QStringLiteral("b")}));
    EXPECT_EQ(readFileBytes(settingsFilePath(kApp)), QByteArray("[Prefs]\nc=3\n"));

    // Even the shortest file cannot be written: nothing is removed.
    struct rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit tiny = {4, limit.rlim_max};
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool removed = store.removeAll(kApp, kPrefsSection, {QStringLiteral("c")});
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(removed);
    EXPECT_EQ(readFileBytes(settingsFilePath(kApp)), QByteArray("[Prefs]\nc=3\n"));
    QString value;
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("c"), value), SettingRead::Found);
    EXPECT_EQ(value, QStringLiteral("3"));
}

// ---- Values kept in files of their own ----

namespace {

// The rule of these tests: keys ending in "history" are kept apart; two
// texts of one are merged by joining them.
bool keptApartInTests(const QString &section, const QString &key)
{
    return section == kPrefsSection && key.endsWith(QLatin1String("history"));
}
QString joinedInTests(const QString &fromSettingsFile, const QString &fromOwnFile)
{
    return fromSettingsFile + fromOwnFile;
}

// Sets the rule for the life of the object, with no settings file of kApp
// and no files kept apart.
class ApartRule : public FreshSettingsFile {
public:
    ApartRule()
    {
        clearApart();
        setApartValues({keptApartInTests, joinedInTests});
    }
    ~ApartRule()
    {
        setApartValues({});
        clearApart();
    }

private:
    static void clearApart()
    {
        const QFileInfo sectionFolder(
            QFileInfo(apartValuePath(kApp, kPrefsSection, QStringLiteral("x"))).absolutePath());
        QDir(sectionFolder.absolutePath()).removeRecursively();
    }
};

QString storedText(IniSettingsStore &store, const QString &key)
{
    QString value;
    switch (store.read(kApp, kPrefsSection, key, value)) {
    case SettingRead::Found:
        return value;
    case SettingRead::Absent:
        return QStringLiteral("<absent>");
    case SettingRead::Failed:
        break;
    }
    return QStringLiteral("<failed>");
}

} // namespace

TEST(IniSettingsStore, KeepsTheValuesOfTheRuleInFilesOfTheirOwnThroughTheSameCalls)
{
    const ApartRule rule;
    IniSettingsStore store;
    const QString key = QStringLiteral("Pay/roll \u00E9 history");
    const QString history = QStringLiteral("1001|004|01/05/2024|Acme \u20AC,998|003|12/28/2023|Bob\nSmith,");
    ASSERT_TRUE(store.writeAll(kApp, kPrefsSection,
                               {{key, history},
                                {QStringLiteral("batchNum"), QStringLiteral("7")},
                                {QStringLiteral("Main history"), QString()}}));

    // The settings file holds the setting only; each history its own file.
    EXPECT_EQ(readFileBytes(settingsFilePath(kApp)), QByteArray("[Prefs]\nbatchNum=7\n"));
    const QString file = apartValuePath(kApp, kPrefsSection, key);
    EXPECT_EQ(QFileInfo(file).dir(), QFileInfo(apartValuePath(kApp, kPrefsSection, "Main history")).dir());
    EXPECT_TRUE(QFileInfo(file).absolutePath().startsWith(QFileInfo(settingsFilePath(kApp)).absolutePath()));
    EXPECT_TRUE(readFileBytes(file).endsWith(history.toUtf8()));
    EXPECT_EQ(storedText(store, key), history);
    EXPECT_EQ(storedText(store, QStringLiteral("Main history")), QString());
    EXPECT_EQ(storedText(store, QStringLiteral("Other history")), QStringLiteral("<absent>"));

    // Listed among the settings in the order of the names in the file.
    const auto listed = store.list(kApp, kPrefsSection);
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(*listed,
              (QList<SettingPair>{{QStringLiteral("Main history"), QString()},
                                  {key, history},
                                  {QStringLiteral("batchNum"), QStringLiteral("7")}}));
    const auto some = store.listWhere(kApp, kPrefsSection, [](const QString &k) { return k == "batchNum"; });
    EXPECT_EQ(some->size(), 1);

    // A long key has a file of its own too; removing a key removes its file.
    const QString longKey = QString(300, QChar(0x00E9)) + QStringLiteral("history");
    ASSERT_TRUE(store.write(kApp, kPrefsSection, longKey, QStringLiteral("x,")));
    EXPECT_EQ(storedText(store, longKey), QStringLiteral("x,"));
    ASSERT_TRUE(store.removeAll(kApp, kPrefsSection, {key, longKey}));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(storedText(store, key), QStringLiteral("<absent>"));
    EXPECT_EQ(store.list(kApp, kPrefsSection)->size(), 2);

    // A file cut short (by anything but the store) reads as a failure, never
    // as a shorter history.
    ASSERT_TRUE(store.write(kApp, kPrefsSection, key, history));
    const QByteArray whole = readFileBytes(file);
    ASSERT_TRUE(writeFileBytes(file, whole.chopped(3)));
    EXPECT_EQ(storedText(store, key), QStringLiteral("<failed>"));
    EXPECT_FALSE(store.list(kApp, kPrefsSection).has_value());
    EXPECT_TRUE(store.errorText().contains(file)) << store.errorText().toStdString();
    ASSERT_TRUE(writeFileBytes(file, QByteArray()));
    EXPECT_EQ(storedText(store, key), QStringLiteral("<failed>"));
}

TEST(IniSettingsStore, MovesAValueOfTheRuleFoundInTheSettingsFileToItsOwnFileOnce)
{
    const ApartRule rule;
    const QString path = settingsFilePath(kApp);
    const QByteArray earlier = "[Prefs]\nMain%20history=\"1,2,\"\nbatchNum=7\nOld%20history=\"9,\"\n";
    const QString oldFile = apartValuePath(kApp, kPrefsSection, QStringLiteral("Old history"));
    {
        // A move that fails (the folder of the files cannot be made) leaves
        // both as they were; reads give the values all the same.
        ASSERT_TRUE(writeFileBytes(path, earlier));
        const QString folder = QFileInfo(QFileInfo(oldFile).absolutePath()).absolutePath();
        ASSERT_TRUE(writeFileBytes(folder, "in the way"));
        IniSettingsStore store;
        EXPECT_EQ(storedText(store, QStringLiteral("Main history")), QStringLiteral("1,2,"));
        EXPECT_EQ(readFileBytes(path), earlier);
        EXPECT_EQ(store.list(kApp, kPrefsSection)->size(), 3);
        QFile::remove(folder);
    }
    // An own file already there (an earlier build wrote to the settings file
    // after a move): merged, nothing lost.
    forgetSettingsFiles();
    IniSettingsStore store;
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("Old history"), QStringLiteral("8,")));
    // (That commit moved the other history, the settings file being as the
    // failed move left it.)
    EXPECT_EQ(storedText(store, QStringLiteral("Main history")), QStringLiteral("1,2,"));
    ASSERT_TRUE(QFile::remove(apartValuePath(kApp, kPrefsSection, QStringLiteral("Main history"))));
    ASSERT_TRUE(writeFileBytes(path, earlier));
    EXPECT_EQ(storedText(store, QStringLiteral("batchNum")), QStringLiteral("7"));
    EXPECT_EQ(readFileBytes(path), QByteArray("[Prefs]\nbatchNum=7\n"));
    EXPECT_EQ(storedText(store, QStringLiteral("Main history")), QStringLiteral("1,2,"));
    EXPECT_EQ(storedText(store, QStringLiteral("Old history")), QStringLiteral("9,8,"));
}

TEST(IniSettingsStore, ALockThatCannotBeTakenEndsACommitWithAWriteFailureWithinTheWait)
{
    const FreshSettingsFile fresh;
    IniSettingsStore store;
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("old")));
    const QString lock = settingsFilePath(kApp) + QStringLiteral(".lock");
    ASSERT_TRUE(QDir().mkpath(lock));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("new")));
    EXPECT_LT(timer.elapsed(), kSettingsLockWaitMs + 2000);
    EXPECT_TRUE(store.errorText().contains(lock)) << store.errorText().toStdString();
    EXPECT_EQ(storedText(store, QStringLiteral("k")), QStringLiteral("old"));
    QDir(lock).removeRecursively();
    EXPECT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("new")));
}

// Another program rewrites the settings file and a history file in place
// (truncate, then write) while the store reads and commits: no crash, and
// a read gives the value or a failure, never part of a file.
TEST(IniSettingsStore, FilesRewrittenInPlaceMeanwhileNeverCrashTheStoreNorReadAsPartOfThemselves)
{
    const ApartRule rule;
    IniSettingsStore store;
    const QString historyA = QStringLiteral("1001|004|01/05/2024|Acme,").repeated(2000);
    const QString historyB = QStringLiteral("2002|005|01/06/2024|Bolt,").repeated(2000);
    const QString value = QStringLiteral("kept value ").repeated(300);
    ASSERT_TRUE(store.writeAll(kApp, kPrefsSection,
                               {{QStringLiteral("k"), value}, {QStringLiteral("Main history"), historyA}}));
    const QString settings = settingsFilePath(kApp);
    const QString history = apartValuePath(kApp, kPrefsSection, QStringLiteral("Main history"));
    const QByteArray settingsBytes = readFileBytes(settings);
    const QByteArray historyBytes = readFileBytes(history);
    ASSERT_FALSE(settingsBytes.isEmpty() || historyBytes.isEmpty()) << settingsBytes.size();

    std::atomic<bool> done = false;
    std::thread rewriter([&] {
        const auto rewrite = [](const QString &path, const QByteArray &bytes) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
            if (fd < 0)
                return;
            if (::ftruncate(fd, 0) == 0) {
                const qsizetype half = bytes.size() / 2;
                (void)!::write(fd, bytes.constData(), size_t(half));
                (void)!::write(fd, bytes.constData() + half, size_t(bytes.size() - half));
            }
            ::close(fd);
        };
        while (!done) {
            rewrite(settings, settingsBytes);
            rewrite(history, historyBytes);
        }
    });
    int reads = 0;
    for (int round = 0; round < 150; ++round) {
        const QString k = storedText(store, QStringLiteral("k"));
        EXPECT_TRUE(k == value || k == QLatin1String("<failed>")) << k.left(40).toStdString();
        const QString h = storedText(store, QStringLiteral("Main history"));
        EXPECT_TRUE(h == historyA || h == historyB || h == QLatin1String("<failed>")) << h.left(40).toStdString();
        reads += k == value;
        store.writeAll(kApp, kPrefsSection,
                       {{QStringLiteral("round"), QString::number(round)},
                        {QStringLiteral("Main history"), round % 2 ? historyA : historyB}});
    }
    done = true;
    rewriter.join();
    EXPECT_GT(reads, 0);
}
