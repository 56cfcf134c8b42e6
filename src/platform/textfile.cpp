#include "platform/textfile.h"

#include "platform/textcodec.h"

#include <QFile>
#include <QFileDevice>

#include <cstring>

#include <sys/stat.h>

QStringList splitTextLines(const QString &text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        const qsizetype end = text.indexOf(QLatin1Char('\r'), start);
        if (end < 0) {
            // The text after the last CR, when there is any.
            lines.append(start == 0 ? text : text.sliced(start));
            break;
        }
        lines.append(text.sliced(start, end - start));
        start = end + 1;
        if (start < n && text.at(start) == QLatin1Char('\n'))
            ++start;
    }
    return lines;
}

bool readTextLines(const QString &path, QStringList &lines)
{
    int errorNumber = 0;
    QString errorText;
    return readTextLines(path, lines, errorNumber, errorText);
}

bool ByteLineReader::next(QByteArrayView &line)
{
    const qsizetype n = m_bytes.size();
    if (m_start >= n)
        return false;
    const void *const cr = std::memchr(m_bytes.data() + m_start, '\r', size_t(n - m_start));
    if (!cr) {
        // The bytes after the last CR.
        line = m_bytes.sliced(m_start);
        m_start = n;
        return true;
    }
    const qsizetype end = static_cast<const char *>(cr) - m_bytes.data();
    line = m_bytes.sliced(m_start, end - m_start);
    m_start = end + 1;
    if (m_start < n && m_bytes.at(m_start) == '\n')
        ++m_start;
    return true;
}

bool readWholeFile(const QString &path, QByteArray &bytes, int &errorNumber, QString &errorText)
{
    bytes.clear();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        describeFileError(file.error(), file.errorString(), errorNumber, errorText);
        return false;
    }
    return true;
}

bool readTextLines(const QString &path, QStringList &lines, int &errorNumber, QString &errorText)
{
    lines.clear();
    QByteArray bytes;
    if (!readWholeFile(path, bytes, errorNumber, errorText))
        return false;
    lines = splitTextLines(fromWindows1252(bytes));
    return true;
}

void describeFileError(int qtFileError, const QString &qtErrorText, int &number, QString &text)
{
    switch (qtFileError) {
    case QFileDevice::NoError:
        number = FileErrorNone;
        text.clear();
        return;
    case QFileDevice::PermissionsError:
        number = FileErrorPermission;
        text = QStringLiteral("Permission denied");
        return;
    case QFileDevice::ResourceError:
        number = FileErrorDiskFull;
        text = QStringLiteral("Disk full");
        return;
    default:
        break;
    }
    const QString lower = qtErrorText.toLower();
    if (lower.contains(QLatin1String("permission")) || lower.contains(QLatin1String("read-only"))
        || lower.contains(QLatin1String("not writable"))) {
        number = FileErrorPermission;
        text = QStringLiteral("Permission denied");
    } else if (lower.contains(QLatin1String("no such file")) || lower.contains(QLatin1String("not found"))) {
        number = FileErrorPathNotFound;
        text = QStringLiteral("Path not found");
    } else if (lower.contains(QLatin1String("no space")) || lower.contains(QLatin1String("too large"))
               || lower.contains(QLatin1String("quota"))) {
        // A full disk, a file-size limit or a used-up quota: the file does
        // not fit where it goes.
        number = FileErrorDiskFull;
        text = QStringLiteral("Disk full");
    } else {
        number = FileErrorPathAccess;
        text = qtErrorText.isEmpty() ? QStringLiteral("Path/File access error")
                                     : QStringLiteral("Path/File access error (") + qtErrorText + QLatin1Char(')');
    }
}

TextFileWriter::~TextFileWriter()
{
    discard();
}

void TextFileWriter::writeFailed()
{
    m_writeFailed = true;
    int number = 0;
    QString description;
    describeFileError(m_file->error(), m_file->errorString(), number, description);
    // A write to a regular file that stops short without a cause ("Unknown
    // error": some bytes got there, the rest did not) ran out of room: a
    // full disk, a file-size limit or a quota.
    const QString cause = m_file->errorString();
    if (number == FileErrorPathAccess && m_file->error() == QFileDevice::WriteError
        && (cause.isEmpty() || cause.contains(QLatin1String("Unknown error"), Qt::CaseInsensitive))) {
        number = FileErrorDiskFull;
        description = QStringLiteral("Disk full");
    }
    fail(number ? number : FileErrorDiskFull, description.isEmpty() ? QStringLiteral("Disk full") : description);
}

void TextFileWriter::fail(int number, const QString &text)
{
    if (m_errorNumber == 0) {
        m_errorNumber = number;
        m_errorText = text;
    }
}

bool TextFileWriter::open(const QString &path, TextEncoding encoding)
{
    discard();
    m_path = path;
    m_encoding = encoding;
    m_writeFailed = false;
    m_errorNumber = 0;
    m_errorText.clear();
    if (path.isEmpty()) {
        fail(FileErrorBadName, QStringLiteral("Bad file name or number"));
        return false;
    }
    m_file = std::make_unique<QSaveFile>(path);
    m_file->setDirectWriteFallback(false);
    if (!m_file->open(QIODevice::WriteOnly)) {
        int number = 0;
        QString text;
        describeFileError(m_file->error(), m_file->errorString(), number, text);
        fail(number, text);
        m_file.reset();
        return false;
    }
    if (encoding == TextEncoding::Utf8WithBom) {
        static const QByteArray byteOrderMark("\xEF\xBB\xBF");
        if (m_file->write(byteOrderMark) != byteOrderMark.size())
            writeFailed();
    }
    return true;
}

bool TextFileWriter::isOpen() const
{
    return m_file != nullptr;
}

QString TextFileWriter::fileIdentity() const
{
    struct stat info;
    if (!m_file || m_file->handle() < 0 || ::fstat(m_file->handle(), &info) != 0)
        return QString();
    return QString::number(quint64(info.st_dev)) + QLatin1Char(':') + QString::number(quint64(info.st_ino));
}

void TextFileWriter::write(const QString &text)
{
    if (!m_file || m_writeFailed)
        return;
    const QByteArray bytes = m_encoding == TextEncoding::Utf8WithBom ? text.toUtf8() : toWindows1252(text);
    if (m_file->write(bytes) != bytes.size())
        writeFailed();
}

void TextFileWriter::writeLine(const QString &text)
{
    write(text + QStringLiteral("\r\n"));
}

bool TextFileWriter::complete()
{
    if (!m_file)
        return false;
    // QSaveFile::commit does not see a failure of the last flush of its
    // buffer (a full disk): it would put a cut-off file in place. Flush here
    // and check.
    if (!m_writeFailed && (!m_file->flush() || m_file->error() != QFileDevice::NoError))
        writeFailed();
    if (m_writeFailed) {
        discard();
        return false;
    }
    return true;
}

bool TextFileWriter::commit()
{
    if (!complete())
        return false;
    const bool ok = m_file->commit();
    if (!ok) {
        int number = 0;
        QString text;
        describeFileError(m_file->error(), m_file->errorString(), number, text);
        fail(number ? number : FileErrorPathAccess, text);
    }
    m_file.reset();
    return ok;
}

void TextFileWriter::discard()
{
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
}
