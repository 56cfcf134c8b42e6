#pragma once
// The per-user settings store: text values addressed by application name,
// section and key. The program keeps one INI file per application name in the
// user's config folder (XDG_CONFIG_HOME when set); tests point that variable at
// a folder of their own, or install a store of their own.
//
// Any key text is kept as it is: "/", "\\", "%", blanks and accented letters
// are escaped in the file and never read as groups. Keys are case-sensitive.
// Every write and delete is on disk when the call returns.
//
// Some values are data rather than settings (an account's export history):
// keys that the rule set by setApartValues names are kept in files of their
// own beside the settings file, read and written through the same calls.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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

    // Reads one value; value is set only when the key is found.
    virtual SettingRead read(const QString &appName, const QString &section, const QString &key, QString &value) = 0;
    // Writes one value (replacing an existing one). False when the store
    // reported an error; the stored value is then as it was.
    virtual bool write(const QString &appName, const QString &section, const QString &key, const QString &value) = 0;
    // Deletes one key; deleting an absent key is no error. False on a store error.
    virtual bool remove(const QString &appName, const QString &section, const QString &key) = 0;
    // Deletes every key in one commit; absent keys are no error. False on a
    // store error; the stored values are then as they were. (This fallback
    // deletes one by one.)
    virtual bool removeAll(const QString &appName, const QString &section, const QStringList &keys);
    // Every key of a section with its value, in the store's (stable) order; an
    // empty list when the section holds no key; no list only when the store
    // cannot be read.
    virtual std::optional<QList<SettingPair>> list(const QString &appName, const QString &section) = 0;
    // The pairs of list() whose key wanted accepts, in the same order; the
    // values of the others are not read. (This fallback reads them all.)
    virtual std::optional<QList<SettingPair>> listWhere(const QString &appName, const QString &section,
                                                        const std::function<bool(const QString &key)> &wanted);
    // Writes every pair in one commit; a value already stored as it is is
    // not written again. False when the store reported an error; the stored
    // values are then as they were. (This fallback writes one by one.)
    virtual bool writeAll(const QString &appName, const QString &section, const QList<SettingPair> &pairs);
    // What update's merge is given: the stored text of each of its keys that
    // is found (an absent key is not in it). It gives the pairs to write, or
    // no pairs to write nothing and fail the update.
    using Merge = std::function<std::optional<QList<SettingPair>>(const QHash<QString, QString> &stored)>;
    // Reads keys and writes the pairs merge makes of them in one commit, under
    // the store's lock: merge sees the values as they are stored then, and no
    // other writer's commit comes between the read and the write. False when
    // the store could not be read or written, or merge failed; the stored
    // values are then as they were. (This fallback reads, then writes.)
    virtual bool update(const QString &appName, const QString &section, const QStringList &keys, const Merge &merge);
    // Why the last failed call failed, in words for the user.
    virtual QString errorText() const;
};

// The store on INI files, written and read as QSettings (IniFormat) writes
// and reads them (src/platform/inifile.h). Each file is read whole into
// memory (never mapped, so that another program rewriting it cannot harm
// this one) and read again only when it changed on disk. A file caught while
// another program rewrites it in place reads as a failure, never as part of
// a file. A commit replaces every file it changes whole, under the lock file
// QSettings uses; waiting for that lock ends after kSettingsLockWaitMs with
// a write failure. For the main thread only.
class IniSettingsStore : public SettingsStore {
public:
    SettingRead read(const QString &appName, const QString &section, const QString &key, QString &value) override;
    bool write(const QString &appName, const QString &section, const QString &key, const QString &value) override;
    bool remove(const QString &appName, const QString &section, const QString &key) override;
    bool removeAll(const QString &appName, const QString &section, const QStringList &keys) override;
    std::optional<QList<SettingPair>> list(const QString &appName, const QString &section) override;
    std::optional<QList<SettingPair>> listWhere(const QString &appName, const QString &section,
                                                const std::function<bool(const QString &key)> &wanted) override;
    bool writeAll(const QString &appName, const QString &section, const QList<SettingPair> &pairs) override;
    bool update(const QString &appName, const QString &section, const QStringList &keys, const Merge &merge) override;
    QString errorText() const override { return m_error; }

private:
    // Keeps why the store of appName could not be read or written.
    void noteFailure(const QString &appName, bool writing);

    QString m_error;
};

// How long a commit waits for the lock file before it fails.
inline constexpr int kSettingsLockWaitMs = 5000;

// Values kept in files of their own. keptApart tells which keys of a section
// (none while it is null); merge joins the value of such a key found in the
// settings file (written there by an earlier build) with the one in its own
// file, losing neither. Such a value found in the settings file moves to its
// file at the first read, once; a move that fails leaves both files as they
// were, and reads give the merged value all the same.
struct ApartValues {
    bool (*keptApart)(const QString &section, const QString &key) = nullptr;
    QString (*merge)(const QString &fromSettingsFile, const QString &fromOwnFile) = nullptr;
};
void setApartValues(const ApartValues &rule);

// The file that keeps the value of a key kept apart: in the folder
// "<application name> files" beside the settings file, a folder per section,
// a file per key (its name the key, escaped).
QString apartValuePath(const QString &appName, const QString &section, const QString &key);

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
