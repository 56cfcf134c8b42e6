#include "fuzzsupport.h"

#include "platform/messagesink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Counts the messages and answers each with its default button.
class CountingSink : public MessageSink {
public:
    MessageAnswer show(const MessageRequest &request) override
    {
        ++count;
        return request.defaultButton;
    }
    int count = 0;
};

CountingSink g_sink;
QTemporaryDir *g_scratch = nullptr;
QCoreApplication *g_app = nullptr;

} // namespace

void initializeFuzzTarget(int *argc, char ***argv)
{
    // Kept for the whole run, and removed when the process exits: libFuzzer
    // ends a run with exit(), never returning to destroy it. A process that
    // stops on a failure leaves it; the fuzz scripts give their processes a
    // temporary folder of the run's own and remove that.
    g_scratch = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/vorlith-fuzz-XXXXXX"));
    if (!g_scratch->isValid()) {
        std::fprintf(stderr, "no scratch folder in %s\n", qPrintable(QDir::tempPath()));
        std::abort();
    }
    std::atexit([] {
        delete g_scratch;
        g_scratch = nullptr;
    });
    const QString root = g_scratch->path();
    for (const char *folder : {"config", "home/Documents", "tmp", "cache", "files"})
        QDir(root).mkpath(QString::fromLatin1(folder));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(root + QStringLiteral("/home/Documents")));
    qputenv("TMPDIR", QFile::encodeName(root + QStringLiteral("/tmp")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    // Without TZ, the C library looks at /etc/localtime again on every local
    // time conversion (libzip makes one per archive entry it reads or
    // writes): the same zone, named, is read once.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    g_app = new QCoreApplication(*argc, *argv);
    setMessageSink(&g_sink);
}

QString scratchPath(const QString &name)
{
    return g_scratch->path() + QStringLiteral("/files/") + name;
}

bool writeScratchFile(const QString &path, const std::uint8_t *data, std::size_t size)
{
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

bool writeScratchFile(const QString &path, const QByteArray &bytes)
{
    return writeScratchFile(path, reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
}

int takeShownMessageCount()
{
    const int count = g_sink.count;
    g_sink.count = 0;
    return count;
}

void fuzzCheckFailed(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", condition, file, line);
    std::abort();
}
