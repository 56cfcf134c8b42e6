#pragma once
// The text the export run shows in its success window once a bank file was
// created: what went into the file, why the other checks stayed out, and
// notes on the review file and the file's layout.
//
//   RunSummaryInputs inputs{result, outputFileName, skipPriorChecks,
//                           createReviewFile, reviewMade, alphaNumericChecksAllowed};
//   successWindow.finalMessage = runSummaryText(inputs);
//
// Lines are separated by CR LF; the text ends with its last note.

#include "intake/exportresult.h"

#include <QString>

struct RunSummaryInputs {
    ExportResult result;           // the writer's counters and format description
    QString outputFileName;        // the bank file as written
    bool skipPriorChecks = false;  // the window's check box
    bool createReviewFile = false; // the window's check box
    bool reviewMade = false;       // the review file was written
    bool alphaNumericChecksAllowed = false;
    bool existingFileKept = false; // no check was sent: the bank file of that name was left as it was
    QString reviewFileKept;        // no check was sent: the review file of this path was left as it was
};

// Every check the writer met: the ones it exported and the ones each of its
// exclusion counters took (all of them, the invalid ZIP and disallowed
// country ones included).
qint64 checksFound(const ExportResult &result);

QString runSummaryText(const RunSummaryInputs &inputs);
