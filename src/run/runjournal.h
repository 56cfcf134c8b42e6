#pragma once
// The journal of a run's last step. The books (history, batch number, export
// count) are stored before the bank file is put in place; a run killed in
// between would leave checks recorded as sent that are in no file. So the run
// writes, before its books, a small file in the settings folder that names
// the bank file, what stood at its path before, and what the books gained;
// it goes once the file is in place or the books are undone. A journal left
// behind (the run ended before) is settled at the next start: the books keep
// the run when its bank file is in place (the file at the target is the one
// the run made), else the run is taken out of them.

#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// What one run put into the books, and where its bank file goes.
struct BooksOfARun {
    QString accountKey;
    QString target;         // the bank file's path
    QString heldFile;       // the bank file the run made (targetIdentity once in place)
    QString entries;        // the history entries the run stored, as stored text
    QStringList checks;     // their check numbers
    QString batchNum;       // the batch number the run stored ("" when it stored none)
    QString formerBatchNum; // the batch number stored before
};

// Which file stands at path: "" when none.
QString targetIdentity(const QString &path);

// The journal of the run in progress, locked while the run lives, so that
// another copy of the program never settles it.
class RunJournal {
public:
    RunJournal();
    ~RunJournal();
    RunJournal(const RunJournal &) = delete;
    RunJournal &operator=(const RunJournal &) = delete;

    // Writes the journal (on disk when it returns); false when it cannot be
    // (errorText tells why).
    bool write(const BooksOfARun &books);
    QString errorText() const { return m_error; }
    // Removes it: the run's books and bank file agree.
    void clear();

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QString m_error;
};

// Takes the run out of the books in one commit under the store's lock: its
// history entries, its export, and its batch number when no run stored one
// since. Unless booksStored (the caller knows they were), nothing is written
// when its entries are not in the history (never stored, or taken out
// before), nor for a run that stored no entries. False when the store could
// not be read or written.
bool undoTheBooks(const BooksOfARun &books, bool booksStored = false);

// The message for a run whose books could not be undone: the checks recorded
// as sent that are not in the bank file.
QString checksInNoFileText(const BooksOfARun &books);

// Settles every journal that no running copy of the program holds, telling
// the user what was done.
void recoverInterruptedRuns();
