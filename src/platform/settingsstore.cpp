#include "platform/settingsstore.h"

#include "platform/inifile.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <cerrno>
#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace {

IniSettingsStore g_iniStore;
SettingsStore *g_store = nullptr;

const QString kSettingsFileNoun = QStringLiteral("The settings file");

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

// The parsed contents of one settings file, kept for the life of the process
// and read again only when the file on disk is another one.
struct KeptFile {
    IniFile contents;
    std::optional<FileIdentity> identity; // none while there is no file
    bool read = false;
};

std::map<QString, KeptFile> &keptFiles()
{
    // Never freed: the contents are wanted until the process ends.
    static auto *const files = new std::map<QString, KeptFile>();
    return *files;
}

// Brings the kept contents of the file at path up to date with the disk.
// False (failure says why) when the file cannot be read; no file is an
// empty one.
bool refresh(const QString &path, KeptFile &kept, FileFailure &failure)
{
    const std::optional<FileIdentity> now = fileIdentity(path);
    if (kept.read && kept.identity == now)
        return true;
    QByteArray bytes;
    FileIdentity identity;
    switch (readWholeFile(path, bytes, identity, failure)) {
    case WholeRead::Failed:
        kept.read = false;
        return false;
    case WholeRead::Absent:
        kept.contents.clear();
        kept.identity.reset();
        break;
    case WholeRead::Read:
        kept.contents.parse(bytes);
        kept.identity = identity;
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

// The locks this process holds, by lock file, with how many SettingsLock
// objects hold each.
std::map<QString, int> &heldLocks()
{
    static auto *const held = new std::map<QString, int>();
    return *held;
}

// Why a lock file could not be made in its folder: the error of making a
// file there.
int errorOfMakingAFileBeside(const QString &lockPath)
{
    const QByteArray probe = QFile::encodeName(lockPath + QStringLiteral(".probe"));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(probe.constData());
    return 0;
}

} // namespace

SettingsLock::SettingsLock(const QString &appName)
{
    const QString settingsPath = settingsFilePath(appName);
    m_path = settingsPath + QStringLiteral(".lock");
    int &holders = heldLocks()[m_path];
    if (holders > 0) {
        ++holders;
        m_held = true;
        return;
    }
    FileFailure failure{FileFault::None, settingsPath, 0};
    if (!QDir().mkpath(QFileInfo(settingsPath).absolutePath())) {
        failure.fault = FileFault::ReadOnly;
        failure.error = errorOfMakingAFileBeside(QFileInfo(settingsPath).absolutePath());
        m_error = fileFailureText(kSettingsFileNoun, failure);
        return;
    }
    m_lock = std::make_unique<QLockFile>(m_path);
    if (m_lock->tryLock(kSettingsLockWaitMs)) {
        holders = 1;
        m_held = true;
        return;
    }
    const int error = m_lock->error() == QLockFile::LockFailedError ? 0 : errorOfMakingAFileBeside(m_path);
    m_lock.reset();
    if (error == 0 && QFileInfo(m_path).isFile()) {
        m_error = kSettingsFileNoun + QLatin1Char(' ') + settingsPath + QStringLiteral(" is locked: its lock file ")
            + m_path + QStringLiteral(" could not be taken.");
        return;
    }
    failure.path = m_path;
    failure.error = error;
    failure.fault = error == 0                                 ? FileFault::NotAFile
        : error == ENOSPC || error == EDQUOT || error == EFBIG ? FileFault::Full
        : error == EROFS || error == EACCES || error == EPERM  ? FileFault::ReadOnly
                                                               : FileFault::Failed;
    m_error = fileFailureText(QStringLiteral("The lock file"), failure);
}

bool SettingsLock::isHeldHere(const QString &appName)
{
    return heldLocks().count(settingsFilePath(appName) + QStringLiteral(".lock")) > 0;
}

SettingsLock::~SettingsLock()
{
    if (!m_held)
        return;
    const auto it = heldLocks().find(m_path);
    if (it != heldLocks().end() && --it->second == 0)
        heldLocks().erase(it);
}

QString settingsFilePath(const QString &appName)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QVN/") + appName
        + QStringLiteral(".ini");
}

void forgetSettingsFiles()
{
    keptFiles().clear();
}

namespace {

// The kept contents of the settings file of appName, brought up to date;
// null (error says why) when it cannot be read.
KeptFile *openFile(const QString &appName, QString &error)
{
    if (appName.isEmpty()) {
        error = QStringLiteral("No settings file is named.");
        return nullptr;
    }
    const QString path = settingsFilePath(appName);
    KeptFile &kept = keptFiles()[path];
    FileFailure failure;
    if (!refresh(path, kept, failure)) {
        error = fileFailureText(kSettingsFileNoun, failure);
        return nullptr;
    }
    return &kept;
}

} // namespace

SettingRead IniSettingsStore::read(const QString &appName, const QString &section, const QString &key, QString &value)
{
    const KeptFile *const kept = openFile(appName, m_error);
    if (!kept)
        return SettingRead::Failed;
    const QString *const found = kept->contents.find(fullKey(section, key));
    if (!found)
        return SettingRead::Absent;
    value = *found;
    return SettingRead::Found;
}

std::optional<QList<SettingPair>> IniSettingsStore::list(const QString &appName, const QString &section)
{
    const KeptFile *const kept = openFile(appName, m_error);
    if (!kept)
        return std::nullopt;
    // The keys right under the section, in the order of their names in the
    // file (as QSettings lists them); keys of subgroups are not the section's.
    QList<SettingPair> pairs;
    const QString prefix = settingsKeyName(section) + QLatin1Char('/');
    for (const auto &[name, value] : kept->contents.values()) {
        if (name.startsWith(prefix) && !QStringView(name).sliced(prefix.size()).contains(QLatin1Char('/')))
            pairs.append(SettingPair{settingsKeyOfName(name.sliced(prefix.size())), value});
    }
    return pairs;
}

bool IniSettingsStore::change(const QString &appName, const QString &section, const QList<SettingPair> &writes,
                              const QStringList &removals)
{
    if (appName.isEmpty()) {
        m_error = QStringLiteral("No settings file is named.");
        return false;
    }
    const SettingsLock lock(appName);
    if (!lock.isHeld()) {
        m_error = lock.errorText();
        return false;
    }
    KeptFile *const kept = openFile(appName, m_error);
    if (!kept)
        return false;
    IniFile contents = kept->contents;
    bool changed = false;
    for (const SettingPair &pair : writes) {
        const QString name = fullKey(section, pair.key);
        const QString *const stored = contents.find(name);
        if (stored && *stored == pair.value)
            continue;
        contents.insert(name, pair.value);
        changed = true;
    }
    for (const QString &key : removals)
        changed = contents.erase(fullKey(section, key)) || changed;
    if (!changed)
        return true;
    const QString path = settingsFilePath(appName);
    FileFailure failure;
    if (!writeWholeFile(path, contents.toBytes(), failure)) {
        m_error = fileFailureText(kSettingsFileNoun, failure);
        return false;
    }
    kept->contents = std::move(contents);
    kept->identity = fileIdentity(path);
    kept->read = kept->identity.has_value();
    return true;
}

SettingsStore &settingsStore()
{
    return g_store ? *g_store : g_iniStore;
}

void setSettingsStore(SettingsStore *store)
{
    g_store = store;
}
