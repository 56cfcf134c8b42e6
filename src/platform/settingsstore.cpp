#include "platform/settingsstore.h"

#include "platform/inifile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <cerrno>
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
// disk still has these, the kept contents are its contents.
struct FileStamp {
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    quint64 inode = 0;
    quint64 device = 0;

    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const struct stat &info)
{
    return FileStamp{qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                     quint64(info.st_ino), quint64(info.st_dev)};
}

enum class FileRead { Read, Absent, Failed };

// Reads the whole file at path once; stamp is that of the file read. A file
// that changed while it was read is a failure.
FileRead readOnce(const QString &path, QByteArray &bytes, FileStamp &stamp)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo::exists(path) || QFileInfo(path).isSymLink() ? FileRead::Failed : FileRead::Absent;
    struct stat before;
    if (::fstat(file.handle(), &before) != 0 || !S_ISREG(before.st_mode))
        return FileRead::Failed;
    bytes = file.readAll();
    struct stat after;
    if (file.error() != QFileDevice::NoError || ::fstat(file.handle(), &after) != 0)
        return FileRead::Failed;
    stamp = stampOf(after);
    return stampOf(before) == stamp && bytes.size() == stamp.size ? FileRead::Read : FileRead::Failed;
}

// Reads the whole file at path. whole tells whether bytes look like a file
// written whole; bytes that do not, or a file that changed while it was
// read, may be a file that another program is rewriting in place: it is
// read again after a pause. Bytes that do not look whole are taken only from
// a file left unchanged for a second (one edited by hand), unless strict.
FileRead readWhole(const QString &path, QByteArray &bytes, FileStamp &stamp, bool (*whole)(QByteArrayView), bool strict)
{
    constexpr qint64 kSettledNs = 1000000000;
    constexpr int kPauseMs = 10;
    constexpr int kReads = 150;
    for (int attempt = 0; attempt < kReads; ++attempt) {
        if (attempt > 0)
            QThread::msleep(kPauseMs);
        const FileRead read = readOnce(path, bytes, stamp);
        if (read == FileRead::Absent)
            return read;
        if (read == FileRead::Failed)
            continue;
        if (whole(bytes))
            return FileRead::Read;
        if (!strict && QDateTime::currentMSecsSinceEpoch() * 1000000 - stamp.modified >= kSettledNs)
            return FileRead::Read;
        if (strict && attempt >= 5)
            break;
    }
    return FileRead::Failed;
}

// A settings file as QSettings and the store write it ends with a line break
// (the store removes a file left without keys).
bool iniLooksWhole(QByteArrayView bytes)
{
    return bytes.endsWith('\n');
}

// ---- Values kept apart ----
//
// A file of a value kept apart holds its key (escaped as a file name), the
// number of bytes of the value, and the value in UTF-8:
//     Operating%20exportedTransactions\n
//     2041\n
//     1001|004|01/05/2024|Acme Supply,...
// so that a file cut short by anything but the store reads as a failure.

ApartValues g_apart;
// Why the last call failed, when the store's usual words do not say it.
QString g_failure;

bool isApart(const QString &section, const QString &key)
{
    return g_apart.keptApart && g_apart.keptApart(section, key);
}

// A key or section as a file name: UTF-8 with every byte other than ASCII
// letters, digits, blank, "_" and "-" as "%XX"; a long one is cut and
// followed by a hash of the whole key.
QByteArray escapedForFile(const QString &key)
{
    return key.toUtf8().toPercentEncoding(" ", ".~");
}

QString fileNameOf(const QString &key)
{
    const QByteArray encoded = escapedForFile(key);
    if (encoded.isEmpty())
        return QStringLiteral("%");
    if (encoded.size() <= 200)
        return QString::fromLatin1(encoded);
    QByteArray cut = encoded.first(120);
    while (cut.size() > 117 && cut.right(3).contains('%'))
        cut.chop(1); // never a "%XX" cut in two
    return QString::fromLatin1(cut) + QLatin1Char('~')
        + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
}

