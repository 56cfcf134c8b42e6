#pragma once
// The export history of one account: the text that keeps every check sent
// to the bank, so that no check is sent twice. The export run, the history
// dialog and the settings backup read and write it only through here.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The export history of one account (setting exportedTransactions): entries newest
// first, each followed by one comma. An entry is four parts joined by "|":
// the check number (commas as blanks), the batch number zero-filled to three
// digits, the check date as mm/dd/yyyy and the payee name (commas as blanks),
// for instance "501|007|01/05/2024|Acme  Inc,".
//
// Built once per run from the stored text; answers the previously-sent test
// from a lookup instead of searching the text, and puts new entries in front
// without copying the text for each one.
class ExportHistory {
public:
    ExportHistory() = default;
    // The index holds views into storedText (shared, never copied; a text
    // made with QString::fromRawData must outlive the history).
    explicit ExportHistory(const QString &storedText);

    // The history as it is stored: the stored text unchanged when no entry
    // was added, else the added entries (newest first, each followed by a
    // comma) in front of it, with every run of commas made one comma.
    QString text() const;
    // The same over another stored text: this run's added entries in front
    // of the history as it is stored now (another copy of the program may
    // have stored entries since this history was read).
    QString textOver(const QString &storedText) const;
    // The same, the added entries carrying batch number batchNum in place of
    // the one they were made with (where add was told where it stands).
    QString textOver(const QString &storedText, int batchNum) const;

    // True when key followed by "|" starts an entry: key is an entry's whole
    // first part, so "12" is not found in an entry for "112" or "120". key is
    // in its stored form (commas as blanks). Exact and case-sensitive.
    bool contains(const QString &key) const;
    // True when an entry for check number key is the entry of a void: key
    // and "|" start it, and after them come exactly the batch, the date, the
    // payee and "VOID" (see makeVoidHistoryEntry); a check number holding
    // "|" is found as well.
    bool containsVoid(const QString &key) const;
    // True when an entry for check number key (as contains finds it) is not
    // the entry of a void: what keeps an issued check from being sent twice.
    // A number sent only as a void does not hide a later issue of it.
    bool containsNonVoid(const QString &key) const;

    // Puts entry in front of the history: the writer frame adds the entry of
    // every check it wrote and keeps in its file (enterWrittenCheck).
    // batchAt, when given, is where the batch number starts in entry.
    void add(QStringView entry, qsizetype batchAt = -1);
    // Room for up to entries added entries (one per report row at most), so
    // that the lists and the index do not grow entry by entry.
    void reserveAdded(qsizetype entries);

    // The check numbers (as the history holds them) of the entries added,
    // oldest first, where add was told where their batch number stands.
    QStringList addedKeys() const;

    // The entries of the history as it is stored, newest first (empty
    // entries left out).
    QStringList entries() const;
    // The stored text of entries: each followed by one comma, empty ones
    // left out ("" for none). The run stores its history in this form too.
    static QString textOfEntries(const QStringList &entries);
    // Two stored texts as one, every entry of either kept once: newer as it
    // is stored (its entries are the newest), then the entries of older that
    // newer lacks, in older's order, each followed by a comma. newer comes
    // back unchanged when older adds nothing, and older when newer holds no
    // entry. Entries are the texts between commas, compared whole.
    static QString mergedText(const QString &newer, const QString &older);

    // An entry as the history dialog shows it, its parts set apart by " | ",
    // and the entry of such a line.
    static QString shownEntry(const QString &entry);
    static QString entryOfShown(const QString &line);

private:
    // One indexed entry: a view of its whole text (into the stored text or
    // into an added entry) and the entry indexed before it under the same
    // first part (-1 for none).
    struct Indexed {
        QStringView entry;
        qsizetype sameFirstPart;
    };
    // textOver with batchNum, or none (the minimum) to keep the entries as made.
    QString joinedOver(const QString &storedText, qint64 batchNum) const;
    // A copy of entry in the added entries' texts.
    QStringView store(QStringView entry);
    void index(QStringView entry);
    // The rest after the first "|" of every indexed entry whose first part is
    // key's, until check says true; whether it did.
    template <typename Check> bool anyWithFirstPart(QStringView firstPart, Check check) const;

    // The texts the views point into: the stored text, and blocks that hold
    // the added entries one after the other. Neither is ever changed in
    // place where a view points: a block only grows into the room it was
    // made with, and never while it is shared with a copy of the history.
    QString m_storedText;
    QList<QString> m_blocks;
    QVector<QStringView> m_added; // oldest first
    QVector<qsizetype> m_batchAt; // where each added entry's batch number starts (-1: not known)
    QVector<Indexed> m_indexed;
    // First part of an entry -> the last entry indexed with it.
    QHash<QStringView, qsizetype> m_lastByFirstPart;
};

// One history entry: the four parts joined by "|" (see ExportHistory). A "|"
// in the payee name becomes a blank, so that the parts stay apart.
QString makeHistoryEntry(const QString &checkNumberCell, int batchNum, const QDate &checkDate, const QString &nameCell);
// The entry of a void sent to the bank: the four parts and a fifth, "VOID"
// ("101|008|07/10/2026|Acme Supply|VOID"). A void is previously sent only
// when such an entry stands for its number: the entry its issued check left
// does not hide it, so the bank hears of the void once.
QString makeVoidHistoryEntry(const QString &checkNumberCell, int batchNum, const QDate &checkDate,
                             const QString &nameCell);

// The check number as the history holds it: the cell unchanged, every comma a
// blank.
QString historyKey(const QString &checkNumberCell);

// The batch number as an entry holds it: at least three digits ("007",
// "1234", "-005").
QString historyBatchText(int batchNum);

// Appends the entry of makeHistoryEntry, or with isVoid that of
// makeVoidHistoryEntry, to out.
void appendHistoryEntry(QString &out, const QString &checkNumberCell, int batchNum, const QDate &checkDate,
                        const QString &nameCell, bool isVoid);
