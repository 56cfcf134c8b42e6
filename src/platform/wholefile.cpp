/*
 * Reads and writes files whole with POSIX calls. A read fails if the file changed while it was
 * read. A write goes to a temporary file in the target's folder, which is renamed over the target
 * only after every write and the sync have succeeded. WholeFileWriter is driven open, write,
 * finish, place; its first failure is kept in m_failure and makes every later step fail. Each step
 * first asks faultAt, so tests can make it meet a chosen system error.
 */
#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The hook is empty unless a test set it; it then returns the errno a step should meet, or 0 for
// none.
std::function<int(const QString &, FileStep)> g_fileFaults;

// The fault a test asked for at this step, as the system would report it.
bool faultAt(const QString &path, FileStep step)
{
    // Setting errno lets every caller treat a requested fault exactly like a failed system call.
    const int error = g_fileFaults ? g_fileFaults(path, step) : 0;
    if (error != 0)
        errno = error;
    return error != 0;
}

FileIdentity identityOf(const struct stat &info)
{
    // The modification time is kept in nanoseconds: 2 s and 5 ns gives 2,000,000,005.
    return FileIdentity{quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                        qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// What a write error says of its cause.
FileFault writeFault(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileFault::Full;
    case EROFS:
    case EACCES:
    case EPERM:
        return FileFault::ReadOnly;
    case EISDIR:
        return FileFault::NotAFile;
    default:
        return FileFault::Failed;
    }
}

QByteArray encodedPath(const QString &path)
{
    return QFile::encodeName(path);
}

// Syncs the folder of path, so that a rename or a removal in it lasts. A file
// system that cannot sync a folder has nothing to sync.
void syncFolderOf(const QString &path)
{
    const int fd = ::open(encodedPath(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    struct stat info;
    if (path.isEmpty() || ::stat(encodedPath(path).constData(), &info) != 0)
        return std::nullopt;
    return identityOf(info);
}

QString fileFailureText(const QString &noun, const FileFailure &failure)
{
    const QString file = noun + QLatin1Char(' ') + failure.path;
    const QString cause = failure.error ? systemErrorText(failure.error) : QString();
    switch (failure.fault) {
    case FileFault::None:
        break;
    case FileFault::NotAFile:
        return file
            + QStringLiteral(" cannot be used: it is not a file (a folder or another kind of file stands in "
                             "its place).");
    case FileFault::Unreadable:
        return file + QStringLiteral(" cannot be read") + (cause.isEmpty() ? QString() : QStringLiteral(": ") + cause)
            + QLatin1Char('.');
    case FileFault::Changed:
        return file + QStringLiteral(" cannot be read: it changed while it was read. Try again.");
    case FileFault::ReadOnly:
        return file + QStringLiteral(" cannot be written: the file or its folder is read-only (") + cause
            + QStringLiteral(").");
    case FileFault::Full:
        return file
            + QStringLiteral(" cannot be written: there is no room for it (the disk is full, or a size limit or "
                             "quota is reached).");
    case FileFault::Failed:
        return file + QStringLiteral(" cannot be written")
            + (cause.isEmpty() ? QString() : QStringLiteral(": ") + cause) + QLatin1Char('.');
    }
    return file + QStringLiteral(" cannot be used.");
}

WholeRead readWholeFile(const QString &path, QByteArray &bytes, FileIdentity &identity, FileFailure &failure)
{
    bytes.clear();
    failure = FileFailure{FileFault::None, path, 0};
    // Not blocking: a pipe in place of the file must not hold the program.
    const int fd = faultAt(path, FileStep::Read)
        ? -1
        : ::open(encodedPath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Only ENOENT means nothing stands there. EISDIR and ENXIO count as something other than a
    // file standing at the path.
    if (fd < 0) {
        if (errno == ENOENT)
            return WholeRead::Absent;
        failure.fault = errno == EISDIR || errno == ENXIO ? FileFault::NotAFile : FileFault::Unreadable;
        failure.error = errno;
        return WholeRead::Failed;
    }
    struct stat before;
    struct stat after;
    bool read = ::fstat(fd, &before) == 0;
    // A pipe or device is refused right after opening, before any read could wait on it.
    if (read && !S_ISREG(before.st_mode)) {
        ::close(fd);
        failure.fault = FileFault::NotAFile;
        return WholeRead::Failed;
    }
    // The buffer starts at the size fstat reported and grows by 4096 bytes when the file holds
    // more. A read returning 0 ends the file; one below 0, other than EINTR, fails it.
    if (read)
        bytes.resize(qsizetype(before.st_size));
    qsizetype size = 0;
    while (read) {
        if (size == bytes.size())
            bytes.resize(size + 4096); // grown since it was looked at
        const ssize_t got = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            read = got == 0;
            break;
        }
        size += got;
    }
    // errno is taken before fstat and close can change it; it is used only when the read failed.
    const int error = errno;
    read = read && ::fstat(fd, &after) == 0;
    ::close(fd);
    bytes.truncate(size);
    if (!read) {
        bytes.clear();
        failure.fault = FileFault::Unreadable;
        failure.error = error;
        return WholeRead::Failed;
    }
    identity = identityOf(after);
    // The identity before and after must match, and the bytes read must equal the final size. A
    // file growing from 100 to 150 bytes during the read has another size afterwards and gives
    // Changed.
    if (!(identityOf(before) == identity) || size != identity.size) {
        bytes.clear();
        failure.fault = FileFault::Changed;
        return WholeRead::Failed;
    }
    return WholeRead::Read;
}

WholeFileWriter::~WholeFileWriter()
{
    discard();
}

// Keeps only the first failure and returns false, so callers can end with return fail(...).
bool WholeFileWriter::fail(FileFault fault, int error)
{
    if (m_failure.fault == FileFault::None)
        m_failure = FileFailure{fault, m_path, error};
    return false;
}

bool WholeFileWriter::open(const QString &path)
{
    discard();
    m_path = path;
    m_failure = FileFailure();
    m_finished = false;
    // A link is followed: the file it names is the one replaced.
    QFileInfo target(path);
    // Up to 32 links are followed. The final target becomes m_path, so the temporary file is made
    // in the target's folder and the rename replaces the file rather than the link.
    for (int hops = 0; target.isSymLink() && hops < 32; ++hops)
        target = QFileInfo(target.symLinkTarget());
    if (target.isSymLink())
        return fail(FileFault::Failed, ELOOP);
    m_path = target.filePath();
    // A path ending in a separator has no file name and fails like a missing path.
    if (path.isEmpty() || target.fileName().isEmpty())
        return fail(FileFault::Failed, ENOENT);
    if (target.isDir())
        return fail(FileFault::NotAFile, EISDIR);
    struct stat existing;
    const bool replacing = ::stat(encodedPath(m_path).constData(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        return fail(FileFault::NotAFile, 0);
    // For a target "a.txt" the temporary name is ".a.txt.<random base 36>.tmp". O_EXCL never
    // reuses an existing file; only EEXIST leads to another name, at most 100 times.
    const QString stem = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QLatin1Char('.');
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        if (faultAt(m_path, FileStep::Open))
            break;
        m_temporary = stem + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
        m_fd = ::open(encodedPath(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int error = errno;
        m_temporary.clear();
        return fail(writeFault(error), error);
    }
    // The new file keeps the permissions of the one it replaces.
    if (replacing)
        ::fchmod(m_fd, existing.st_mode & 07777);
    return true;
}

bool WholeFileWriter::write(QByteArrayView bytes)
{
    if (m_fd < 0 || m_finished || m_failure.fault != FileFault::None)
        return false;
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        if (faultAt(m_path, FileStep::Write))
            return fail(writeFault(errno), errno);
        // A write may put fewer bytes than asked, so the loop carries on from where it stopped.
        const ssize_t put = ::write(m_fd, data, size_t(left));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // A write that puts nothing without an error has met a limit.
            const int error = put < 0 ? errno : ENOSPC;
            return fail(writeFault(error), error);
        }
        data += put;
        left -= put;
    }
    return true;
}

bool WholeFileWriter::finish()
{
    if (m_fd < 0 || m_failure.fault != FileFault::None)
        return false;
    if (m_finished)
        return true;
    struct stat info;
    // fsync makes a full disk or I/O error show here, before the rename. The identity is taken
    // from the synced file, and the rename keeps it.
    if (faultAt(m_path, FileStep::Sync) || ::fsync(m_fd) != 0 || ::fstat(m_fd, &info) != 0)
        return fail(writeFault(errno), errno);
    m_identity = identityOf(info);
    m_finished = true;
    return true;
}

bool WholeFileWriter::place()
{
    if (!finish())
        return false;
    // A rename within one folder replaces the target in one step. On failure the temporary file
    // stays until discard() or the destructor removes it.
    if (faultAt(m_path, FileStep::Rename)
        || ::rename(encodedPath(m_temporary).constData(), encodedPath(m_path).constData()) != 0)
        return fail(writeFault(errno), errno);
    ::close(m_fd);
    m_fd = -1;
    // Clearing m_temporary keeps discard() from unlinking the placed file, which now carries the
    // target's name.
    m_temporary.clear();
    syncFolderOf(m_path);
    return true;
}

void WholeFileWriter::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(encodedPath(m_temporary).constData());
        m_temporary.clear();
    }
    m_finished = false;
}

bool writeWholeFile(const QString &path, QByteArrayView bytes, FileFailure &failure)
{
    WholeFileWriter file;
    // The && chain stops at the first failure, and the writer's destructor then removes any
    // temporary file.
    const bool written = file.open(path) && file.write(bytes) && file.place();
    failure = file.failure();
    return written;
}

bool removeWholeFile(const QString &path, FileFailure &failure)
{
    failure = FileFailure{FileFault::None, path, 0};
    // A missing file counts as removed. A requested fault or a failed unlink is mapped like a
    // write error, with EISDIR as not a file.
    if (faultAt(path, FileStep::Remove) || (::unlink(encodedPath(path).constData()) != 0 && errno != ENOENT)) {
        failure.error = errno;
        failure.fault = errno == EISDIR ? FileFault::NotAFile : writeFault(errno);
        return false;
    }
    syncFolderOf(path);
    return true;
}

void setFileFaults(std::function<int(const QString &path, FileStep step)> faults)
{
    g_fileFaults = std::move(faults);
}
