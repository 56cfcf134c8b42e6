#include "run/runsummary.h"

#include "foundation/textutil.h"

namespace {

QString plural(qint64 n)
{
    return n == 1 ? QString() : QStringLiteral("s");
}

// When a counter's line applies.
enum class LineShown { Always, AlphaNumericOff, AlphaNumericOn, SkippingPriorChecks };

// One line of the details, shown when its counter n is above 0. In the texts
// "{n}" stands for n and "{s}" for "s" unless n is 1; `many` is the text for
// n other than 1 (nullptr: the same as `one`).
struct DetailLine {
    int ExportResult::*counter;
    LineShown shown;
    const char *one;
    const char *many;
};

// In the order the summary lists them.
const DetailLine kDetailLines[] = {
    {&ExportResult::blankNumberCount, LineShown::Always, " - Skipped 1 check because the check number is blank.",
     " - Skipped {n} checks because the check numbers are blank."},
    {&ExportResult::nonNumericNumberCount, LineShown::AlphaNumericOff,
     " - Skipped 1 check because the check number contains contains non-numeric characters.",
     " - Skipped {n} checks because the check numbers contain non-numeric characters."},
    {&ExportResult::nonNumericNumberCount, LineShown::AlphaNumericOn,
     " - Skipped 1 check because the check number doesn't contain any numeric characters.",
     " - Skipped {n} checks because the check numbers don't contain any numeric characters."},
    {&ExportResult::clearedCount, LineShown::Always,
     " - Skipped {n} check because it has been marked cleared or reconciled.",
     " - Skipped {n} checks because they have been marked cleared or reconciled."},
    {&ExportResult::priorExportCount, LineShown::SkippingPriorChecks,
     " - Skipped {n} check because it has been previously included in a PositivePay file.",
     " - Skipped {n} checks because they have been previously included in a PositivePay file."},
    {&ExportResult::voidedCount, LineShown::Always, " - Skipped {n} check because it has been voided.",
     " - Skipped {n} checks because they have been voided."},
    {&ExportResult::zeroAmountCount, LineShown::Always, " - Skipped {n} check because the check amount is 0.00.",
     " - Skipped {n} checks because the check amounts are 0.00."},
    {&ExportResult::notVoidedCount, LineShown::Always, " - Skipped {n} check(s) because the check(s) are not voided.",
     nullptr},
    {&ExportResult::noPayeeCount, LineShown::Always, " - Skipped {n} check{s} because there is no payee name.",
     nullptr},
    {&ExportResult::noStreetCount, LineShown::Always,
     " - Skipped {n} check{s} because no street was found in the address.", nullptr},
    {&ExportResult::noCityCount, LineShown::Always, " - Skipped {n} check{s} because no city was found in the address.",
     nullptr},
    {&ExportResult::noStateCount, LineShown::Always,
     " - Skipped {n} check{s} because no state/province was found in the address.", nullptr},
    {&ExportResult::noZipCount, LineShown::Always,
     " - Skipped {n} check{s} because no ZIP/Postal code was found in the address.", nullptr},
    {&ExportResult::noCountryCount, LineShown::Always,
     " - Skipped {n} check{s} because no country was found in the address.", nullptr},
    // The check-print writer's two further address reasons, so that every
    // check it left out is named.
    {&ExportResult::invalidZipCount, LineShown::Always,
     " - Skipped {n} check{s} because the ZIP/Postal code in the address is not valid.", nullptr},
    {&ExportResult::disallowedCountryCount, LineShown::Always,
     " - Skipped {n} check{s} because the country in the address is neither the United States nor Canada.", nullptr},
    {&ExportResult::otherReasonCount, LineShown::Always, " - Skipped {n} check{s} for other reasons.", nullptr},
};

bool lineShown(LineShown shown, const RunSummaryInputs &inputs)
{
    switch (shown) {
    case LineShown::Always:
        return true;
    case LineShown::AlphaNumericOff:
        return !inputs.alphaNumericChecksAllowed;
    case LineShown::AlphaNumericOn:
        return inputs.alphaNumericChecksAllowed;
    case LineShown::SkippingPriorChecks:
        return inputs.skipPriorChecks;
    }
    return false;
}

QString detailsText(const RunSummaryInputs &inputs)
{
    const qint64 found = checksFound(inputs.result);
    QString text = QStringLiteral(" - Found ") + QString::number(found) + QStringLiteral(" check") + plural(found)
        + QStringLiteral(" on the QuickBooks report.");
    for (const DetailLine &line : kDetailLines) {
        const qint64 n = inputs.result.*line.counter;
        if (n <= 0 || !lineShown(line.shown, inputs))
            continue;
        QString lineText = QLatin1String(n != 1 && line.many ? line.many : line.one);
        lineText.replace(QLatin1String("{n}"), QString::number(n));
        lineText.replace(QLatin1String("{s}"), plural(n));
        text += kCrLf + lineText;
    }
    return text;
}

QString notesText(const RunSummaryInputs &inputs)
{
    QString reviewNote;
    if (!inputs.createReviewFile)
        reviewNote = QStringLiteral("- To see details, select the option to create a review file, which can be opened "
                                    "in Excel, and then re-create the positive-pay file. The review file will list "
                                    "all checks found and whether they were included or excluded.");
    else if (inputs.reviewMade)
        reviewNote = QStringLiteral("- To see details use the review file, which can be opened in Excel. It lists all "
                                    "checks found and whether they were included or excluded.");
    else
        reviewNote = QStringLiteral("- You requested a review file, but there was an error creating the file.");

    QString text = QStringLiteral("Notes:") + kCrLf
        + QStringLiteral("- Do not open the PositivePay file in Excel for review because Excel will reformat "
                         "it. Instead, use a text editor like Notepad to review the file's contents.")
        + kCrLf + kCrLf + reviewNote;
    // Depends on the writer alone, not on whether a review file was made.
    const FormatDescription &format = inputs.result.formatDescription;
    if (format.describeFormat) {
        text += kCrLf + kCrLf;
        text += format.bankSpecificFormat
            ? QStringLiteral("- The review file includes PositivePay file formatting details.")
            : QStringLiteral("- The PositivePay file contains all of the fields your bank requires. However, your "
                             "bank does not offer a specific file format, and instead you'll configure your account "
                             "to match the file. The review file includes the file formatting details needed to "
                             "configure your account.");
    }
    return text;
}

} // namespace

