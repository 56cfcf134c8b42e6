/*
 * Tests IniSettingsStore, which keeps each application's settings as one INI file in the config
 * folder, at the path settingsFilePath gives. The store reads, writes, removes and lists keys of a
 * section, and errorText describes the last failure. Each test is wrapped in FreshSettingsFile, so
 * the file of kApp is absent at its start and at its end. Failures are forced from outside the
 * store: a folder or pipe in the file's place, permission bits, a file size limit with SIGXFSZ
 * ignored, a lock held elsewhere, or setFileFaults, which makes one file step fail with a chosen
 * errno. The checks then compare the bytes on disk, what the store reads back, and the wording of
 * errorText.
 */
#include "platform/settingsstore.h"
#include "platform/wholefile.h"
#include "lockheldelsewhere.h"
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
#include <functional>
#include <thread>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The blanks stay in the file name, as the path checked in
// KeepsOneFilePerApplicationInTheConfigFolderAndWritesAtOnce shows.
const QString kApp = QStringLiteral("QVN Test App");

// Keeps the order list gave, so two results can be compared for order as well as content.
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
        // A test may leave a folder or a file in the settings file's place; removeRecursively
        // takes a folder and remove a file, and where one kind stands the other call has nothing
        // to remove.
        const QString path = settingsFilePath(kApp);
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
};

} // namespace

TEST(IniSettingsStore, AnyKeyAndValueTextRoundTripsAndListsExactlyTheWrittenKeys)
{
    const FreshSettingsFile fresh;
    // The keys clash with QSettings and INI syntax. They include slashes and backslashes QSettings
    // takes as group separators, percent signs it uses in its escapes, and blanks at the ends.
    // There are also =;#[] characters, non-ASCII text, the General group name, two keys that
    // differ only by case, and the empty key.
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
    // The values hold line breaks, quotes, blanks at the ends, a @Variant( prefix, commas
    // QSettings can read as a list, and a character outside the Basic Multilingual Plane.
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

    // list is called three times: the size and order must match between calls, and the sorted keys
    // must equal the sorted written keys, so nothing is dropped or added.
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
    // "Pay" is the part of the first key before its slash and "KEY" differs from Key and key only
    // by case; neither may be found.
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("Pay"), value), SettingRead::Absent);
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("KEY"), value), SettingRead::Absent);
    // The slash in a key did not make a group: a section named after the part before it lists
    // nothing.
    EXPECT_EQ(store.list(kApp, QStringLiteral("Custom Format: Pay"))->size(), 0);
}

TEST(IniSettingsStore, KeepsOneFilePerApplicationInTheConfigFolderAndWritesAtOnce)
{
    const FreshSettingsFile fresh;
    IniSettingsStore store;
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("exportCount"), QStringLiteral("7")));
    ASSERT_TRUE(store.write(kSharedSettingsAppName, kPrefsSection, QStringLiteral("exportCount"), QStringLiteral("9")));

    // The file sits in a QVN folder under XDG_CONFIG_HOME and is named after the application,
    // blanks included, with .ini added.
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/QVN/QVN Test App.ini");
    EXPECT_EQ(settingsFilePath(kApp), file);
    // The bytes are read from disk while the store is still alive, so write does not hold changes
    // back.
    EXPECT_TRUE(readFileBytes(file).contains("exportCount=7")); // on disk before the store is closed
    EXPECT_TRUE(readFileBytes(settingsFilePath(kSharedSettingsAppName)).contains("exportCount=9"));

    ASSERT_TRUE(store.remove(kApp, kPrefsSection, QStringLiteral("exportCount")));
    EXPECT_FALSE(readFileBytes(file).contains("exportCount"));
    // Removing a key that was never written still counts as success.
    EXPECT_TRUE(store.remove(kApp, kPrefsSection, QStringLiteral("never written")));

    QString value;
    // Removing the key from kApp's file left the shared application's file and its value as they
    // were.
    EXPECT_EQ(store.read(kSharedSettingsAppName, kPrefsSection, QStringLiteral("exportCount"), value),
              SettingRead::Found);
    EXPECT_EQ(value, QStringLiteral("9"));
}

