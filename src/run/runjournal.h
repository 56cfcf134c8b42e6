#pragma once
// The journal of a run's last step. The books (history, batch number, export
// count) are stored before the bank file is put in place; a run killed in
// between would leave checks recorded as sent that are in no file. So the run
// writes, under the store's lock and before its books, a small file in the
// settings folder that names the bank file (its path, length and SHA-256) and
// what the books gained; it goes once the file is in place or the books are
// undone. A journal left behind (the run ended before) is settled at the next
// start: the books keep the run when its bank file is in place (the file at
// the target has its bytes), else the run is taken out of them.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QLockFile;

// What one run put into the books, and where its bank file goes.
struct BooksOfARun {
    QString accountKey;
    QString target;                        // the bank file's path
    qint64 fileLength = -1;                // the bank file the run made: its length
    QString fileSha256;                    // and the SHA-256 of its bytes, in hex
    QString heldFile;                      // journals of an earlier build: "device:inode"
    QString entries;                       // the history entries the run stored, as stored text
    QStringList checks;                    // their check numbers
    std::optional<QString> batchNum;       // the batch number the run stored
    std::optional<QString> formerBatchNum; // the batch number stored before
    std::optional<QString> exportCount;    // the count of exports the run stored
};

// The bytes of a journal, and the journal of bytes; none when they are not
// a journal.
QByteArray journalBytes(const BooksOfARun &books);
std::optional<BooksOfARun> parseJournal(QByteArrayView bytes);

// The journal of the run in progress, locked while the run lives, so that
// another copy of the program never settles it.
class RunJournal {
public:
    RunJournal();
    ~RunJournal();
    RunJournal(const RunJournal &) = delete;
    RunJournal &operator=(const RunJournal &) = delete;

    // Writes the journal whole (on disk when it returns); false when it
    // cannot be (errorText tells why).
    bool write(const BooksOfARun &books);
    QString errorText() const { return m_error; }
    // Removes it and its lock: the run's books and bank file agree.
    void clear();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QString m_error;
};

// Takes the run out of the books under the store's lock, from the books as
// stored then (AccountBooks::withoutRun): the same in the run that failed to
// place its file and at the next start. False when the store could not be
// read or written; tookOut tells how many of its entries were taken out.
bool undoTheBooks(const BooksOfARun &books, int &tookOut);

// Check numbers for a message: at most 20, then "and N more".
QString checkNumbersText(const QStringList &checks);

// The message for a run whose books could not be undone: the checks recorded
// as sent that are not in the bank file.
QString checksInNoFileText(const BooksOfARun &books);

// Settles every journal that no running copy of the program holds, and tells
// the user what was done in one message.
void recoverInterruptedRuns();
