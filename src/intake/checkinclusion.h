#pragma once
// Which report rows go into a bank file, and the bookkeeping that goes with
// each accepted check: the account's export history and the run's sent list.
//
// How a bank writer uses it, for every report row from 2 to the last row:
//
//   bool isVoid = false, previouslySent = false;
//   if (isCheckIncluded(reportTable, row, numberCol, clearedCol, amountCol,
//                       descriptionCol, true, false, includeVoids, isVoid,
//                       skipPriorChecks, previouslySent, exportedTransactions,
//                       dateCol, nameCol, batchNum, false, runCheckList)) {
//       if (the writer cannot write the check after all) {
//           withdrawCheck(row, exportedTransactions, runCheckList);
//           ... count it, or recordExclusionReason(...) with the writer's reason
//           continue;
//       }
//       ... write the record
//   } else {
//       ... count the exclusion, or recordExclusionReason(...)
//   }
//
// The export run builds both lists before calling the writer,
//   ExportHistory exportedTransactions(storedHistoryText);
//   RunCheckList runCheckList;
// and afterwards stores exportedTransactions.text() (only when the bank file
// was created) and writes the review file from runCheckList.text().

#include "intake/reporttable.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The current account's includeAlphaNumericChecks option: check numbers
// such as "A1234" count by their digits.
extern bool alphaNumericChecksAllowed;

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

    // isCheckIncluded adds; writers take a check back with withdrawCheck.
    // add puts entry in front of the history for the check of report row row
    // (a row from 0 on); withdraw takes back the entry added for row in this
    // run (entries of the stored text stay).
    void add(int row, QStringView entry);
    void withdraw(int row);
    // Room for up to entries added entries (one per report row at most), so
    // that the lists and the index do not grow entry by entry.
    void reserveAdded(qsizetype entries);

private:
    // One indexed entry: a view of its whole text (into the stored text or
    // into an added entry) and the entry indexed before it under the same
    // first part (-1 for none).
    struct Indexed {
        QStringView entry;
        qsizetype sameFirstPart;
    };
    // The added entry of a row: where it stands in m_added (-1 for none) and
    // in m_indexed (-1 when it has no "|" and is not indexed).
    struct AddedAt {
        qsizetype added = -1;
        qsizetype indexed = -1;
    };

    // A copy of entry in the added entries' texts.
    QStringView store(QStringView entry);
    qsizetype index(QStringView entry);
    void unindex(qsizetype at);
    // The rest after the first "|" of every indexed entry whose first part is
    // key's, until check says true; whether it did.
    template <typename Check> bool anyWithFirstPart(QStringView firstPart, Check check) const;

    // The texts the views point into: the stored text, and blocks that hold
    // the added entries one after the other. Neither is ever changed in
    // place where a view points: a block only grows into the room it was
    // made with, and never while it is shared with a copy of the history.
    QString m_storedText;
    QList<QString> m_blocks;
    QVector<QStringView> m_added;  // oldest first; empty once withdrawn
    QVector<AddedAt> m_addedByRow; // by report row
    qsizetype m_liveAdded = 0;
    QVector<Indexed> m_indexed;
    // First part of an entry -> the last entry indexed with it.
    QHash<QStringView, qsizetype> m_lastByFirstPart;
};

// The sent list of one export run ("runCheckList"): "," and the check number
// for every accepted check, "," "Prior:" and the check number for every check
// skipped as previously sent, in report row order (",501,Prior:502,503").
// Check numbers are the "Document Number" cells unchanged.
class RunCheckList {
public:
    QString text() const;

    // isCheckIncluded adds; writers take a check back with withdrawCheck,
    // which removes every sent item of the row ("Prior:" items stay).
    void addSent(int row, const QString &key);
    void addPrior(const QString &key);
    void withdraw(int row);
    // Room for up to items items (one per report row at most).
    void reserve(qsizetype items);

