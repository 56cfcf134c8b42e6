#pragma once
// What the reasoned writers' tests share: the review rows of countedRows()
// (report rows 8-15 of their reports) as recordExclusionReason names them,
// and the review texts of a refused void and of an amount too large.

#include "writertestkit.h"

// The review rows of countedRows() on rows 8-15, for a format that takes
// voids or not (the zero-amount comment says which).
inline QStringList countedReview(bool takesVoids)
{
    const QString zero = takesVoids
        ? QStringLiteral(
            "Check Amount is 0.00|Checks with a 0.00 amount are not included unless they are voided checks.")
        : QStringLiteral("Check Amount is 0.00|Checks with a 0.00 amount are not included.");
    return {
        QStringLiteral("8|Check Cleared|Newly cleared and reconciled checks are not included."),
        QStringLiteral("9|Previously Sent|This check was included in a prior export file and was not included because "
                       "the 'Skip checks' option is selected."),
        QStringLiteral("10|No Check Number|Checks must have a number to be considered a check."),
        QStringLiteral(
            "11|Check Number not a number|Check numbers must contain only numbers to be considered a check."),
        QStringLiteral("12|") + zero, // the heading line: no amount at all
        QStringLiteral("13|") + zero,
        QStringLiteral("14|Not a Check|Deposits and other credits are not checks."),
        QStringLiteral("15|Invalid Date|The check date could not be read."),
    };
}

inline const QString kVoidedReview = QStringLiteral("Voided|Voided checks are not included in this bank file type.");
inline const QString kTooLargeReview
    = QStringLiteral("Amount Too Large|The check amount does not fit the amount field of this bank file.");

// What a reasoned writer's run left, against a test case f that names its
// counters, sent list, history numbers, review table, format flags and
// described fields.
template <typename Case> void expectReasonedRun(const Case &f, const ExportResult &result, const WriterContext &context)
{
    EXPECT_EQ(nonZeroCounters(result), f.counters);
    EXPECT_EQ(context.runCheckList.text(), f.sent);
    EXPECT_EQ(historyNumbers(context.exportedTransactions.text()), f.history);
    EXPECT_EQ(reviewTable(context.reviewRows), f.review);
    EXPECT_EQ(formatFlags(result.formatDescription), formatFlags(f.flags));
    EXPECT_EQ(descriptionSlots(result), describedSlots(f.described));
}

// A run that wrote no check (over kSentBeforeHistory): nothing counted,
// sent, added or reviewed; the format described all the same.
template <typename Case>
void expectNoCheckButDescribed(const Case &f, const ExportResult &result, const WriterContext &context)
{
    EXPECT_EQ(nonZeroCounters(result), QString());
    EXPECT_EQ(context.runCheckList.text(), QString());
    EXPECT_EQ(context.exportedTransactions.text(), kSentBeforeHistory);
    EXPECT_EQ(reviewTable(context.reviewRows), QStringList());
    EXPECT_EQ(formatFlags(result.formatDescription), formatFlags(f.flags));
    EXPECT_EQ(descriptionSlots(result), describedSlots(f.described));
}
