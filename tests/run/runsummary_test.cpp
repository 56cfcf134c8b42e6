// The run's summary text: the head, the found line, one line per counter in
// its order, and the notes on the review file and the file's layout.

#include "run/runsummary.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every expected text ends with these notes, then one of the review-file endings. They come after
// the blank line that closes the Additional Information block, and all lines end in CRLF.
const QString kNotes = QStringLiteral(
    "Notes:\r\n- Do not open the PositivePay file in Excel for review because Excel will reformat it. Instead, use a "
    "text editor like Notepad to review the file's contents.\r\n\r\n");
// This is the review-file ending whenever no review file was asked for. The second test expects it
// even when a review file was made without being asked.
const QString kNoReviewAsked = QStringLiteral(
    "- To see details, select the option to create a review file, which can be opened in Excel, and then re-create "
    "the positive-pay file. The review file will list all checks found and whether they were included or excluded.");

// Every counter of a check left out.
int ExportResult::*const kExclusionCounters[]
    = {&ExportResult::blankNumberCount, &ExportResult::nonNumericNumberCount, &ExportResult::clearedCount,
       &ExportResult::voidedCount,      &ExportResult::zeroAmountCount,       &ExportResult::notVoidedCount,
       &ExportResult::priorExportCount, &ExportResult::noPayeeCount,          &ExportResult::noStreetCount,
       &ExportResult::noCityCount,      &ExportResult::noStateCount,          &ExportResult::noZipCount,
       &ExportResult::noCountryCount,   &ExportResult::invalidZipCount,       &ExportResult::disallowedCountryCount,
       &ExportResult::otherReasonCount};

} // namespace