    // The whole keys of the checks skipped as sent before (the summary review
    // file looks rows up by key, so that a key holding a comma never matches
    // part of another one).
    QSet<QString> priorKeys() const;
    // Whether the check of this report row is still in the list: a second row
    // with a number already sent in this run is not.
    bool sentRow(int row) const { return lastSentOf(row) >= 0; }

    // Whether a check of this run still in the list has check number key
    // (its history form, historyKey).
    bool sentNumber(const QString &key) const { return m_sentByNumber.value(key) > 0; }
    // A row left out because an earlier row of this run took its number
    // (review reason "Duplicate Check Number").
    void addDuplicate(int row) { m_duplicateRows.insert(row); }
    bool duplicateRow(int row) const { return m_duplicateRows.contains(row); }

private:
    // An item of the list: ",key" or ",Prior:key", nothing once withdrawn.
    struct Item {
        QString key;
        qsizetype previousOfRow; // a sent item: the row's sent item before it, -1 none
        bool prior;
        bool withdrawn;
    };
    qsizetype lastSentOf(int row) const
    {
        return row >= 0 && row < m_lastSentOfRow.size() ? m_lastSentOfRow.at(row) : -1;
    }

    QVector<Item> m_items;
    QVector<qsizetype> m_lastSentOfRow; // by report row: its last sent item, -1 none
    QHash<QString, int> m_sentByNumber; // history key -> sent items not withdrawn
    QSet<int> m_duplicateRows;
};

// For a check the writer drops after isCheckIncluded accepted it (no payee, no
// address, an amount too large for its field, any reason of its own): removes
// the check's history entry and its sent-list item, so the check leaves no
// trace and is offered again next time. Harmless for a row that was not
// accepted.
void withdrawCheck(int row, ExportHistory &exportedTransactions, RunCheckList &runCheckList);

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

// Decides whether report row row is a check that goes into the bank file.
//
// A check goes in when all of these hold:
// - its "Document Number", without surrounding blanks, is not empty and reads
//   as a number, or (alphaNumericChecksAllowed) holds at least one digit;
// - includeAll is set, or unclearedOnly is set and its "Cleared" cell is empty
//   or exactly "Uncleared" (a cleared void counts as uncleared in a format
//   that takes voids);
// - it is no void, or includeVoids is set; a void is a row whose
//   "Description" marks it (its first word is VOID, VOIDED or VOID: in any
//   case, after "VOIDED -", "VOID -", "VOIDED :", "VOID :" and "VOIDED:" were
//   read as "VOID:") and whose "Amount" is zero in whole cents (isVoidRow); a
//   row with a non-zero amount is an issued check whatever its memo says;
// - its "Amount" reads as a number whose whole cents are below 0, or are 0
//   for a void (above 0 is money coming in: no check, and nothing is
//   recorded for it);
// - its "Date" reads as a date;
// - it was not sent before, or skipPriorChecks is off. For a void (in a
//   format that takes voids) only a void entry of the history counts as sent
//   (containsVoid); for an issued check only an entry that is not a void's
//   (containsNonVoid); a void in a format without voids, any entry;
// - no earlier row of this run went in with its check number (historyKey):
//   such a row would put one number twice into the bank file, so it is left
//   out as a duplicate (runCheckList.duplicateRow) whatever skipPriorChecks
//   says. A row whose number this run took is judged against that row, not
//   against the history the run itself extended: it is never previously
//   sent, and never "Prior:".
//
// isVoid and previouslySent are set on every call. A newly accepted check that
// is not in the history yet is put in front of exportedTransactions, unless
// noHistory is set (a writer's first pass that only totals the checks). An
// accepted check is added to runCheckList; a check skipped because it was sent
// before is added as "Prior:".
bool isCheckIncluded(const ReportTable &reportTable, int row, int documentNumberColumn, int clearedColumn,
                     int amountColumn, int descriptionColumn, bool unclearedOnly, bool includeAll, bool includeVoids,
                     bool &isVoid, bool skipPriorChecks, bool &previouslySent, ExportHistory &exportedTransactions,
                     int dateColumn, int nameColumn, int batchNum, bool noHistory, RunCheckList &runCheckList);
