#include "platform/settingsstore.h"

#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <functional>
#include <map>

#include <cerrno>
#include <memory>
#include <sys/mman.h>
#include <sys/stat.h>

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

// Where a file's contents were read from or written to: when the file on
// disk still has these, the kept contents are its contents. A replaced file
// (the store and QSettings replace it whole) has a new inode.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    quint64 inode = 0;
    quint64 device = 0;

    bool operator==(const FileStamp &) const = default;
};

std::optional<FileStamp> stampOf(const struct stat &info)
{
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{true, qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                     quint64(info.st_ino), quint64(info.st_dev)};
}

// The stamp of the file at path: not existing when there is none; no stamp
// when something else is there or it cannot be looked at.
std::optional<FileStamp> stampOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? std::optional<FileStamp>(FileStamp()) : std::nullopt;
    return stampOf(info);
}

// The bytes of a file mapped into memory (the pages the system holds for
// it already, none copied), unmapped when the last user goes. The store
// writes a file by replacing it: a mapping keeps the bytes of the file it
// was made of. A file cut short in place by another program would make the
// bytes past its new end unreadable; the store looks at the file's stamp
// before it reads any of them and maps the file again when it changed.
class MappedBytes {
public:
    MappedBytes(void *address, size_t size)
        : m_address(address)
        , m_size(size)
    {
    }
    ~MappedBytes() { ::munmap(m_address, m_size); }
    MappedBytes(const MappedBytes &) = delete;
    MappedBytes &operator=(const MappedBytes &) = delete;

    QByteArray bytes() const
    {
        return QByteArray::fromRawData(static_cast<const char *>(m_address), qsizetype(m_size));
    }

private:
    void *m_address;
    size_t m_size;
};

// The parsed contents of one settings file, kept for the life of the process
// and read again only when the file changed on disk.
struct KeptFile {
    IniFile contents;
    std::shared_ptr<MappedBytes> mapped; // the bytes contents reads its values from, if mapped
    std::optional<FileStamp> stamp;      // none until read
};

std::map<QString, KeptFile> &keptFiles()
{
    // Never freed: the contents are wanted until the process ends.
    static auto *const files = new std::map<QString, KeptFile>();
    return *files;
}

KeptFile &keptFile(const QString &path)
{
    return keptFiles()[path];
}

// Brings the kept contents of path up to date with the disk. False when the
// file cannot be read; a missing file is an empty one.
bool refresh(const QString &path, KeptFile &kept)
{
    const std::optional<FileStamp> stamp = stampOf(path);
    if (!stamp)
        return false;
    if (kept.stamp == stamp)
        return true;
    if (!stamp->exists) {
        kept.contents.clear();
        kept.mapped.reset();
        kept.stamp = stamp;
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The stamp of the file actually read, should it be replaced meanwhile.
    struct stat info;
    if (::fstat(file.handle(), &info) != 0)
        return false;
    const std::optional<FileStamp> read = stampOf(info);
    if (!read)
        return false;
    std::shared_ptr<MappedBytes> mapped;
    if (read->size > 0) {
        void *const address = ::mmap(nullptr, size_t(read->size), PROT_READ, MAP_PRIVATE, file.handle(), 0);
        if (address != MAP_FAILED)
            mapped = std::make_shared<MappedBytes>(address, size_t(read->size));
    }
    if (mapped) {
        kept.contents.parse(mapped->bytes());
    } else {
        const QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        kept.contents.parse(data);
    }
    kept.mapped = std::move(mapped);
    kept.stamp = read;
    return true;
}

// The file's key of a store key.
QString fullKey(const QString &section, const QString &key)
{
    return settingsKeyName(section) + QLatin1Char('/') + settingsKeyName(key);
}

// One change of a commit, and what it replaced.
struct Change {
    QString key;
    std::optional<QVariant> previous;
};

} // namespace

void forgetSettingsFiles()
{
    keptFiles().clear();
}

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

bool SettingsStore::removeAll(const QString &appName, const QString &section, const QStringList &keys)
{
    for (const QString &key : keys) {
        if (!remove(appName, section, key))
            return false;
    }
    return true;
}