TEST(IniSettingsStore, TellsAnEmptySectionFromAStoreThatCannotBeRead)
{
    const FreshSettingsFile fresh;
    IniSettingsStore store;
    // With no file at all, list gives an empty list, not nullopt; nullopt is kept for a store that
    // cannot be read.
    const auto none = store.list(kApp, kPrefsSection);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty());

    // A folder where the settings file should be: nothing can be read or written.
    ASSERT_TRUE(QDir().mkpath(settingsFilePath(kApp)));
    QString value = QStringLiteral("as it was");
    // A folder in the file's place gives Failed, unlike a missing file, which reads as empty;
    // value keeps the text it held.
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("k"), value), SettingRead::Failed);
    EXPECT_EQ(value, QStringLiteral("as it was"));
    EXPECT_FALSE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_FALSE(store.list(kApp, kPrefsSection).has_value());
    // The refused write did not change what the store reads: it still fails rather than finding
    // "v".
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
    // The file becomes read-only for its owner, and its folder can be listed and entered but not
    // written, so neither can the file be rewritten nor a new file be made beside it.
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
    // The later write starts from the file on disk, which still holds k=old, so the refused "new"
    // was not kept anywhere to be written later.
    EXPECT_TRUE(readFileBytes(settingsFilePath(kApp)).contains("k=old"));
}

TEST(IniSettingsStore, ReadsAFileQSettingsWroteKeepsWhatItDoesNotKnowAndSeesItChangeOnDisk)
{
    const FreshSettingsFile fresh;
    const QString path = settingsFilePath(kApp);
    // One value with commas, quotes and pipes, which must survive QSettings and the store
    // unchanged.
    const QString history = QStringLiteral("10001|006|12/15/2023|Payee 5,10002|007|12/15/2023|Payee \"6\",");
    {
        // The file as an earlier version of the program left it.
        QSettings settings(path, QSettings::IniFormat);
        // The section and key go in under the names settingsKeyName gives them, so "a/b" stays one
        // key and not a group; history and the other entries use plain names.
        settings.setValue(settingsKeyName(kPrefsSection) + QLatin1Char('/') + settingsKeyName(QStringLiteral("a/b")),
                          QStringLiteral(" x, y "));
        settings.setValue(QStringLiteral("Prefs/history"), history);
        settings.setValue(QStringLiteral("Other/kept"), QStringLiteral("other section"));
        // A value that looks like a section header must stay a value.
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

    // This write replaces the whole file; the QSettings reads below check that history, the other
    // section and the top-level key survive it.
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
    // The store read the file again after QSettings changed it, instead of answering from what it
    // read before.
    ASSERT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("new"), value), SettingRead::Found);
    EXPECT_EQ(value, QStringLiteral("changed elsewhere"));
    // The keys come in the order a/b, edited, history, new, whatever order they were written in.
    EXPECT_EQ(keysOf(*store.list(kApp, kPrefsSection)),
              (QStringList{QStringLiteral("a/b"), QStringLiteral("edited"), QStringLiteral("history"),
                           QStringLiteral("new")}));

    // A write goes on top of the file as it is on disk then.
    ASSERT_TRUE(writeFileBytes(path, "[Prefs]\nonly=this\n"));
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("second"), QStringLiteral("2")));
    // The result is the file just put on disk plus second=2: keys the store saw earlier but that
    // are gone from disk do not come back.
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
    // The limit is 4096 bytes and the write below carries a 10000-character value, so writing the
    // file must fail. SIGXFSZ is ignored, so passing the limit gives an error instead of ending
    // the process. The old limit and handler are restored before any EXPECT runs.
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
    // A size limit reads as "no room", in the same words as a full disk.
    EXPECT_EQ(error,
              QStringLiteral("The settings file ") + settingsFilePath(kApp)
                  + QStringLiteral(" cannot be written: there is no room for it (the disk is full, or a size limit or "
                                   "quota is reached)."));
    // writeAll is all or nothing: neither the large k nor added reached the file or the store.
    EXPECT_EQ(readFileBytes(settingsFilePath(kApp)), before);
    QString value;
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("k"), value), SettingRead::Found);
    EXPECT_EQ(value, QStringLiteral("old"));
    EXPECT_EQ(store.read(kApp, kPrefsSection, QStringLiteral("added"), value), SettingRead::Absent);

    // Once the disk takes writes again, the failed values do not come back.
    ASSERT_TRUE(store.remove(kApp, kPrefsSection, QStringLiteral("gone")));
    // Only k=old is left: the removal is written on top of the file as it was before the refused
    // writeAll.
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
    // One of the three keys was never written; the call still succeeds and removes the other two
    // in one write.
    ASSERT_TRUE(store.removeAll(kApp, kPrefsSection,
                                {QStringLiteral("a"), QStringLiteral("never written"), QStringLiteral("b")}));
    EXPECT_EQ(readFileBytes(settingsFilePath(kApp)), QByteArray("[Prefs]\nc=3\n"));

    // Even the shortest file cannot be written: nothing is removed.
    struct rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // "[Prefs]\n" alone is 8 bytes, past the 4-byte limit, so no file the store could write fits.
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

