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

#include "foundation/exporthistory.h"
#include "intake/reporttable.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The current account's includeAlphaNumericChecks option: check numbers
// such as "A1234" count by their digits.
extern bool alphaNumericChecksAllowed;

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