QString apartFolder(const QString &appName, const QString &section)
{
    return QFileInfo(settingsFilePath(appName)).absolutePath() + QLatin1Char('/') + appName + QStringLiteral(" files/")
        + fileNameOf(section);
}

QByteArray apartFileBytes(const QString &key, const QString &value)
{
    const QByteArray text = value.toUtf8();
    return escapedForFile(key) + '\n' + QByteArray::number(text.size()) + '\n' + text;
}

// The key and the value of a file's bytes; false when they are not a whole
// file of a value kept apart.
bool parseApartFile(QByteArrayView bytes, QString &key, QString *value)
{
    const qsizetype keyEnd = bytes.indexOf('\n');
    const qsizetype sizeEnd = keyEnd < 0 ? -1 : bytes.indexOf('\n', keyEnd + 1);
    if (sizeEnd < 0)
        return false;
    bool ok = false;
    const qsizetype size = bytes.sliced(keyEnd + 1, sizeEnd - keyEnd - 1).toLongLong(&ok);
    if (!ok || size != bytes.size() - sizeEnd - 1)
        return false;
    key = QString::fromUtf8(QByteArray::fromPercentEncoding(bytes.first(keyEnd).toByteArray()));
    if (value)
        *value = QString::fromUtf8(bytes.sliced(sizeEnd + 1));
    return true;
}

bool apartLooksWhole(QByteArrayView bytes)
{
    QString key;
    return parseApartFile(bytes, key, nullptr);
}

// The value of one file kept apart as last read or written.
struct KeptValue {
    std::optional<QString> value; // none: no file
    std::optional<FileStamp> stamp;
};

std::map<QString, KeptValue> &keptValues()
{
    static auto *const values = new std::map<QString, KeptValue>();
    return *values;
}

// The value kept in the file at path for key: no value when there is no
// file (or it keeps another key); false when it cannot be read.
bool readApart(const QString &path, const QString &key, std::optional<QString> &value)
{
    KeptValue &kept = keptValues()[path];
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT) {
        kept = KeptValue();
        value.reset();
        return true;
    }
    if (kept.stamp && kept.stamp == stampOf(info)) {
        value = kept.value;
        return true;
    }
    QByteArray bytes;
    FileStamp stamp;
    const FileRead read = readWhole(path, bytes, stamp, apartLooksWhole, true);
    if (read == FileRead::Failed) {
        g_failure = QStringLiteral("The settings file ") + path + QStringLiteral(" cannot be read.");
        return false;
    }
    QString storedKey;
    QString text;
    if (read == FileRead::Read && parseApartFile(bytes, storedKey, &text) && storedKey == key)
        kept = KeptValue{text, stamp};
    else
        kept = KeptValue{std::nullopt, read == FileRead::Read ? std::optional<FileStamp>(stamp) : std::nullopt};
    value = kept.value;
    return true;
}

// The keys of the files kept apart in a section's folder, with their paths
// (read from the first line of each: a file that does not name the key of
// its path, such as a commit's temporary file, is passed over); false when
// the folder cannot be listed or a file opened.
bool apartKeys(const QString &appName, const QString &section, QList<std::pair<QString, QString>> &keys)
{
    const QDir folder(apartFolder(appName, section));
    if (!folder.exists())
        return true;
    for (const QFileInfo &info : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            g_failure = QStringLiteral("The settings file ") + info.filePath() + QStringLiteral(" cannot be read.");
            return false;
        }
        const QByteArray line = file.readLine(64 * 1024);
        if (!line.endsWith('\n'))
            continue;
        const QString key = QString::fromUtf8(QByteArray::fromPercentEncoding(line.chopped(1)));
        if (apartValuePath(appName, section, key) == info.filePath())
            keys.append({key, info.filePath()});
    }
    return true;
}

