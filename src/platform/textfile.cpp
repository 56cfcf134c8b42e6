/*
 * Reads whole files as Windows-1252 lines and writes text files through WholeFileWriter, mapping
 * Qt and system failures to the numbered errors the user sees. A TextFileWriter is used as open,
 * then write or writeLine any number of times, then commit, optionally after complete. Encoded
 * text is gathered and written in 64 KiB pieces. The first failure is kept, and every later write
 * is skipped.
 */
#include "platform/textfile.h"

#include "platform/textcodec.h"

#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <cstring>

// Only a CR ends a line, so "a\r\nb\nc\r" gives "a" and "b\nc". The loop stops when start reaches
// the end, so there is no empty last line, and an empty text gives an empty list.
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
        // An LF right after a CR belongs to the same line end, but a second CR starts a new line:
        // "a\r\r" gives "a" and an empty line.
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
    // memchr scans only from the current start, so each byte is looked at once over all calls.
    // Every line is a view into the bytes given to the constructor, which must stay alive while
    // the lines are used.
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

// error() stays NoError only when open and readAll both succeeded, so one check covers both. bytes
// is emptied on failure so no part of a file is returned.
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

// Qt's own codes are mapped first. Any other is classified by words in its lower-cased text, so a
// text such as "No space left on device" becomes 61 "Disk full", and a text matching nothing
// becomes 75 with Qt's text in parentheses.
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

// Faults other than ReadOnly and Full are told apart by the system error number. An Unreadable
// failure with ENOENT becomes 76 "Path not found", and a fault without an error number becomes 75
// with no cause.
void describeFileFailure(const FileFailure &failure, int &number, QString &text)
{
    switch (failure.fault) {
    case FileFault::None:
        number = FileErrorNone;
        text.clear();
        return;
    case FileFault::ReadOnly:
        number = FileErrorPermission;
        text = QStringLiteral("Permission denied");
        return;
    case FileFault::Full:
        number = FileErrorDiskFull;
        text = QStringLiteral("Disk full");
        return;
    case FileFault::NotAFile:
    case FileFault::Unreadable:
    case FileFault::Changed:
    case FileFault::Failed:
        break;
    }
    if (failure.error == ENOENT || failure.error == ENOTDIR) {
        number = FileErrorPathNotFound;
        text = QStringLiteral("Path not found");
        return;
    }
    number = FileErrorPathAccess;
    text = failure.error == 0 ? QStringLiteral("Path/File access error")
                              : QStringLiteral("Path/File access error (")
            + QString::fromLocal8Bit(std::strerror(failure.error)) + QLatin1Char(')');
}

TextFileWriter::~TextFileWriter()
{
    discard();
}

// A failure that records no fault maps to number 0, so 75 is used then, which keeps errorNumber()
// non-zero after any failed write.
void TextFileWriter::writeFailed()
{
    m_writeFailed = true;
    int number = 0;
    QString description;
    describeFileFailure(m_file->failure(), number, description);
    fail(number ? number : FileErrorPathAccess, description);
}

// Only the first failure is kept; later calls cannot overwrite it until open() clears it.
void TextFileWriter::fail(int number, const QString &text)
{
    if (m_errorNumber == 0) {
        m_errorNumber = number;
        m_errorText = text;
    }
}

// All state, the hash and size included, is reset so one writer can be reused. An empty path fails
// with 52 before anything is created on disk.
bool TextFileWriter::open(const QString &path, TextEncoding encoding)
{
    discard();
    m_path = path;
    m_encoding = encoding;
    m_writeFailed = false;
    m_errorNumber = 0;
    m_errorText.clear();
    m_hash.reset();
    m_size = 0;
    if (path.isEmpty()) {
        fail(FileErrorBadName, QStringLiteral("Bad file name or number"));
        return false;
    }
    m_file = std::make_unique<WholeFileWriter>();
    if (!m_file->open(path)) {
        int number = 0;
        QString text;
        describeFileFailure(m_file->failure(), number, text);
        fail(number, text);
        m_file.reset();
        return false;
    }
    // The byte order mark goes through the gathered bytes, so it is counted in size() and sha256()
    // like the text.
    if (encoding == TextEncoding::Utf8WithBom)
        m_gathered = QByteArray("\xEF\xBB\xBF");
    return true;
}

bool TextFileWriter::isOpen() const
{
    return m_file != nullptr;
}

QString TextFileWriter::sha256() const
{
    return QString::fromLatin1(m_hash.resultView().toByteArray().toHex());
}

bool TextFileWriter::writeGathered()
{
    if (!m_writeFailed && !m_gathered.isEmpty() && !m_file->write(m_gathered))
        writeFailed();
    m_hash.addData(m_gathered);
    m_size += m_gathered.size();
    m_gathered.clear();
    return !m_writeFailed;
}

void TextFileWriter::write(const QString &text)
{
    if (!m_file || m_writeFailed)
        return;
    m_gathered += m_encoding == TextEncoding::Utf8WithBom ? text.toUtf8() : toWindows1252(text);
    // Written in pieces: a write to the system per line would cost more than
    // the line.
    constexpr qsizetype kPiece = 64 * 1024;
    // Lines of 100 characters take 102 bytes each with CR LF. The 643rd line brings the buffer to
    // 65,586 bytes, which are written at once, and later lines gather again until the next piece
    // or complete().
    if (m_gathered.size() >= kPiece)
        writeGathered();
}

void TextFileWriter::writeLine(const QString &text)
{
    write(text + QStringLiteral("\r\n"));
}

// complete() may be called before commit(). The second call finds nothing gathered, and finish()
// returns at once for a finished file. On failure the temporary file is dropped, but errorNumber()
// and errorText() keep the cause, because discard() leaves them.
bool TextFileWriter::complete()
{
    if (!m_file)
        return false;
    if (writeGathered() && !m_file->finish())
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
    // Whatever place() returns, resetting m_file destroys the WholeFileWriter, whose destructor
    // removes a temporary file left by a failed rename.
    const bool ok = m_file->place();
    if (!ok)
        writeFailed();
    m_file.reset();
    return ok;
}

void TextFileWriter::discard()
{
    m_gathered.clear();
    if (m_file) {
        m_file->discard();
        m_file.reset();
    }
}