// Each case starts from default inputs with only the output path set, and its lambda raises
// counters or flags. The found line is exported plus every exclusion counter. For example, 2
// exported plus sixteen counters at 1 gives 18.
TEST(RunSummary, CountersGiveTheirLinesInOrder)
{
    using Set = std::function<void(RunSummaryInputs &)>;
    // Each case holds a name for the failure trace, a setter applied to fresh inputs, and the
    // whole expected summary text.
    const struct {
        const char *name;
        Set set;
        QString expected;
    } cases[] = {
        {"everything exported", [](RunSummaryInputs &in) { in.result.exportedCount = 3; },
         "Created /out/bank.txt with 3 check records.\r\n\r\nAdditional Information:\r\n"
         " - Found 3 checks on the QuickBooks report.\r\n\r\n"
             + kNotes + kNoReviewAsked},
        {"one exported", [](RunSummaryInputs &in) { in.result.exportedCount = 1; },
         "Created /out/bank.txt with 1 check record.\r\n\r\nAdditional Information:\r\n"
         " - Found 1 check on the QuickBooks report.\r\n\r\n"
             + kNotes + kNoReviewAsked},
        {"an empty report", [](RunSummaryInputs &) {},
         "No checks were found on the QuickBooks report!\r\n\r\nAdditional Information:\r\n"
         " - Found 0 checks on the QuickBooks report.\r\n\r\n"
             + kNotes + kNoReviewAsked},
        {"one check, excluded", [](RunSummaryInputs &in) { in.result.blankNumberCount = 1; },
         "Found 1 check on the QuickBooks report.\r\nHowever, it was excluded from the PositivePay file!\r\n\r\n"
         "Additional Information:\r\n - Found 1 check on the QuickBooks report.\r\n"
         " - Skipped 1 check because the check number is blank.\r\n\r\n"
             + kNotes + kNoReviewAsked},
        {"every counter once",
         [](RunSummaryInputs &in) {
             // Exports two checks and sets every exclusion counter to 1, so every Skipped line
             // appears in singular wording. The expected order of these lines is the summary's
             // own, not the array's order; prior exports come right after cleared.
             ExportResult &r = in.result;
             r.exportedCount = 2;
             // Writes through each pointer-to-member, so a counter added to kExclusionCounters is
             // set here without further edits.
             for (int ExportResult::*counter : kExclusionCounters)
                 r.*counter = 1;
             // Without this flag the prior-export counter is still summed into the found total,
             // but its Skipped line is left out.
             in.skipPriorChecks = true;
         },
         "Created /out/bank.txt with 2 check records.\r\n\r\nAdditional Information:\r\n"
         " - Found 18 checks on the QuickBooks report.\r\n"
         " - Skipped 1 check because the check number is blank.\r\n"
         " - Skipped 1 check because the check number contains contains non-numeric characters.\r\n"
         " - Skipped 1 check because it has been marked cleared or reconciled.\r\n"
         " - Skipped 1 check because it has been previously included in a PositivePay file.\r\n"
         " - Skipped 1 check because it has been voided.\r\n"
         " - Skipped 1 check because the check amount is 0.00.\r\n"
         " - Skipped 1 check(s) because the check(s) are not voided.\r\n"
         " - Skipped 1 check because there is no payee name.\r\n"
         " - Skipped 1 check because no street was found in the address.\r\n"
         " - Skipped 1 check because no city was found in the address.\r\n"
         " - Skipped 1 check because no state/province was found in the address.\r\n"
         " - Skipped 1 check because no ZIP/Postal code was found in the address.\r\n"
         " - Skipped 1 check because no country was found in the address.\r\n"
         " - Skipped 1 check because the ZIP/Postal code in the address is not valid.\r\n"
         " - Skipped 1 check because the country in the address is neither the United States nor Canada.\r\n"
         " - Skipped 1 check for other reasons.\r\n\r\n"
             + kNotes + kNoReviewAsked},
        {"every counter twice, nothing exported",
         [](RunSummaryInputs &in) {
             // With nothing exported and 16 counters at 2, found is 32. The head switches to "they
             // were all excluded", and every line uses plural wording.
             ExportResult &r = in.result;
             for (int ExportResult::*counter : kExclusionCounters)
                 r.*counter = 2;
             in.skipPriorChecks = true;
             // This flag changes the non-numeric line from "contains non-numeric characters" to
             // "don't contain any numeric characters".
             in.alphaNumericChecksAllowed = true;
         },
         "Found 32 checks on the QuickBooks report.\r\nHowever, they were all excluded from the PositivePay "
         "file!\r\n\r\nAdditional Information:\r\n"
         " - Found 32 checks on the QuickBooks report.\r\n"
         " - Skipped 2 checks because the check numbers are blank.\r\n"
         " - Skipped 2 checks because the check numbers don't contain any numeric characters.\r\n"
         " - Skipped 2 checks because they have been marked cleared or reconciled.\r\n"
         " - Skipped 2 checks because they have been previously included in a PositivePay file.\r\n"
         " - Skipped 2 checks because they have been voided.\r\n"
         " - Skipped 2 checks because the check amounts are 0.00.\r\n"
         " - Skipped 2 check(s) because the check(s) are not voided.\r\n"
         " - Skipped 2 checks because there is no payee name.\r\n"
         " - Skipped 2 checks because no street was found in the address.\r\n"
         " - Skipped 2 checks because no city was found in the address.\r\n"
         " - Skipped 2 checks because no state/province was found in the address.\r\n"
         " - Skipped 2 checks because no ZIP/Postal code was found in the address.\r\n"
         " - Skipped 2 checks because no country was found in the address.\r\n"
         " - Skipped 2 checks because the ZIP/Postal code in the address is not valid.\r\n"
         " - Skipped 2 checks because the country in the address is neither the United States nor Canada.\r\n"
         " - Skipped 2 checks for other reasons.\r\n\r\n"
             + kNotes + kNoReviewAsked},
        {"alphanumeric numbers allowed, one without digits",
         [](RunSummaryInputs &in) {
             // 4 exported plus 1 without digits gives 5 found. The head still reports only the 4
             // written records.
             in.result.exportedCount = 4;
             in.result.nonNumericNumberCount = 1;
             in.alphaNumericChecksAllowed = true;
         },
         "Created /out/bank.txt with 4 check records.\r\n\r\nAdditional Information:\r\n"
         " - Found 5 checks on the QuickBooks report.\r\n"
         " - Skipped 1 check because the check number doesn't contain any numeric characters.\r\n\r\n"
             + kNotes + kNoReviewAsked},
        // Previously sent checks are counted but named only while they are skipped.
        {"prior exports without skipping",
         [](RunSummaryInputs &in) {
             // 1 exported plus 3 prior exports gives 4 found. No prior-export line appears because
             // skipPriorChecks stays at its default.
             in.result.exportedCount = 1;
             in.result.priorExportCount = 3;
         },
         "Created /out/bank.txt with 1 check record.\r\n\r\nAdditional Information:\r\n"
         " - Found 4 checks on the QuickBooks report.\r\n\r\n"
             + kNotes + kNoReviewAsked},
        // The check-print writer's own reasons count in the totals.
        {"only invalid ZIP codes", [](RunSummaryInputs &in) { in.result.invalidZipCount = 2; },
         "Found 2 checks on the QuickBooks report.\r\nHowever, they were all excluded from the PositivePay "
         "file!\r\n\r\nAdditional Information:\r\n - Found 2 checks on the QuickBooks report.\r\n"
         " - Skipped 2 checks because the ZIP/Postal code in the address is not valid.\r\n\r\n"
             + kNotes + kNoReviewAsked},
    };
    // Each case is checked independently, so one mismatch does not stop the rest.
    for (const auto &c : cases) {
        // The trace labels any failure message with the case name.
        SCOPED_TRACE(c.name);
        // Fresh inputs per case keep counters and flags from one case out of the next.
        RunSummaryInputs inputs;
        inputs.outputFileName = QStringLiteral("/out/bank.txt");
        c.set(inputs);
        // The whole text is compared, so wording, order, plural forms and line endings must all
        // match exactly.
        EXPECT_EQ(runSummaryText(inputs), c.expected);
    }
}