// ---- The settings file ----

// The parsed contents of one settings file, kept for the life of the process
// and read again only when the file changed on disk.
struct KeptFile {
    IniFile contents;
    std::optional<FileStamp> stamp; // none until read, or while there is no file
    bool read = false;
    std::optional<FileStamp> moveTried; // the contents whose values kept apart were tried to move
};

std::map<QString, KeptFile> &keptFiles()
{
    // Never freed: the contents are wanted until the process ends.
    static auto *const files = new std::map<QString, KeptFile>();
    return *files;
}

// Brings the kept contents of path up to date with the disk. False when the
// file cannot be read; a missing file is an empty one.
bool refresh(const QString &path, KeptFile &kept)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        if (errno != ENOENT)
            return false;
        kept.contents.clear();
        kept.stamp.reset();
        kept.read = true;
        return true;
    }
    if (kept.read && kept.stamp == stampOf(info))
        return true;
    QByteArray bytes;
    FileStamp stamp;
    switch (readWhole(path, bytes, stamp, iniLooksWhole, false)) {
    case FileRead::Failed:
        return false;
    case FileRead::Absent:
        kept.contents.clear();
        kept.stamp.reset();
        break;
    case FileRead::Read:
        kept.contents.parse(bytes);
        kept.stamp = stamp;
        break;
    }
    kept.read = true;
    return true;
}

// The file's key of a store key.
QString fullKey(const QString &section, const QString &key)
{
    return settingsKeyName(section) + QLatin1Char('/') + settingsKeyName(key);
}

// The section and key of a file's key, when it is one the store writes.
bool splitFullKey(const QString &name, QString &section, QString &key)
{
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash <= 0 || name.indexOf(QLatin1Char('/'), slash + 1) >= 0)
        return false;
    section = settingsKeyOfName(name.first(slash));
    key = settingsKeyOfName(name.sliced(slash + 1));
    return true;
}

// The value of a key kept apart from its file and from the settings file
// (where an earlier build kept it): merged when both hold it.
std::optional<QString> apartValue(const std::optional<QString> &inSettingsFile, const std::optional<QString> &inFile)
{
    if (inSettingsFile && inFile)
        return g_apart.merge ? g_apart.merge(*inSettingsFile, *inFile) : *inSettingsFile;
    return inSettingsFile ? inSettingsFile : inFile;
}

// The stored value of a key kept apart, with the settings file's contents;
// false when its file cannot be read.
bool storedApart(const QString &appName, const IniFile &contents, const QString &section, const QString &key,
                 std::optional<QString> &value)
{
    std::optional<QString> inFile;
    if (!readApart(apartValuePath(appName, section, key), key, inFile))
        return false;
    const QString *const inSettings = contents.find(fullKey(section, key));
    value = apartValue(inSettings ? std::optional<QString>(*inSettings) : std::nullopt, inFile);
    return true;
}

// The changes of one commit: the settings file's new contents and the
// values kept apart to write (none: to delete).
struct Edit {
    const QString &appName;
    IniFile contents;
    struct Apart {
        QString key;
        QString path;
        std::optional<QString> value;
        std::optional<QString> previous;
    };
    QList<Apart> apart;
    bool contentsChanged = false;

