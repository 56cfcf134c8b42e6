#pragma once
// Reading and writing text files line by line in Windows-1252.

#include "platform/wholefile.h"

#include <QCryptographicHash>
#include <QString>
#include <QStringList>

#include <memory>

// Splits text into lines: a line ends at CR or CR LF; a lone LF does not end
// a line and stays in it. A text ending in a line end gives no empty last line.
QStringList splitTextLines(const QString &text);

// Reads the lines of bytes one by one as splitTextLines splits their text,
// not copied.
class ByteLineReader {
public:
    explicit ByteLineReader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    // The next line; false after the last one.
    bool next(QByteArrayView &line);

private:
    QByteArrayView m_bytes;
    qsizetype m_start = 0;
};

// Reads a whole file. On failure errorNumber and errorText tell why (a
// FileErrorNumber and its description), as describeFileError gives them.
bool readWholeFile(const QString &path, QByteArray &bytes, int &errorNumber, QString &errorText);

// Reads a whole Windows-1252 file into lines (see splitTextLines).
// Returns false when the file cannot be opened or read; lines is then empty.
bool readTextLines(const QString &path, QStringList &lines);
// The same; on failure errorNumber and errorText tell why (a FileErrorNumber
// and its description), as describeFileError gives them.
bool readTextLines(const QString &path, QStringList &lines, int &errorNumber, QString &errorText);

// Failure numbers of file operations, as the user sees them in messages.
enum FileErrorNumber {
    FileErrorNone = 0,
    FileErrorBadName = 52,       // bad file name or number
    FileErrorNotFound = 53,      // file not found
    FileErrorAlreadyOpen = 55,   // file already open
    FileErrorAlreadyExists = 58, // file already exists
    FileErrorDiskFull = 61,      // disk full
    FileErrorPermission = 70,    // permission denied
    FileErrorPathAccess = 75,    // path/file access error
    FileErrorPathNotFound = 76,  // path not found
};

// A text file written whole or not at all (WholeFileWriter). Lines go to a
// temporary file in the target's folder; only commit() of a complete file,
// with every write checked, renames it over the target. Until then an
// existing target stays untouched; a writer destroyed without commit()
// leaves no trace.
// What a written file's bytes are: bank and settings files are Windows-1252
// (a character it cannot hold becomes "?"); files read by people in a
// spreadsheet are UTF-8 with a byte order mark.
enum class TextEncoding { Windows1252, Utf8WithBom };

class TextFileWriter {
public:
    TextFileWriter() = default;
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    // Prepares the temporary file. False with errorNumber()/errorText() set on failure.
    bool open(const QString &path, TextEncoding encoding = TextEncoding::Windows1252);
    bool isOpen() const;
    QString path() const { return m_path; }
    // How many bytes were written, and their SHA-256 in hex.
    qint64 size() const { return m_size; }
    QString sha256() const;

    // Writes text followed by CR LF.
    void writeLine(const QString &text);
    // Writes text without a line end.
    void write(const QString &text);

    // Writes out what is gathered, checks every write and syncs the file; it
    // stays beside the target until commit(). False (the file dropped) when a
    // write failed.
    bool complete();
    // Finishes the file: renames it over the target. False when any write failed
    // or the rename did; the target is then as it was.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void discard();

    int errorNumber() const { return m_errorNumber; }
    QString errorText() const { return m_errorText; }

private:
    void fail(int number, const QString &text);
    void writeFailed();
    bool writeGathered();

    std::unique_ptr<WholeFileWriter> m_file;
    // Text encoded but not written yet: written in pieces of some size.
    QByteArray m_gathered;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_size = 0;
    QString m_path;
    bool m_writeFailed = false;
    TextEncoding m_encoding = TextEncoding::Windows1252;
    int m_errorNumber = 0;
    QString m_errorText;
};

// Maps a Qt file error to the failure number and description shown to the user.
void describeFileError(int qtFileError, const QString &qtErrorText, int &number, QString &text);
// The same for a failure of a file written whole.
void describeFileFailure(const FileFailure &failure, int &number, QString &text);