qint64 checksFound(const ExportResult &r)
{
    return qint64(r.exportedCount) + r.blankNumberCount + r.nonNumericNumberCount + r.clearedCount + r.voidedCount
        + r.zeroAmountCount + r.notVoidedCount + r.priorExportCount + r.noPayeeCount + r.noStreetCount + r.noCityCount
        + r.noStateCount + r.noZipCount + r.noCountryCount + r.invalidZipCount + r.disallowedCountryCount
        + r.otherReasonCount;
}

QString runSummaryText(const RunSummaryInputs &inputs)
{
    const qint64 exported = inputs.result.exportedCount;
    const qint64 found = checksFound(inputs.result);
    QString head;
    if (exported != 0)
        head = QStringLiteral("Created ") + inputs.outputFileName + QStringLiteral(" with ") + QString::number(exported)
            + QStringLiteral(" check record") + plural(exported) + QStringLiteral(".");
    else if (found == 0)
        head = QStringLiteral("No checks were found on the QuickBooks report!");
    else if (found == 1)
        head = QStringLiteral("Found 1 check on the QuickBooks report.") + kCrLf
            + QStringLiteral("However, it was excluded from the PositivePay file!");
    else
        head = QStringLiteral("Found ") + QString::number(found) + QStringLiteral(" checks on the QuickBooks report.")
            + kCrLf + QStringLiteral("However, they were all excluded from the PositivePay file!");
    if (inputs.existingFileKept)
        head += kCrLf + QStringLiteral("The existing file ") + inputs.outputFileName
            + QStringLiteral(" was left as it was.");
    else if (!inputs.reviewFileKept.isEmpty())
        head += kCrLf + QStringLiteral("The existing file ") + inputs.reviewFileKept
            + QStringLiteral(" was left as it was.");
    return head + kCrLf + kCrLf + QStringLiteral("Additional Information:") + kCrLf + detailsText(inputs) + kCrLf
        + kCrLf + notesText(inputs);
}
