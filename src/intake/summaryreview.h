#pragma once
// The summary review file: "PositivePay Summary Review.csv" beside the bank
// file, for the user's own records. It repeats the export's details and lists
// every report row with whether its check went into the bank file and why.
//
// After a bank file was created, when the account asks for the review file,
// the export run calls one of the two writers:
//
//   ReviewFileDetails details{outputFileName, accountName, bankFormatName,
//                             shownBankFields, stampOrEmpty};
//   const bool written = reviewRows.size() == reportTable.rowCount() + 1
//       ? writeSummaryReview(reportTable, details, result, reviewRows, currentProduct)
//       : writeSummaryReviewFromSentList(reportTable, details, result, runCheckList);
//
// writeSummaryReview prints the per-row outcomes the writer stored in
// reviewRows, and its format description; writeSummaryReviewFromSentList
// (for writers that keep no outcomes) derives each row's outcome from the
// run's sent list and the row's cells.
//
// The file is written whole or not at all (createOutputFile). Both return
// false only when it could not be made: the user has then been told (the
// output file's own message, then "Unable to create the compantion CSV file
// ..."). A report that lacks one of the columns "Document Number", "Name",
// "Date", "Amount", "Cleared" and "Description" gives an empty file and true.
//
// Cells are never quoted. No value opens a further cell or line (a comma,
// CR, LF or Tab in it is written as a blank; commas in the payee are
// dropped), report cells that would start a spreadsheet formula get a leading
// apostrophe, and amounts are printed whole with two decimals.

#include "foundation/productinfo.h"
#include "intake/checkinclusion.h"
#include "intake/exclusionreasons.h"
#include "intake/exportresult.h"
#include "intake/reporttable.h"

#include <QString>
#include <QVector>

// One bank field of the main window shown for the export's format (bank ID,
// account ID, remote ID, batch ID, bank code, in that order): the caption of
// its label and its value. A field with an empty value gives no line.
struct ReviewField {
    QString caption;
    QString value;
};

// The details of the export that head the review file.
struct ReviewFileDetails {
    QString outputFileName;          // full path of the bank file as written
    QString accountName;             // the account as the account list shows it
    QString bankFormatName;          // the bank format of the export
    QVector<ReviewField> bankFields; // the shown bank fields, in the order above
    QString timeStampSuffix;         // "" or the run's stamp (see makeTimeStampSuffix)
};

// The review file's path: the folder of outputFileName (up to its last "/"
// or "\\"; none when it has none), "PositivePay Summary Review",
// timeStampSuffix and ".csv".
QString summaryReviewPath(const QString &outputFileName, const QString &timeStampSuffix);

// The review file from the writer's per-row outcomes: reviewRows entry n for
// report row n (an entry whose reportRow is 0 matches no row), result for the
// included count and the format description. Dates follow the user's
// short-date order (day first when the pattern begins with "DD").
bool writeSummaryReview(const ReportTable &reportTable, const ReviewFileDetails &details, const ExportResult &result,
                        const QVector<ReviewRow> &reviewRows, const ProductInfo &productInfo);

// The review file from the run's sent list: a row is included when its
// "Document Number" cell is, as a whole, a check the writer sent; reads the
// global alphaNumericChecksAllowed and titles its failure message with
// currentProduct. Dates are always month first.
bool writeSummaryReviewFromSentList(const ReportTable &reportTable, const ReviewFileDetails &details,
                                    const ExportResult &result, const RunCheckList &runCheckList);
