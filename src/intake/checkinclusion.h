#pragma once
// Which report rows go into a bank file, and the books of the checks that
// went: the account's export history and the run's sent list.
//
// The decision only reads: checkVerdict judges one row from its cells, the
// history as stored and the check numbers the run has taken so far. A check
// enters the books once the writer has written it and knows it stays in the
// file (its header and trailer fit). How a bank writer uses it (the writer
// frame, src/writers/writerframe.cpp, does exactly this):
//
//   RunNumbers numbers(reportTable, columns);
//   for every report row from 2 to the last row:
//       verdict = checkVerdict(reportTable, row, columns, rules, exportedTransactions, numbers);
//       Taken:           build the check's record; a check the writer cannot
//                        write after all is counted (and reviewed) as the
//                        writer says; else numbers.take(its "Document Number")
//       SentBefore:      runCheckList.addPrior(row, its "Document Number"), then as LeftOut
//       DuplicateNumber: runCheckList.addDuplicate(row); "Duplicate Check Number"
//       LeftOut:         count the exclusion, or recordExclusionReason(...)
//   once the records of the file are final, for every check written:
//       enterWrittenCheck(reportTable, row, columns, verdict, batchNum, exportedTransactions, runCheckList);
//
// The export run builds both books before calling the writer,
//   ExportHistory exportedTransactions(storedHistoryText);
//   RunCheckList runCheckList;
// and afterwards stores exportedTransactions' text (only when the bank file
// was created) and writes the review file from runCheckList.

#include "foundation/exporthistory.h"
#include "intake/reporttable.h"

#include <QSet>
#include <QString>
#include <QVector>

// The current account's includeAlphaNumericChecks option: check numbers
// such as "A1234" count by their digits.
extern bool alphaNumericChecksAllowed;

// The report columns a check is read from, as getColumnIndex finds them (0:
// the column is missing).
struct CheckColumns {
    int number = 0;      // "Document Number"
    int name = 0;        // "Name"
    int date = 0;        // "Date"
    int amount = 0;      // "Amount"
    int cleared = 0;     // "Cleared"
    int description = 0; // "Description"
};

// Which checks a writer takes.
struct InclusionRules {
    bool unclearedOnly = true;    // checks whose "Cleared" cell is empty or "Uncleared"
    bool includeAll = false;      // every check, cleared or not
    bool includeVoids = true;     // the format takes voids
    bool skipPriorChecks = false; // checks sent before are left out
};

// The check numbers one run weighs besides the history, in their history
// form (historyKey): those of the report's issued checks, and those of the
// checks the run has taken so far.
class RunNumbers {
public:
    RunNumbers() = default;
    // The issued checks of report: every row from 2 on whose "Document
    // Number" is a check number (as checkVerdict reads it) and whose "Amount"
    // is below 0 in whole cents. (It keeps only the numbers that the report
    // also holds as voids: no other number is ever asked about.)
    RunNumbers(const ReportTable &report, const CheckColumns &columns);

    // A check of the run goes into the bank file.
    void take(const QString &checkNumberCell);
    bool taken(const QString &key) const { return m_taken.contains(key); }
    bool issued(const QString &key) const { return m_issued.contains(key); }

private:
    QSet<QString> m_issued;
    QSet<QString> m_taken;
};

// What checkVerdict says of a row: taken, or why not, and the two facts the
// writer goes on with.
struct CheckVerdict {
    enum class Outcome {
        Taken,           // the check goes into the bank file
        SentBefore,      // left out: sent before while skipPriorChecks is set (listed "Prior:")
        DuplicateNumber, // left out: "Duplicate Check Number"
        LeftOut,         // left out for any other reason: the writer names or counts it
    };
    Outcome outcome = Outcome::LeftOut;
    bool isVoid = false;
    bool previouslySent = false;

    bool taken() const { return outcome == Outcome::Taken; }
};

// The sent list of one export run ("runCheckList"): "," and the check number
// for every check written, "," "Prior:" and the check number for every check
// skipped as previously sent, in report row order (",501,Prior:502,503").
// Check numbers are the "Document Number" cells unchanged. It also knows the
// rows left out as duplicates.
class RunCheckList {
public:
    QString text() const;

    // One outcome a row; a later call for the same row replaces it.
    void addSent(int row, const QString &key);
    void addPrior(int row, const QString &key);
    // A row left out because an earlier row of this run took its number, or
    // the void of a number the report holds as issued (review reason
    // "Duplicate Check Number").
    void addDuplicate(int row);
    // Room for rows up to rows (one outcome per report row at most).
    void reserve(qsizetype rows);

    // The whole keys of the checks skipped as sent before (the summary review
    // file looks rows up by key, so that a key holding a comma never matches
    // part of another one).
    QSet<QString> priorKeys() const;
    // Whether the check of this report row went into the bank file.
    bool sentRow(int row) const { return kindOf(row) == Kind::Sent; }
    bool duplicateRow(int row) const { return kindOf(row) == Kind::Duplicate; }

private:
    enum class Kind { None, Sent, Prior, Duplicate };
    struct Item {
        Kind kind = Kind::None;
        QString key;
    };
    Kind kindOf(int row) const { return row >= 0 && row < m_rows.size() ? m_rows.at(row).kind : Kind::None; }
    void set(int row, Kind kind, const QString &key);

    QVector<Item> m_rows; // by report row
};

// Judges report row row: whether it is a check that goes into the bank file.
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
//   for a void (above 0 is money coming in: no check, LeftOut, never sent
//   before);
// - its "Date" reads as a date;
// - it was not sent before, or skipPriorChecks is off. For a void (in a
//   format that takes voids) only a void entry of the history counts as sent
//   (containsVoid); for an issued check only an entry that is not a void's
//   (containsNonVoid); a void in a format without voids, any entry. A row
//   sent before while skipPriorChecks is set is SentBefore, whatever else
//   keeps it out;
// - no earlier row of this run went in with its check number (historyKey,
//   numbers.taken): one number goes into a bank file once. Such a row is a
//   DuplicateNumber when it would go in otherwise, whatever skipPriorChecks
//   says; it is judged against that row, not against the history, so it is
//   never sent before, and never SentBefore;
// - it is not a void of a number that the report also holds as an issued
//   check (numbers.issued), whichever row comes first: the issued row is the
//   check the bank must pay, and the void would make the bank refuse it. Such
//   a void is a DuplicateNumber as above.
//
// isVoid is set for every row, previouslySent for every row that is not a
// deposit and whose number no earlier row of the run took.
CheckVerdict checkVerdict(const ReportTable &report, int row, const CheckColumns &columns, const InclusionRules &rules,
                          const ExportHistory &history, const RunNumbers &numbers);

// Enters a check the writer wrote, and keeps in its file, in the run's books:
// its history entry in front of history (a void's marked "VOID"), unless it
// was sent before, and its item in sent. verdict is the row's checkVerdict.
void enterWrittenCheck(const ReportTable &report, int row, const CheckColumns &columns, const CheckVerdict &verdict,
                       int batchNum, ExportHistory &history, RunCheckList &sent);
