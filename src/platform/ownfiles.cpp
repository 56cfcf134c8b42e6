#include "platform/ownfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file descriptor, closed when it goes out of scope.
struct OwnDescriptor {
    explicit OwnDescriptor(int fd)
        : fd(fd)
    {
    }
    ~OwnDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OwnDescriptor(const OwnDescriptor &) = delete;
    OwnDescriptor &operator=(const OwnDescriptor &) = delete;
    const int fd;
};

} // namespace

bool makeOwnFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    // Without a "/" at the end: a name ending in one would follow a link.
    const QString clean = QDir::cleanPath(path);
    const QByteArray name = QFile::encodeName(clean);
    if (::mkdir(name.constData(), 0700) != 0 && errno == ENOENT) {
        if (QDir().mkpath(QFileInfo(clean).absolutePath()))
            ::mkdir(name.constData(), 0700);
    }
    // Whatever stands there now, made just now or before: checked as opened.
    const OwnDescriptor folder(::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info;
    if (folder.fd < 0 || ::fstat(folder.fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & 077) == 0 || ::fchmod(folder.fd, 0700) == 0;
}

bool readOwnRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    bytes.clear();
    if (path.isEmpty() || maxBytes < 0)
        return false;
    // Not blocking: opening a pipe for reading would wait for a writer.
    const OwnDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info;
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()
        || info.st_size > maxBytes)
        return false;
    // Read to its end, whatever the size said: a file that grew past the
    // bound meanwhile is refused as well.
    QByteArray content(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == content.size()) {
            if (got > maxBytes)
                return false;
            content.resize(qsizetype(qMin(maxBytes + 1, qint64(got) * 2)));
        }
        const ssize_t n = ::read(file.fd, content.data() + got, size_t(content.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    content.truncate(got);
    bytes = std::move(content);
    return true;
}
