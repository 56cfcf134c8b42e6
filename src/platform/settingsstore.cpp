#include "platform/settingsstore.h"

#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

namespace {

IniSettingsStore g_iniStore;
SettingsStore *g_store = nullptr;

} // namespace

// QSettings reads "/" and "\\" in a key as group separators, so these two and
// the escape character itself are percent-encoded before QSettings sees the
// key; QSettings escapes everything else in the file on its own. The empty
// key, which QSettings refuses, becomes a lone "%", which no other key gives.
QString settingsKeyName(const QString &key)
{
    if (key.isEmpty())
        return QStringLiteral("%");
    QString escaped;
    escaped.reserve(key.size());
    for (const QChar c : key) {
        if (c == QLatin1Char('%'))
            escaped += QLatin1String("%25");
        else if (c == QLatin1Char('/'))
            escaped += QLatin1String("%2F");
        else if (c == QLatin1Char('\\'))
            escaped += QLatin1String("%5C");
        else
            escaped += c;
    }
    return escaped;
}

QString settingsKeyOfName(const QString &escaped)
{
    if (escaped == QLatin1String("%"))
        return QString();
    QString key;
    key.reserve(escaped.size());
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const QStringView code = QStringView(escaped).mid(i, 3);
        if (code == QLatin1String("%25")) {
            key += QLatin1Char('%');
            i += 2;
        } else if (code == QLatin1String("%2F")) {
            key += QLatin1Char('/');
            i += 2;
        } else if (code == QLatin1String("%5C")) {
            key += QLatin1Char('\\');
            i += 2;
        } else {
            key += escaped.at(i);
        }
    }
    return key;
}

namespace {

// A value as text. A value that QSettings reads as a list (a hand-edited
// file with a bare comma) is joined again.
QString valueText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// Keeps one QSettings of the file at path open for the life of the process.
// QSettings objects of one file share its parsed contents while one of them
// is open; a new one then only checks that the file did not change on disk.
// Once the last one closes, the parse is kept only for a file of few keys,
// and every later call would read and parse the whole file again.
void keepParsed(const QString &path)
{
    // Never freed: the parse is wanted until the process ends.
    static auto *const open = new QHash<QString, QSettings *>();
    if (!open->contains(path))
        open->insert(path, new QSettings(path, QSettings::IniFormat));
}

// The store of one application name, opened on its section. Null when the
// name is empty.
class Section {
public:
    Section(const QString &appName, const QString &section)
    {
        if (appName.isEmpty())
            return;
        const QString path = settingsFilePath(appName);
        keepParsed(path);
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        m_settings->beginGroup(settingsKeyName(section));
    }

