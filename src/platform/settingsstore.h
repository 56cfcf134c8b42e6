#pragma once
// The per-user settings store: text values addressed by application name,
// section and key. The program keeps one INI file per application name in the
// user's config folder (XDG_CONFIG_HOME when set); tests point that variable at
// a folder of their own, or install a store of their own.
//
// Any key text is kept as it is: "/", "\\", "%", blanks and accented letters
// are escaped in the file and never read as groups. Keys are case-sensitive.
// Every write and delete is on disk when the call returns.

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
    // Why the last failed call failed, in words for the user.
    virtual QString errorText() const;
};

// The store on INI files, written and read as QSettings (IniFormat) writes
// and reads them (src/platform/inifile.h). Each file's contents are kept
// parsed for the life of the process and read again only when the file
// changed on disk; a commit replaces the whole file at once (under the lock
// file QSettings uses). For the main thread only.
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
    QString errorText() const override { return m_error; }

private:
    // Keeps why the store of appName could not be read or written.
    void noteFailure(const QString &appName, bool writing);
    // Deletes keys in one commit (remove and removeAll).
    bool removeKeys(const QString &appName, const QString &section, const QStringList &keys);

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