    // The stored value of a key kept apart, as the edit leaves it so far;
    // false when it cannot be read.
    bool currentApart(const QString &section, const QString &key, std::optional<QString> &value)
    {
        const QString path = apartValuePath(appName, section, key);
        for (const Apart &change : std::as_const(apart)) {
            if (change.path == path) {
                value = change.value;
                return true;
            }
        }
        return storedApart(appName, contents, section, key, value);
    }
    // Moves every value kept apart still in the settings file (written there
    // by an earlier build) to its own file; false when one cannot be read.
    bool moveApartValues()
    {
        for (const QString &name : contents.keys()) {
            QString section;
            QString key;
            if (!splitFullKey(name, section, key) || !isApart(section, key))
                continue;
            std::optional<QString> value;
            if (!currentApart(section, key, value) || !setApart(section, key, value))
                return false;
        }
        return true;
    }
    // Sets (or, with no value, deletes) a key kept apart; it leaves the
    // settings file. False when its file cannot be read.
    bool setApart(const QString &section, const QString &key, const std::optional<QString> &value)
    {
        const QString path = apartValuePath(appName, section, key);
        std::optional<QString> inFile;
        if (!readApart(path, key, inFile))
            return false;
        if (contents.erase(fullKey(section, key)))
            contentsChanged = true;
        apart.removeIf([&](const Apart &change) { return change.path == path; });
        if (value != inFile)
            apart.append({key, path, value, inFile});
        return true;
    }
};

// Writes bytes to a file that replaces path at commit().
bool prepareFile(QSaveFile &file, const QByteArray &bytes)
{
    file.setDirectWriteFallback(false);
    // Unbuffered: QSaveFile::commit does not see a failed flush of its
    // buffer (a full disk) and would put a cut-off file in place; a direct
    // write reports how much of the file got there.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size();
}

// Puts the values kept apart of changes back as they were.
void restoreApart(const QList<Edit::Apart> &changes)
{
    for (const Edit::Apart &change : changes) {
        if (!change.previous) {
            QFile::remove(change.path);
        } else {
            QSaveFile file(change.path);
            if (prepareFile(file, apartFileBytes(change.key, *change.previous)))
                file.commit();
        }
        keptValues().erase(change.path);
    }
}

// Writes the changes apply makes, in one replace of each file changed: under
// the lock file QSettings uses, on the files as they are on disk then. The
// values kept apart are written first, the settings file last; should one
// of them not be written, the others are put back as they were. False when
// the files cannot be read or written (or apply says so).
bool commit(const QString &appName, const std::function<bool(Edit &)> &apply)
{
    if (appName.isEmpty())
        return false;
    const QString path = settingsFilePath(appName);
    KeptFile &kept = keptFiles()[path];
    const QFileInfo info(path);
    // A settings file that cannot be written is not replaced either.
    if ((info.exists() && !info.isWritable()) || !QDir().mkpath(info.absolutePath()))
        return false;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kSettingsLockWaitMs)) {
        g_failure = QStringLiteral("The settings file ") + path + QStringLiteral(" is locked: its lock file ") + path
            + QStringLiteral(".lock could not be taken.");
        return false;
    }
    if (!refresh(path, kept))
        return false;
    Edit edit{appName, kept.contents, {}, false};
    if (!apply(edit) || !edit.moveApartValues())
        return false;
    if (!edit.contentsChanged && edit.apart.isEmpty())
        return true;

    // Every file complete beside its target before any is put in place.
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (const Edit::Apart &change : std::as_const(edit.apart)) {
        if (!change.value)
            continue;
        if (!QDir().mkpath(QFileInfo(change.path).absolutePath()))
            return false;
        files.push_back(std::make_unique<QSaveFile>(change.path));
        if (!prepareFile(*files.back(), apartFileBytes(change.key, *change.value)))
            return false;
    }
    // A settings file left without keys is removed: an empty file is what
    // another program's rewrite looks like half-way.
    const bool removeSettings = edit.contentsChanged && edit.contents.keys().isEmpty();
    QSaveFile settings(path);
    if (edit.contentsChanged && !removeSettings && !prepareFile(settings, edit.contents.toBytes()))
        return false;
    QList<Edit::Apart> placed;
    auto file = files.begin();
    for (const Edit::Apart &change : std::as_const(edit.apart)) {
        if (!change.value)
            continue;
        if (!(*file++)->commit()) {
            restoreApart(placed);
            return false;
        }
        placed.append(change);
    }
    if (edit.contentsChanged) {
        if (removeSettings ? !QFile::remove(path) && QFileInfo::exists(path) : !settings.commit()) {
            restoreApart(placed);
            return false;
        }
        if (!kept.stamp)
            QFile::setPermissions(path, QFileInfo(path).permissions() | QFile::ReadOwner | QFile::WriteOwner);
        kept.contents = std::move(edit.contents);
        kept.read = false; // read again at the next look: the stamp of the file now in place
    }
    bool removed = true;
    for (const Edit::Apart &change : std::as_const(edit.apart)) {
        keptValues().erase(change.path);
        if (!change.value && !QFile::remove(change.path) && QFileInfo::exists(change.path))
            removed = false;
    }
    if (edit.contentsChanged)
        refresh(path, kept);
    return removed;
}

