#pragma once
// Files read and written whole. Every file the program keeps or makes (the
// settings file, the export histories, the journal of a run, bank and review
// files) is written to a temporary file beside its target, every byte
// checked, synced, and renamed over the target; the folder is synced after
// the rename. A reader therefore sees the old file or the new one, never a
// part, and needs no waiting: a file that changes while it is read is a read
// failure.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// Which file stands at a path, and which contents: a file replaced by a
// rename has another inode; one rewritten in place another size or time.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    bool operator==(const FileIdentity &) const = default;
};

// The identity of the file at path (links followed); none when there is none.
std::optional<FileIdentity> fileIdentity(const QString &path);

// Why a file could not be read or written.
enum class FileFault {
    None,
    NotAFile,   // a folder, a pipe or a device stands at the path
    Unreadable, // it cannot be opened or read
    Changed,    // it changed while it was read
    ReadOnly,   // the file or its folder cannot be written
    Full,       // no room: a full disk, a file-size limit or a quota
    Failed,     // any other error of the system
};

struct FileFailure {
    FileFault fault = FileFault::None;
    QString path;
    int error = 0; // the system's error number, when it gave one
};

// The failure in words for the user, naming the file as noun and path: for
// instance "The settings file /home/a/.config/QVN/x.ini cannot be written:
// there is no room for it (the disk is full, or a size limit is reached)."
QString fileFailureText(const QString &noun, const FileFailure &failure);

enum class WholeRead { Read, Absent, Failed };

// Reads the regular file at path whole, at once: Absent when nothing stands
// there; Failed (failure says why) for anything but a regular file (never
// waiting on a pipe), a file that cannot be read, or one that changed while
// it was read. identity is that of the file read.
WholeRead readWholeFile(const QString &path, QByteArray &bytes, FileIdentity &identity, FileFailure &failure);

// A file written whole: open() makes a temporary file beside path, write()
// puts bytes into it (every byte checked), finish() syncs and closes it and
// place() renames it over path and syncs the folder. Until place() the file
// at path stays as it was; a writer dropped before leaves no trace. After a
// failure every later step fails too; failure() tells the first.
class WholeFileWriter {
public:
    WholeFileWriter() = default;
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    bool open(const QString &path);
    bool write(QByteArrayView bytes);
    bool finish();
    bool place();
    void discard();

    bool isOpen() const { return !m_temporary.isEmpty(); }
    QString path() const { return m_path; }
    // The file written (a rename keeps its device and inode).
    FileIdentity identity() const { return m_identity; }
    const FileFailure &failure() const { return m_failure; }

private:
    bool fail(FileFault fault, int error);

    QString m_path;
    QString m_temporary;
    int m_fd = -1;
    bool m_finished = false;
    FileIdentity m_identity;
    FileFailure m_failure;
};

// open, write, finish and place in one call.
bool writeWholeFile(const QString &path, QByteArrayView bytes, FileFailure &failure);

// Removes the file at path (nothing there is no error) and syncs its folder.
bool removeWholeFile(const QString &path, FileFailure &failure);

// For tests: the system error a step of reading or writing path is to meet
// (0: none), so that an unreadable file, a read-only folder or a full disk
// can be met by any user, the superuser too.
enum class FileStep { Read, Open, Write, Sync, Rename, Remove };
void setFileFaults(std::function<int(const QString &path, FileStep step)> faults);
