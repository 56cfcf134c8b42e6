#include "intake/exclusionreasons.h"

#include "foundation/textfilters.h"
#include "intake/checknumbers.h"
#include "platform/cents.h"
#include "platform/regionalprofile.h"

#include <optional>

namespace {

struct Reason {
    QString reason;
    QString comment;
    int ExportResult::*counter; // nullptr: counted by the writer
};

// The first reason that explains why the row stayed out; nothing when none
// applies.
std::optional<Reason> findReason(bool skipPriorChecks, bool previouslySent, bool includeVoids, bool isVoid,
                                 const QString &checkNumberCell, bool alphaNumericAllowed, const QString &amountCell,
                                 const QString &clearedCell, const QString &dateCell, const QString &reason,
                                 const QString &comment)
{
    if (!reason.isEmpty()) {
        const bool countedByWriter = reason == kNoPayeeReason || reason == kInvalidAddressReason;
        return Reason{reason, comment, countedByWriter ? nullptr : &ExportResult::otherReasonCount};
    }
    if (skipPriorChecks && previouslySent)
        return Reason{QStringLiteral("Previously Sent"),
                      QStringLiteral("This check was included in a prior export file and was not included because "
                                     "the 'Skip checks' option is selected."),
                      &ExportResult::priorExportCount};
    if (isVoid && !includeVoids)
        return Reason{QStringLiteral("Voided"),
                      QStringLiteral("Voided checks are not included in this bank file type."),
                      &ExportResult::voidedCount};
    if (!clearedCell.isEmpty() && clearedCell != QLatin1String("Uncleared"))
        return Reason{QStringLiteral("Check Cleared"),
                      QStringLiteral("Newly cleared and reconciled checks are not included."),
                      &ExportResult::clearedCount};
    // A heading or total line (no date and no amount) is no check with a bad
    // date: it keeps the reason the amount test gives it.
    const bool headingLine = dateCell.isEmpty() && amountCell.isEmpty();
    if (!headingLine && !readsAsDate(dateCell))
        return Reason{kInvalidDateReason, kInvalidDateComment, &ExportResult::otherReasonCount};
    const std::optional<double> amount = readNumber(amountCell);
    const int sign = amount ? Cents::signOf(*amount) : 0;
    if (sign > 0)
        return Reason{kNotACheckReason, kNotACheckComment, &ExportResult::otherReasonCount};
    if (!amount || sign == 0)
        return Reason{QStringLiteral("Check Amount is 0.00"),
                      includeVoids ? QStringLiteral("Checks with a 0.00 amount are not included unless they are "
                                                    "voided checks.")
                                   : QStringLiteral("Checks with a 0.00 amount are not included."),
                      &ExportResult::zeroAmountCount};
    if (checkNumberCell.isEmpty())
        return Reason{QStringLiteral("No Check Number"),
                      QStringLiteral("Checks must have a number to be considered a check."),
                      &ExportResult::blankNumberCount};
    if (alphaNumericAllowed && digitsOnly(checkNumberCell, QString()).isEmpty())
        return Reason{QStringLiteral("Check Number has no numbers"),
                      QStringLiteral("Check numbers must contain numbers to be considered a check."),
                      &ExportResult::nonNumericNumberCount};
    if (!readsAsCheckNumber(checkNumberCell))
        return Reason{QStringLiteral("Check Number not a number"),
                      QStringLiteral("Check numbers must contain only numbers to be considered a check."),
                      &ExportResult::nonNumericNumberCount};
    return std::nullopt;
}

} // namespace

void recordInclusion(int row, QVector<ReviewRow> &reviewRows)
{
    if (row < 0 || row >= reviewRows.size())
        return;
    reviewRows[row] = ReviewRow{row, true, QStringLiteral("OK"), QString()};
}

void recordExclusionReason(int row, QVector<ReviewRow> &reviewRows, ExportResult &result, bool skipPriorChecks,
                           bool previouslySent, bool includeVoids, bool isVoid, const QString &checkNumberCell,
                           bool alphaNumericChecksAllowed, const QString &amountCell, const QString &clearedCell,
                           const QString &dateCell, const QString &reason, const QString &comment)
{
    const std::optional<Reason> found
        = findReason(skipPriorChecks, previouslySent, includeVoids, isVoid, checkNumberCell, alphaNumericChecksAllowed,
                     amountCell, clearedCell, dateCell, reason, comment);
    if (!found)
        return;
    if (found->counter)
        ++(result.*found->counter);
    if (row < 0 || row >= reviewRows.size())
        return;
    reviewRows[row] = ReviewRow{row, false, found->reason, found->comment};
}