namespace {

// Folds the three outcomes of read into one text, with <absent> and <failed> as markers, so a
// single EXPECT_EQ shows which one happened.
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

TEST(IniSettingsStore, ALockHeldElsewhereEndsACommitWithinOneWaitAndNeverAReadNorAList)
{
    const FreshSettingsFile fresh;
    IniSettingsStore store;
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("old")));
    const QByteArray before = readFileBytes(settingsFilePath(kApp));
    forgetSettingsFiles();
    const LockHeldElsewhere other(kApp);
    ASSERT_TRUE(other.isHeld());

    QElapsedTimer timer;
    timer.start();
    // While the lock is held elsewhere, read and list answer within a second and do not wait for
    // it.
    EXPECT_EQ(storedText(store, QStringLiteral("k")), QStringLiteral("old"));
    EXPECT_TRUE(store.list(kApp, kPrefsSection).has_value());
    EXPECT_LT(timer.elapsed(), 1000);

    timer.restart();
    EXPECT_FALSE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("new")));
    // A write waits about the whole lock wait, not less than kSettingsLockWaitMs minus 100 ms and
    // under it plus two seconds, and then fails.
    EXPECT_GE(timer.elapsed(), kSettingsLockWaitMs - 100);
    EXPECT_LT(timer.elapsed(), kSettingsLockWaitMs + 2000);
    // The lock is a file of its own: the settings path with ".lock" added, and the message names
    // both paths.
    const QString lock = settingsFilePath(kApp) + QStringLiteral(".lock");
    EXPECT_EQ(store.errorText(),
              QStringLiteral("The settings file ") + settingsFilePath(kApp)
                  + QStringLiteral(" is locked: its lock file ") + lock + QStringLiteral(" could not be taken."));
    EXPECT_EQ(readFileBytes(settingsFilePath(kApp)), before);
}

TEST(IniSettingsStore, ACommitInsideAHeldLockTakesItNoMore)
{
    const FreshSettingsFile fresh;
    IniSettingsStore store;
    // lock is held for the whole test. An inner lock of the same application taken inside it
    // reports held as well. The writes under the outer lock finish within a second instead of
    // waiting for it.
    const SettingsLock lock(kApp);
    ASSERT_TRUE(lock.isHeld());
    {
        const SettingsLock inner(kApp);
        EXPECT_TRUE(inner.isHeld());
    }
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("a"), QStringLiteral("1")));
    EXPECT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("b"), QStringLiteral("2")));
    EXPECT_LT(timer.elapsed(), 1000);
    // Both writes reached the disk while the lock was held, each on top of the one before.
    EXPECT_EQ(readFileBytes(settingsFilePath(kApp)), QByteArray("[Prefs]\na=1\nb=2\n"));
}

