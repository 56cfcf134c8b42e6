#pragma once
// Why a check stayed out of the bank file: one review entry per report row,
// printed in the summary review file, and the counters of the writer's result.
//
// A writer that keeps reasons sizes the list to the report,
//   reviewRows = QVector<ReviewRow>(reportTable.rowCount() + 1);
// then, per row: recordInclusion(row, reviewRows) for a check it wrote, or
// recordExclusionReason(row, reviewRows, result, ...) with an empty reason for
// a row checkVerdict left out, or with its own reason and comment for a
// check it dropped itself.

#include "intake/exportresult.h"

#include <QString>
#include <QVector>

// One entry of the review list; entry n describes report row n.
struct ReviewRow {
    int reportRow = 0; // 0: never filled
    bool included = false;
    QString reason; // "OK" for an included row
    QString comment;
};

// Reasons that writers supply themselves. The first two are counted by the
// writer (noPayeeCount, the address counters), every other supplied reason
// under otherReasonCount.
inline const QString kNoPayeeReason = QStringLiteral("No Payee");
inline const QString kInvalidAddressReason = QStringLiteral("Invalid Address");
// A check whose amount does not fit the amount field of the bank file.
inline const QString kAmountTooLargeReason = QStringLiteral("Amount Too Large");
inline const QString kAmountTooLargeComment
    = QStringLiteral("The check amount does not fit the amount field of this bank file.");
// Rows that checkVerdict leaves out without a reason of the report's own:
// money coming in, and a date that is no date.
inline const QString kNotACheckReason = QStringLiteral("Not a Check");
inline const QString kNotACheckComment = QStringLiteral("Deposits and other credits are not checks.");
inline const QString kInvalidDateReason = QStringLiteral("Invalid Date");
inline const QString kInvalidDateComment = QStringLiteral("The check date could not be read.");
// A second row with a check number an earlier row of the same run took
// (never "Previously Sent": it was not sent before).
inline const QString kDuplicateNumberReason = QStringLiteral("Duplicate Check Number");
inline const QString kDuplicateNumberComment = QStringLiteral("The check number appears earlier in this report.");

// Marks row as written into the bank file (reason "OK").
void recordInclusion(int row, QVector<ReviewRow> &reviewRows);

// Names the reason why report row row stayed out, stores it in reviewRows[row]
// and counts it in result. The first reason that applies wins:
//   reason given by the writer    that reason and comment (otherReasonCount,
//                                 none for "No Payee" and "Invalid Address")
//   skipPriorChecks and sent      "Previously Sent"          priorExportCount
//   a void, voids not taken       "Voided"                   voidedCount
//   cleared (not "Uncleared")     "Check Cleared"            clearedCount
//   date that is no date          "Invalid Date"             otherReasonCount
//     (not for a line with neither date nor amount)
//   amount above 0 (whole cents)  "Not a Check"              otherReasonCount
//   0 whole cents or no number    "Check Amount is 0.00"     zeroAmountCount
//   empty number                  "No Check Number"          blankNumberCount
//   alphanumeric, no digit        "Check Number has no numbers"  nonNumericNumberCount
//   number that is no number      "Check Number not a number"    nonNumericNumberCount
// When none applies nothing is stored or counted. The cells are passed
// unchanged (not trimmed). A row outside reviewRows is still counted.
void recordExclusionReason(int row, QVector<ReviewRow> &reviewRows, ExportResult &result, bool skipPriorChecks,
                           bool previouslySent, bool includeVoids, bool isVoid, const QString &checkNumberCell,
                           bool alphaNumericChecksAllowed, const QString &amountCell, const QString &clearedCell,
                           const QString &dateCell, const QString &reason, const QString &comment);