// Moves the values kept apart found in the settings file of appName to
// their own files (every commit does), once for each contents of that file.
void moveApartValues(const QString &appName, KeptFile &kept)
{
    if (!g_apart.keptApart || kept.moveTried == kept.stamp)
        return;
    kept.moveTried = kept.stamp;
    const QStringList names = kept.contents.keys();
    const bool found = std::any_of(names.cbegin(), names.cend(), [](const QString &name) {
        QString section;
        QString key;
        return splitFullKey(name, section, key) && isApart(section, key);
    });
    if (!found)
        return;
    commit(appName, [](Edit &) { return true; });
    KeptFile &now = keptFiles()[settingsFilePath(appName)];
    now.moveTried = now.stamp;
}

// The contents of the file of appName, read again when it changed; null
// when it cannot be read.
KeptFile *openFile(const QString &appName)
{
    if (appName.isEmpty())
        return nullptr;
    const QString path = settingsFilePath(appName);
    KeptFile &kept = keptFiles()[path];
    if (!refresh(path, kept))
        return nullptr;
    moveApartValues(appName, kept);
    return refresh(path, kept) ? &kept : nullptr;
}

} // namespace

QString settingsFilePath(const QString &appName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QVN/") + appName
        + QStringLiteral(".ini");
}

QString apartValuePath(const QString &appName, const QString &section, const QString &key)
{
    return apartFolder(appName, section) + QLatin1Char('/') + fileNameOf(key);
}

void setApartValues(const ApartValues &rule)
{
    g_apart = rule;
    forgetSettingsFiles();
}