// What stands in place of the settings file: a message naming the file at
// once, or for bytes of a file the store's reading of them; never a wait.
TEST(IniSettingsStore, WhatStandsInPlaceOfTheFileIsReadAtOnceOrNamedInTheFailure)
{
    const FreshSettingsFile fresh;
    const QString path = settingsFilePath(kApp);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    // 4096 bytes filled by a formula of the index; they only have to be something other than
    // settings text.
    QByteArray noise(4096, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 256);
    const struct {
        const char *name;
        std::function<void()> make;
        const char *expected; // the failure's words after the path, or null: read as a store
    } cases[] = {
        {"a folder", [&] { QDir().mkpath(path); },
         " cannot be used: it is not a file (a folder or another kind of file stands in its place)."},
        {"a pipe", [&] { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
         " cannot be used: it is not a file (a folder or another kind of file stands in its place)."},
        {"a file that cannot be read",
         [&] {
             writeFileBytes(path, "[Prefs]\nk=v\n");
             // The file becomes write-only for its owner. Permission bits do not stop root, so for
             // root alone setFileFaults makes the read step fail with EACCES, and both cases end
             // in the same message.
             QFile::setPermissions(path, QFileDevice::WriteOwner);
             setFileFaults([&](const QString &at, FileStep step) {
                 return at == path && step == FileStep::Read && geteuid() == 0 ? EACCES : 0;
             });
         },
         " cannot be read: Permission denied."},
        {"4 KB of noise", [&] { writeFileBytes(path, noise); }, nullptr},
        {"an empty file", [&] { writeFileBytes(path, QByteArray()); }, nullptr},
        {"a file without a final line break", [&] { writeFileBytes(path, "[Prefs]\nk=v"); }, nullptr},
    };
    // Each case starts from forgotten files and a new store, and must answer both list and read
    // within half a second.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        forgetSettingsFiles();
        c.make();
        IniSettingsStore store;
        QElapsedTimer timer;
        timer.start();
        const std::optional<QList<SettingPair>> listed = store.list(kApp, kPrefsSection);
        QString value;
        const SettingRead read = store.read(kApp, kPrefsSection, QStringLiteral("k"), value);
        EXPECT_LT(timer.elapsed(), 500);
        // With expected text, list and read both fail and errorText names the file. Without it,
        // noise, an empty file or a last line with no line break still read as a store, with k
        // found or absent.
        if (c.expected) {
            EXPECT_FALSE(listed.has_value());
            EXPECT_EQ(read, SettingRead::Failed);
            EXPECT_EQ(store.errorText(), QStringLiteral("The settings file ") + path + QLatin1String(c.expected));
        } else {
            EXPECT_TRUE(listed.has_value());
            EXPECT_NE(read, SettingRead::Failed);
        }
        // Cleanup for the next case: setFileFaults(nullptr) ends the injected failures, and the
        // owner may read and write again so the file can be removed. Then whichever of folder or
        // file stands there is removed.
        setFileFaults(nullptr);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
}

TEST(IniSettingsStore, EachWriteFailureNamesItsCauseAndTheFile)
{
    const FreshSettingsFile fresh;
    IniSettingsStore store;
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("old")));
    const QString path = settingsFilePath(kApp);
    const QByteArray before = readFileBytes(path);
    // Each case makes one step of a write fail with one errno: open, write, sync or rename. EROFS
    // and EACCES both read as read-only and ENOSPC as no room; other errors give the system's text
    // for the errno.
    const struct {
        const char *name;
        FileStep step;
        int error;
        const char *expected;
    } cases[] = {
        {"read-only folder", FileStep::Open, EROFS,
         " cannot be written: the file or its folder is read-only (Read-only file system)."},
        {"permission", FileStep::Open, EACCES,
         " cannot be written: the file or its folder is read-only (Permission denied)."},
        {"full disk", FileStep::Write, ENOSPC,
         " cannot be written: there is no room for it (the disk is full, or a size limit or quota is reached)."},
        {"sync", FileStep::Sync, EIO, " cannot be written: Input/output error."},
        {"rename", FileStep::Rename, EXDEV, " cannot be written: Invalid cross-device link."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Only the settings path at the chosen step fails; other paths and steps act normally.
        setFileFaults([&](const QString &at, FileStep step) { return at == path && step == c.step ? c.error : 0; });
        EXPECT_FALSE(store.write(kApp, kPrefsSection, QStringLiteral("k"), QStringLiteral("new")));
        // The injected failures stop before the checks, so reading the file and the store below is
        // not refused as well.
        setFileFaults(nullptr);
        EXPECT_EQ(store.errorText(), QStringLiteral("The settings file ") + path + QLatin1String(c.expected));
        EXPECT_EQ(readFileBytes(path), before);
        EXPECT_EQ(storedText(store, QStringLiteral("k")), QStringLiteral("old"));
        // No temporary file is left beside it.
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(path).fileName()});
    }
}

// Another copy of the program replaces the settings file again and again
// while this one reads it: every read gives the old file or the new one,
// whole, at once; never a part, a failure or a wait.
TEST(IniSettingsStore, AFileReplacedMeanwhileReadsAsTheOldOrTheNewOne)
{
    const FreshSettingsFile fresh;
    IniSettingsStore store;
    // 3000 and 4000 repeats of an 8-character text give values of 24000 and 32000 characters, so a
    // read of a partly replaced file would match neither.
    const QString valueA = QStringLiteral("value A ").repeated(3000);
    const QString valueB = QStringLiteral("value B ").repeated(4000);
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("k"), valueA));
    const QString settings = settingsFilePath(kApp);
    const QByteArray bytesA = readFileBytes(settings);
    ASSERT_TRUE(store.write(kApp, kPrefsSection, QStringLiteral("k"), valueB));
    const QByteArray bytesB = readFileBytes(settings);

    std::atomic<bool> done = false;
    // Until done is set, the thread puts the two whole files in place in turn with writeWholeFile,
    // starting with B.
    std::thread other([&] {
        FileFailure failure;
        for (int round = 0; !done; ++round)
            writeWholeFile(settings, round % 2 ? bytesA : bytesB, failure);
    });
    QElapsedTimer timer;
    timer.start();
    // In each of 300 rounds forgetSettingsFiles is called before the read, and the read must find
    // A or B whole.
    for (int round = 0; round < 300; ++round) {
        forgetSettingsFiles();
        const QString k = storedText(store, QStringLiteral("k"));
        EXPECT_TRUE(k == valueA || k == valueB) << k.left(40).toStdString();
    }
    // done ends the writer's loop, and join waits for the thread to finish before the timer is
    // checked.
    done = true;
    other.join();
    // 300 reads against a busy writer within ten seconds: no read waits for the writer.
    EXPECT_LT(timer.elapsed(), 10000);
}