// The body is held fixed at 2 exported, so only the ending after kNotes varies. That ending
// depends on the review-file request and result, and on the writer's format description.
TEST(RunSummary, NotesFollowTheReviewFileAndTheWritersDescription)
{
    // This ending is expected only when a review file was both asked for and made.
    const QString made = QStringLiteral("- To see details use the review file, which can be opened in Excel. It lists "
                                        "all checks found and whether they were included or excluded.");
    // This ending is expected when a review file was asked for but reviewMade is false.
    const QString failed = QStringLiteral("- You requested a review file, but there was an error creating the file.");
    // The layout notes start with their own blank line and are appended after the review-file
    // ending.
    const QString bankSpecific
        = QStringLiteral("\r\n\r\n- The review file includes PositivePay file formatting details.");
    // This note is used when the writer describes its format but the format is not bank specific.
    const QString ownLayout = QStringLiteral(
        "\r\n\r\n- The PositivePay file contains all of the fields your bank requires. However, your bank does not "
        "offer a specific file format, and instead you'll configure your account to match the file. The review file "
        "includes the file formatting details needed to configure your account.");
    // The flags are: whether a review file was asked for, whether one was made, whether the writer
    // describes its format, and whether that format is bank specific.
    const struct {
        bool asked, made, describes, bankSpecific;
        QString ending;
    } cases[] = {
        {false, false, false, false, kNoReviewAsked},
        {false, true, false, false, kNoReviewAsked},
        {true, true, false, false, made},
        {true, false, false, false, failed},
        // The layout note follows the writer, not the review file.
        {false, false, true, true, kNoReviewAsked + bankSpecific},
        {true, false, true, false, failed + ownLayout},
        {true, true, true, false, made + ownLayout},
    };
    // The rows cover: no request, an unrequested file, a made file, a failed file, and each layout
    // note combined with a review-file state.
    for (const auto &c : cases) {
        // The four flags are streamed as the trace, so a failing row can be told apart without a
        // name field.
        SCOPED_TRACE(testing::Message() << c.asked << c.made << c.describes << c.bankSpecific);
        RunSummaryInputs inputs;
        inputs.outputFileName = QStringLiteral("C:/out/bank.txt");
        // A fixed count of 2 keeps the head and found lines identical across rows.
        inputs.result.exportedCount = 2;
        inputs.createReviewFile = c.asked;
        inputs.reviewMade = c.made;
        // The layout note follows these two fields, not the review flags. In the fourth layout
        // row, describes with bankSpecific false gives ownLayout even though the review file
        // failed.
        inputs.result.formatDescription.describeFormat = c.describes;
        inputs.result.formatDescription.bankSpecificFormat = c.bankSpecific;
        // The path appears verbatim in the head line, so the expected text repeats it.
        EXPECT_EQ(runSummaryText(inputs),
                  "Created C:/out/bank.txt with 2 check records.\r\n\r\nAdditional Information:\r\n"
                  " - Found 2 checks on the QuickBooks report.\r\n\r\n"
                      + kNotes + c.ending);
    }
}