void forgetSettingsFiles()
{
    keptFiles().clear();
    keptValues().clear();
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

bool SettingsStore::update(const QString &appName, const QString &section, const QStringList &keys, const Merge &merge)
{
    QHash<QString, QString> stored;
    for (const QString &key : keys) {
        QString value;
        switch (read(appName, section, key, value)) {
        case SettingRead::Failed:
            return false;
        case SettingRead::Found:
            stored.insert(key, value);
            break;
        case SettingRead::Absent:
            break;
        }
    }
    const std::optional<QList<SettingPair>> pairs = merge(stored);
    return pairs && writeAll(appName, section, *pairs);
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
    else if (!g_failure.isEmpty())
        m_error = g_failure;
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
    g_failure.clear();
    const KeptFile *const kept = openFile(appName);
    std::optional<QString> stored;
    if (!kept || (isApart(section, key) && !storedApart(appName, kept->contents, section, key, stored))) {
        noteFailure(appName, false);
        return SettingRead::Failed;
    }
    if (!isApart(section, key)) {
        if (const QString *const found = kept->contents.find(fullKey(section, key)))
            stored = *found;
    }
    if (!stored)
        return SettingRead::Absent;
    value = *stored;
    return SettingRead::Found;
}

bool IniSettingsStore::write(const QString &appName, const QString &section, const QString &key, const QString &value)
{
    return IniSettingsStore::writeAll(appName, section, {SettingPair{key, value}});
}

bool IniSettingsStore::remove(const QString &appName, const QString &section, const QString &key)
{
    return IniSettingsStore::removeAll(appName, section, QStringList{key});
}

bool IniSettingsStore::removeAll(const QString &appName, const QString &section, const QStringList &keys)
{
    g_failure.clear();
    const bool done = commit(appName, [&](Edit &edit) {
        for (const QString &key : keys) {
            if (isApart(section, key)) {
                if (!edit.setApart(section, key, std::nullopt))
                    return false;
            } else if (edit.contents.erase(fullKey(section, key))) {
                edit.contentsChanged = true;
            }
        }
        return true;
    });
    if (!done)
        noteFailure(appName, true);
    return done;
}

namespace {

// Puts pairs into a commit's edit; false when a value kept apart cannot be read.
bool writePairs(Edit &edit, const QString &section, const QList<SettingPair> &pairs)
{
    for (const SettingPair &pair : pairs) {
        if (isApart(section, pair.key)) {
            std::optional<QString> stored;
            if (!edit.currentApart(section, pair.key, stored))
                return false;
            if (stored != pair.value && !edit.setApart(section, pair.key, pair.value))
                return false;
            continue;
        }
        const QString name = fullKey(section, pair.key);
        const QString *const stored = edit.contents.find(name);
        if (stored && *stored == pair.value)
            continue;
        edit.contents.insert(name, pair.value);
        edit.contentsChanged = true;
    }
    return true;
}

} // namespace

bool IniSettingsStore::writeAll(const QString &appName, const QString &section, const QList<SettingPair> &pairs)
{
    g_failure.clear();
    const bool done = commit(appName, [&](Edit &edit) { return writePairs(edit, section, pairs); });
    if (!done)
        noteFailure(appName, true);
    return done;
}

bool IniSettingsStore::update(const QString &appName, const QString &section, const QStringList &keys,
                              const Merge &merge)
{
    g_failure.clear();
    const bool done = commit(appName, [&](Edit &edit) {
        QHash<QString, QString> stored;
        for (const QString &key : keys) {
            std::optional<QString> value;
            if (isApart(section, key)) {
                if (!edit.currentApart(section, key, value))
                    return false;
            } else if (const QString *const found = edit.contents.find(fullKey(section, key))) {
                value = *found;
            }
            if (value)
                stored.insert(key, *value);
        }
        const std::optional<QList<SettingPair>> pairs = merge(stored);
        return pairs && writePairs(edit, section, *pairs);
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
    g_failure.clear();
    const KeptFile *const kept = openFile(appName);
    QList<std::pair<QString, QString>> apart;
    if (!kept || !apartKeys(appName, section, apart)) {
        noteFailure(appName, false);
        return std::nullopt;
    }
    // The keys right under the section, in the order of their names in the
    // file (as QSettings lists them), the keys kept apart among them; keys
    // of subgroups are not the section's.
    std::map<QString, QString> wantedKeys; // name in the file -> key
    const QString prefix = settingsKeyName(section) + QLatin1Char('/');
    for (const QString &name : kept->contents.keys()) {
        if (!name.startsWith(prefix) || QStringView(name).sliced(prefix.size()).contains(QLatin1Char('/')))
            continue;
        const QString key = settingsKeyOfName(name.sliced(prefix.size()));
        if (wanted(key))
            wantedKeys.emplace(name, key);
    }
    for (const auto &[key, path] : std::as_const(apart)) {
        if (wanted(key))
            wantedKeys.emplace(fullKey(section, key), key);
    }
    QList<SettingPair> pairs;
    for (const auto &[name, key] : wantedKeys) {
        if (!isApart(section, key)) {
            pairs.append(SettingPair{key, *kept->contents.find(name)});
            continue;
        }
        std::optional<QString> value;
        if (!storedApart(appName, kept->contents, section, key, value)) {
            noteFailure(appName, false);
            return std::nullopt;
        }
        if (value)
            pairs.append(SettingPair{key, *value});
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