std::optional<QList<SettingPair>> SettingsStore::listWhere(const QString &appName, const QString &section,
                                                           const std::function<bool(const QString &key)> &wanted)
{
    std::optional<QList<SettingPair>> pairs = list(appName, section);
    if (pairs)
        pairs->removeIf([&](const SettingPair &pair) { return !wanted(pair.key); });
    return pairs;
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

namespace {

// The contents of the file of appName, read again when it changed; null
// when it cannot be read.
KeptFile *openFile(const QString &appName)
{
    if (appName.isEmpty())
        return nullptr;
    const QString path = settingsFilePath(appName);
    KeptFile &kept = keptFile(path);
    return refresh(path, kept) ? &kept : nullptr;
}

// Writes the contents of the file of appName after apply changed them, in
// one replace of the whole file, as QSettings does: under its lock file, on
// the file as it is on disk then. apply returns the keys it changed with
// their previous values; nothing changed, nothing is written. Should the
// file not be written, the changes are taken back.
bool commit(const QString &appName, const std::function<QList<Change>(IniFile &)> &apply)
{
    KeptFile *const kept = openFile(appName);
    if (!kept)
        return false;
    const QString path = settingsFilePath(appName);
    const QFileInfo info(path);
    const bool created = !info.exists();
    // A settings file that cannot be written is not replaced either.
    if ((!created && !info.isWritable()) || !QDir().mkpath(info.absolutePath()))
        return false;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.lock() || !refresh(path, *kept))
        return false;
    const QList<Change> changes = apply(kept->contents);
    if (changes.isEmpty())
        return true;
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Unbuffered: QSaveFile::commit does not see a failed flush of its
    // buffer (a full disk) and would put a cut-off file in place; a direct
    // write reports how much of the file got there.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && kept->contents.write(file) && file.commit()) {
        if (created)
            QFile::setPermissions(path, QFileInfo(path).permissions() | QFile::ReadOwner | QFile::WriteOwner);
        kept->stamp = stampOf(path);
        return true;
    }
    for (auto it = changes.crbegin(); it != changes.crend(); ++it) {
        if (it->previous)
            kept->contents.insert(it->key, *it->previous);
        else
            kept->contents.erase(it->key);
    }
    return false;
}

} // namespace

SettingRead IniSettingsStore::read(const QString &appName, const QString &section, const QString &key, QString &value)
{
    const KeptFile *const kept = openFile(appName);
    if (!kept) {
        noteFailure(appName, false);
        return SettingRead::Failed;
    }
    const QVariant *const stored = kept->contents.find(fullKey(section, key));
    if (!stored)
        return SettingRead::Absent;
    value = iniValueText(*stored);
    return SettingRead::Found;
}

bool IniSettingsStore::write(const QString &appName, const QString &section, const QString &key, const QString &value)
{
    return IniSettingsStore::writeAll(appName, section, {SettingPair{key, value}});
}

bool IniSettingsStore::remove(const QString &appName, const QString &section, const QString &key)
{
    return removeKeys(appName, section, QStringList{key});
}

bool IniSettingsStore::removeAll(const QString &appName, const QString &section, const QStringList &keys)
{
    return removeKeys(appName, section, keys);
}

bool IniSettingsStore::removeKeys(const QString &appName, const QString &section, const QStringList &keys)
{
    const bool done = commit(appName, [&](IniFile &contents) {
        QList<Change> changes;
        for (const QString &key : keys) {
            const QString name = fullKey(section, key);
            const QVariant *const stored = contents.find(name);
            if (!stored)
                continue;
            changes.append({name, *stored});
            contents.erase(name);
        }
        return changes;
    });
    if (!done)
        noteFailure(appName, true);
    return done;
}

bool IniSettingsStore::writeAll(const QString &appName, const QString &section, const QList<SettingPair> &pairs)
{
    const bool done = commit(appName, [&](IniFile &contents) {
        QList<Change> changes;
        for (const SettingPair &pair : pairs) {
            const QString name = fullKey(section, pair.key);
            const QVariant *const stored = contents.find(name);
            if (stored && iniValueText(*stored) == pair.value)
                continue;
            changes.append({name, stored ? std::optional<QVariant>(*stored) : std::nullopt});
            contents.insert(name, QVariant(pair.value));
        }
        return changes;
    });
    if (!done)
        noteFailure(appName, true);
    return done;
}

std::optional<QList<SettingPair>> IniSettingsStore::list(const QString &appName, const QString &section)
{
    return listWhere(appName, section, [](const QString &) { return true; });
}

std::optional<QList<SettingPair>> IniSettingsStore::listWhere(const QString &appName, const QString &section,
                                                              const std::function<bool(const QString &key)> &wanted)
{
    const KeptFile *const kept = openFile(appName);
    if (!kept) {
        noteFailure(appName, false);
        return std::nullopt;
    }
    // The keys right under the section, in key order (as QSettings lists
    // them); keys of subgroups are not the section's.
    const QString prefix = settingsKeyName(section) + QLatin1Char('/');
    QList<SettingPair> pairs;
    for (const QString &name : kept->contents.keys()) {
        if (!name.startsWith(prefix) || QStringView(name).sliced(prefix.size()).contains(QLatin1Char('/')))
            continue;
        const QString key = settingsKeyOfName(name.sliced(prefix.size()));
        if (wanted(key))
            pairs.append(SettingPair{key, iniValueText(*kept->contents.find(name))});
    }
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
