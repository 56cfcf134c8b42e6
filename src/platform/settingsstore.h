#pragma once
// The per-user settings store: text values addressed by application name,
// section and key. The program keeps one INI file per application name in the
// user's config folder (XDG_CONFIG_HOME when set); tests point that variable at
// a folder of their own, or install a store of their own.
//
// Any key text is kept as it is: "/", "\\", "%", blanks and accented letters
// are escaped in the file and never read as groups. Keys are case-sensitive.
// Every change is on disk when the call returns.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QLockFile;

// The section of every setting of the program.
inline const QString kPrefsSection = QStringLiteral("Prefs");
// The application name shared by the maker's programs (the day of the last
// builds-list download lives there).
inline const QString kSharedSettingsAppName = QStringLiteral("QVN Shared");

struct SettingPair {
    QString key;
    QString value;
};

inline bool operator==(const SettingPair &a, const SettingPair &b)
{
    return a.key == b.key && a.value == b.value;
}

enum class SettingRead {
    Found,  // the key exists; value holds its text
    Absent, // no such key
    Failed, // the store could not be read
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Reads one value; value is set only when the key is found. Never writes.
    virtual SettingRead read(const QString &appName, const QString &section, const QString &key, QString &value) = 0;
    // Every key of a section with its value, in the store's (stable) order; an
    // empty list when the section holds no key; no list only when the store
    // cannot be read.
    virtual std::optional<QList<SettingPair>> list(const QString &appName, const QString &section) = 0;
    // Writes the pairs and removes the keys in one commit, under the store's
    // lock (see SettingsLock); a value stored as it is already is not written
    // again, an absent key is no error. False when the store reported an
    // error; the stored values are then as they were.
    virtual bool change(const QString &appName, const QString &section, const QList<SettingPair> &writes,
                        const QStringList &removals)
        = 0;
    // Why the last failed call failed, in words for the user.
    virtual QString errorText() const = 0;

    bool write(const QString &appName, const QString &section, const QString &key, const QString &value)
    {
        return change(appName, section, {SettingPair{key, value}}, {});
    }
    bool writeAll(const QString &appName, const QString &section, const QList<SettingPair> &pairs)
    {
        return change(appName, section, pairs, {});
    }
    bool remove(const QString &appName, const QString &section, const QString &key)
    {
        return change(appName, section, {}, {key});
    }
    bool removeAll(const QString &appName, const QString &section, const QStringList &keys)
    {
        return change(appName, section, {}, keys);
    }
};

// The store on INI files, written and read as QSettings (IniFormat) writes
// and reads them (src/platform/inifile.h). A file is read whole into memory
// (never mapped, so that another program rewriting it cannot harm this one)
// and again only when its identity changed on disk; a file that changes
// while it is read, or anything but a regular file at its path, is a read
// failure. Every commit replaces the file whole by a rename under the lock.
// For the main thread only.
class IniSettingsStore : public SettingsStore {
public:
    SettingRead read(const QString &appName, const QString &section, const QString &key, QString &value) override;
    std::optional<QList<SettingPair>> list(const QString &appName, const QString &section) override;
    bool change(const QString &appName, const QString &section, const QList<SettingPair> &writes,
                const QStringList &removals) override;
    QString errorText() const override { return m_error; }

private:
    QString m_error;
};

// How long taking the lock waits before it fails.
inline constexpr int kSettingsLockWaitMs = 5000;

// The lock of the settings of one application name, held while the object
// lives: the lock file QSettings uses beside the settings file. A commit made
// while this process holds it takes it no more, so that a caller can read,
// work out and write several files as one step no other writer comes
// between. Taking it waits kSettingsLockWaitMs at most.
class SettingsLock {
public:
    explicit SettingsLock(const QString &appName);
    ~SettingsLock();
    SettingsLock(const SettingsLock &) = delete;
    SettingsLock &operator=(const SettingsLock &) = delete;

    bool isHeld() const { return m_held; }
    // Why it could not be taken, in words for the user.
    QString errorText() const { return m_error; }
    // Whether this process holds the lock of appName now.
    static bool isHeldHere(const QString &appName);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
    QString m_error;
};

// The name under which the file keeps a key (or a section), and the key of
// such a name: "%", "/" and "\\" are percent-encoded, and the empty key is a
// lone "%". Every key has a name of its own, which QSettings never reads as
// a group; settingsKeyOfName(settingsKeyName(key)) is key.
QString settingsKeyName(const QString &key);
QString settingsKeyOfName(const QString &name);

// The file that holds the settings of one application name.
QString settingsFilePath(const QString &appName);

// Drops the contents of every settings file kept in memory: each file is read
// again at its next use. For tests, which start each from a config folder of
// their own.
void forgetSettingsFiles();

// The installed store; the INI store until another one is installed.
SettingsStore &settingsStore();
// Installs a store (nullptr restores the INI store). The caller keeps ownership.
void setSettingsStore(SettingsStore *store);