    QSettings *operator->() const { return m_settings.get(); }
    // Whether the file can be read. (The status of a fresh QSettings does not
    // tell: it reports the failed write-back of changes still pending from an
    // earlier failed write, while the values read are right.)
    bool readable() const
    {
        if (!m_settings)
            return false;
        const QFileInfo file(m_settings->fileName());
        return !file.exists() || (file.isFile() && file.isReadable());
    }
    // Writes pending changes to disk; false when they did not get there.
    bool sync() const
    {
        m_settings->sync();
        return m_settings->status() == QSettings::NoError;
    }

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace

QString settingsFilePath(const QString &appName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QVN/") + appName
        + QStringLiteral(".ini");
}

bool SettingsStore::writeAll(const QString &appName, const QString &section, const QList<SettingPair> &pairs)
{
    for (const SettingPair &pair : pairs) {
        QString stored;
        if (read(appName, section, pair.key, stored) == SettingRead::Found && stored == pair.value)
            continue;
        if (!write(appName, section, pair.key, pair.value))
            return false;
    }
    return true;
}

QString SettingsStore::errorText() const
{
    return QStringLiteral("The settings could not be saved.");
}

void IniSettingsStore::noteFailure(const QString &appName, bool writing)
{
    const QString path = settingsFilePath(appName);
    const QFileInfo file(path);
    if (appName.isEmpty())
        m_error = QStringLiteral("No settings file is named.");
    else if (file.exists() && (!file.isFile() || !file.isReadable()))
        m_error = QStringLiteral("The settings file ") + path + QStringLiteral(" cannot be read.");
    else if (writing && file.exists() && !file.isWritable())
        m_error
            = QStringLiteral("The settings file ") + path + QStringLiteral(" cannot be written: Permission denied.");
    else if (writing)
        m_error = QStringLiteral("The settings file ") + path
            + QStringLiteral(" could not be written (the disk may be full or the folder read-only).");
    else
        m_error = QStringLiteral("The settings file ") + path + QStringLiteral(" cannot be read.");
}

SettingRead IniSettingsStore::read(const QString &appName, const QString &section, const QString &key, QString &value)
{
    const Section store(appName, section);
    if (!store.readable()) {
        noteFailure(appName, false);
        return SettingRead::Failed;
    }
    const QString name = settingsKeyName(key);
    if (!store->contains(name))
        return SettingRead::Absent;
    value = valueText(store->value(name));
    return SettingRead::Found;
}

bool IniSettingsStore::write(const QString &appName, const QString &section, const QString &key, const QString &value)
{
    const Section store(appName, section);
    if (!store.readable()) {
        noteFailure(appName, true);
        return false;
    }
    const QString name = settingsKeyName(key);
    const bool existed = store->contains(name);
    const QVariant previous = store->value(name);
    store->setValue(name, value);
    if (store.sync())
        return true;
    noteFailure(appName, true);
    // Put the old state back, so that this process does not go on seeing a
    // value that never reached the disk.
    if (existed)
        store->setValue(name, previous);
    else
        store->remove(name);
    return false;
}

bool IniSettingsStore::remove(const QString &appName, const QString &section, const QString &key)
{
    const Section store(appName, section);
    if (!store.readable()) {
        noteFailure(appName, true);
        return false;
    }
    const QString name = settingsKeyName(key);
    if (!store->contains(name))
        return true;
    const QVariant previous = store->value(name);
    store->remove(name);
    if (store.sync())
        return true;
    noteFailure(appName, true);
    store->setValue(name, previous);
    return false;
}

bool IniSettingsStore::writeAll(const QString &appName, const QString &section, const QList<SettingPair> &pairs)
{
    const Section store(appName, section);
    if (!store.readable()) {
        noteFailure(appName, true);
        return false;
    }
    struct Previous {
        QString name;
        bool existed;
        QVariant value;
    };
    QList<Previous> changed;
    for (const SettingPair &pair : pairs) {
        const QString name = settingsKeyName(pair.key);
        const bool existed = store->contains(name);
        const QVariant previous = store->value(name);
        if (existed && valueText(previous) == pair.value)
            continue;
        changed.append({name, existed, previous});
        store->setValue(name, pair.value);
    }
    if (changed.isEmpty() || store.sync())
        return true;
    noteFailure(appName, true);
    for (auto it = changed.crbegin(); it != changed.crend(); ++it) {
        if (it->existed)
            store->setValue(it->name, it->value);
        else
            store->remove(it->name);
    }
    return false;
}

std::optional<QList<SettingPair>> IniSettingsStore::list(const QString &appName, const QString &section)
{
    const Section store(appName, section);
    if (!store.readable()) {
        noteFailure(appName, false);
        return std::nullopt;
    }
    QList<SettingPair> pairs;
    const QStringList names = store->childKeys();
    for (const QString &name : names)
        pairs.append(SettingPair{settingsKeyOfName(name), valueText(store->value(name))});
    return pairs;
}

SettingsStore &settingsStore()
{
    return g_store ? *g_store : g_iniStore;
}

void setSettingsStore(SettingsStore *store)
{
    g_store = store;
}
