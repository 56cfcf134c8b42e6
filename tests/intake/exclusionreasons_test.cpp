/*
 * Tests how recordExclusionReason picks the one reason a report row is left out of the export,
 * stores that reason in the review list and increments one counter of ExportResult. It also tests
 * how recordInclusion marks a row as OK. Each case starts from a Call whose defaults pass every
 * check, changes a few fields, records at row 3 of a five-row list and compares all seventeen
 * counters at once through member pointers. The order of the cases also shows the order of
 * priority among the reasons. Further tests cover rows outside the list, recording the same row
 * twice and the inclusion path.
 */
#include "intake/exclusionreasons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Counter = int ExportResult::*;

// Every counter the tests compare. This array's order fixes the positions in the vector that
// counters() returns, so expected vectors are built by index into this same array.
const Counter kAllCounters[] = {
    &ExportResult::exportedCount,
    &ExportResult::blankNumberCount,
    &ExportResult::nonNumericNumberCount,
    &ExportResult::clearedCount,
    &ExportResult::voidedCount,
    &ExportResult::zeroAmountCount,
    &ExportResult::notVoidedCount,
    &ExportResult::priorExportCount,
    &ExportResult::noPayeeCount,
    &ExportResult::noStreetCount,
    &ExportResult::noCityCount,
    &ExportResult::noStateCount,
    &ExportResult::noZipCount,
    &ExportResult::noCountryCount,
    &ExportResult::invalidZipCount,
    &ExportResult::disallowedCountryCount,
    &ExportResult::otherReasonCount,
};

// Reads each counter through its member pointer, giving a snapshot that one EXPECT_EQ can compare
// and print whole when it fails.
std::vector<int> counters(const ExportResult &result)
{
    std::vector<int> values;
    for (Counter c : kAllCounters)
        values.push_back(result.*c);
    return values;
}

// The arguments of one recordExclusionReason call. The defaults describe a passing check: a
// numeric number, a negative amount, a readable date, no void flag, no cleared text and no reason
// from the caller. The "no reason applies" case therefore records nothing.
struct Call {
    bool skipPriorChecks = true;
    bool previouslySent = false;
    bool includeVoids = true;
    bool isVoid = false;
    QString number = QStringLiteral("501");
    bool alphaNumeric = false;
    QString amount = QStringLiteral("-10.00");
    QString cleared;
    QString date = QStringLiteral("1/5/2024");
    QString reason;
    QString comment;
};

// Spreads a Call over the fourteen arguments, in the order recordExclusionReason takes them, after
// the row, the list and the result.
void record(int row, QVector<ReviewRow> &rows, ExportResult &result, const Call &c)
{
    recordExclusionReason(row, rows, result, c.skipPriorChecks, c.previouslySent, c.includeVoids, c.isVoid, c.number,
                          c.alphaNumeric, c.amount, c.cleared, c.date, c.reason, c.comment);
}

// Starts from the defaults and applies one lambda of changes. The lambdas capture nothing, so they
// convert to the plain function pointer taken here.
Call with(void (*change)(Call &))
{
    Call c;
    change(c);
    return c;
}

// The comment given for a zero amount while voids are included. The case without voids drops the
// clause about voided checks.
const char *const kZeroWithVoids = "Checks with a 0.00 amount are not included unless they are voided checks.";

} // namespace

TEST(ExclusionReasons, TheFirstReasonThatAppliesIsStoredAndCounted)
{
    const struct {
        const char *what;
        Call call;
        const char *reason;  // nullptr: nothing recorded
        const char *comment; // nullptr: not checked
        Counter counter;     // nullptr: no counter
    } cases[] = {
        {"writer's No Payee", with([](Call &c) {
             // A reason passed in by the caller wins over every check, even a void with voids
             // excluded. It is stored with its comment but increments no counter.
             c.reason = "No Payee";
             c.comment = "No name.";
             c.isVoid = true;
             c.includeVoids = false;
         }),
         "No Payee", "No name.", nullptr},
        {"writer's Invalid Address", with([](Call &c) {
             c.reason = "Invalid Address";
             c.comment = "Bad.";
         }),
         "Invalid Address", "Bad.", nullptr},
        {"writer's Amount Too Large", with([](Call &c) {
             // Unlike the other reasons from the caller, the amount-too-large reason increments
             // otherReasonCount.
             c.reason = kAmountTooLargeReason;
             c.comment = kAmountTooLargeComment;
         }),
         "Amount Too Large", "The check amount does not fit the amount field of this bank file.",
         &ExportResult::otherReasonCount},
        {"previously sent void without voids", with([](Call &c) {
             // A check already sent outranks void and cleared, but only while skipPriorChecks is
             // set. The next case clears that option and falls through to the cleared test.
             c.previouslySent = true;
             c.isVoid = true;
             c.includeVoids = false;
             c.cleared = "Reconciled";
         }),
         "Previously Sent",
         "This check was included in a prior export file and was not included because the 'Skip checks' option is "
         "selected.",
         &ExportResult::priorExportCount},
        {"previously sent without the option", with([](Call &c) {
             c.previouslySent = true;
             c.skipPriorChecks = false;
             c.cleared = "Cleared";
         }),
         "Check Cleared", nullptr, &ExportResult::clearedCount},
        {"void without voids", with([](Call &c) {
             // With voids excluded, a void is reported as Voided before its cleared state is
             // looked at.
             c.isVoid = true;
             c.includeVoids = false;
             c.cleared = "Reconciled";
         }),
         "Voided", "Voided checks are not included in this bank file type.", &ExportResult::voidedCount},
        {"void with voids, reconciled", with([](Call &c) {
             // With voids included, a reconciled void counts as a cleared check, and its 0.00
             // amount is never reached.
             c.isVoid = true;
             c.cleared = "Reconciled";
             c.amount = "0.00";
         }),
         "Check Cleared", "Newly cleared and reconciled checks are not included.", &ExportResult::clearedCount},
        {"Uncleared is not cleared", with([](Call &c) {
             // Only certain cleared texts count as cleared: "Cleared" and "Reconciled" do,
             // "Uncleared" does not. That row is excluded by its zero amount instead.
             c.cleared = "Uncleared";
             c.amount = "0.00";
         }),
         "Check Amount is 0.00", kZeroWithVoids, &ExportResult::zeroAmountCount},
        {"empty date", with([](Call &c) {
             // An empty date is reported ahead of both the zero amount and the empty number.
             c.date = "";
             c.amount = "0.00";
             c.number = "";
         }),
         "Invalid Date", "The check date could not be read.", &ExportResult::otherReasonCount},
        {"heading line without date and amount", with([](Call &c) {
             // When the amount is empty as well, the date is not judged: the row reads as a zero
             // amount, not as an invalid date.
             c.date = "";
             c.amount = "";
         }),
         "Check Amount is 0.00", kZeroWithVoids, &ExportResult::zeroAmountCount},
        {"date that is no date", with([](Call &c) {
             // February 30 does not exist, so a well-formed but impossible date also counts as
             // invalid.
             c.date = "2/30/2024";
             c.amount = "10.00";
         }),
         "Invalid Date", nullptr, &ExportResult::otherReasonCount},
        {"positive amount", with([](Call &c) {
             // A positive amount marks a credit, which is reported before the empty number is
             // noticed.
             c.amount = "125.00";
             c.number = "";
         }),
         "Not a Check", "Deposits and other credits are not checks.", &ExportResult::otherReasonCount},
        {"zero amount with voids", with([](Call &c) {
             c.amount = "0.00";
             c.number = "";
         }),
         "Check Amount is 0.00", kZeroWithVoids, &ExportResult::zeroAmountCount},
        {"zero amount without voids", with([](Call &c) {
             c.amount = "0.00";
             // Without voids, the comment stops after "not included".
             c.includeVoids = false;
         }),
         "Check Amount is 0.00", "Checks with a 0.00 amount are not included.", &ExportResult::zeroAmountCount},
        {"amount not a number", with([](Call &c) { c.amount = "abc"; }), "Check Amount is 0.00", nullptr,
         &ExportResult::zeroAmountCount},
        {"amount below four decimals", with([](Call &c) { c.amount = "-0.00001"; }), "Check Amount is 0.00", nullptr,
         &ExportResult::zeroAmountCount},
        {"empty number", with([](Call &c) {
             // An empty number is reported as missing whether or not alphanumeric numbers are
             // allowed; another test uses the default false.
             c.number = "";
             c.alphaNumeric = true;
         }),
         "No Check Number", "Checks must have a number to be considered a check.", &ExportResult::blankNumberCount},
        {"ABC with the option", with([](Call &c) {
             // With alphaNumeric set, a number needs at least one digit. Without it, the number
             // must be all digits, and the reason text differs accordingly.
             c.number = "ABC";
             c.alphaNumeric = true;
         }),
         "Check Number has no numbers", "Check numbers must contain numbers to be considered a check.",
         &ExportResult::nonNumericNumberCount},
        {"blanks with the option", with([](Call &c) {
             // Blanks alone are not an empty number. They pass the blank test and fail on the
             // digit check instead.
             c.number = "   ";
             c.alphaNumeric = true;
         }),
         "Check Number has no numbers", nullptr, &ExportResult::nonNumericNumberCount},
        {"ABC without the option", with([](Call &c) { c.number = "ABC"; }), "Check Number not a number",
         "Check numbers must contain only numbers to be considered a check.", &ExportResult::nonNumericNumberCount},
        {"blanks without the option", with([](Call &c) { c.number = "   "; }), "Check Number not a number", nullptr,
         &ExportResult::nonNumericNumberCount},
        {"no reason applies", Call(), nullptr, nullptr, nullptr},
        {"an amount under half a cent is zero", with([](Call &c) { c.amount = "-0.004"; }), "Check Amount is 0.00",
         kZeroWithVoids, &ExportResult::zeroAmountCount},
        {"an amount over half a cent is no zero", with([](Call &c) { c.amount = "-0.006"; }), nullptr, nullptr,
         nullptr},
        {"whole number with a zero fraction", with([](Call &c) { c.number = "2034.0"; }), nullptr, nullptr, nullptr},
        {"number with a fraction", with([](Call &c) { c.number = "2034.5"; }), "Check Number not a number", nullptr,
         &ExportResult::nonNumericNumberCount},
        {"fraction with the option", with([](Call &c) {
             // A fraction such as 2034.5 is rejected even when alphanumeric numbers are allowed,
             // with the "not a number" reason. 2034.0 passes because its fraction is zero, and
             // 1E+20 fails as an exponent.
             c.number = "2034.5";
             c.alphaNumeric = true;
         }),
         "Check Number not a number", nullptr, &ExportResult::nonNumericNumberCount},
        {"number with an exponent", with([](Call &c) { c.number = "1E+20"; }), "Check Number not a number", nullptr,
         &ExportResult::nonNumericNumberCount},
    };
    // Each case gets a fresh list and result. Amounts are judged after rounding to cents: -0.004
    // and -0.00001 count as 0.00, while -0.006 does not, and text such as "abc" also counts as
    // zero.
    for (const auto &c : cases) {
        QVector<ReviewRow> rows(5);
        ExportResult result;
        record(3, rows, result, c.call);

        // Only the case's own counter is expected to be 1. A null counter leaves every entry at 0.
        std::vector<int> expected(std::size(kAllCounters), 0);
        for (size_t i = 0; i < std::size(kAllCounters); ++i) {
            if (kAllCounters[i] == c.counter)
                expected[i] = 1;
        }
        EXPECT_EQ(counters(result), expected) << c.what;
        const ReviewRow &entry = rows.at(3);
        // Recording a reason never sets included, and the no-reason path leaves the default false
        // in place.
        EXPECT_FALSE(entry.included) << c.what;
        if (c.reason) {
            // A stored entry carries its row number. An untouched entry keeps reportRow 0, which
            // is how the no-reason cases are told apart below.
            EXPECT_EQ(entry.reportRow, 3) << c.what;
            EXPECT_EQ(entry.reason, QString::fromUtf8(c.reason)) << c.what;
            if (c.comment) {
                EXPECT_EQ(entry.comment, QString::fromUtf8(c.comment)) << c.what;
            }
        } else {
            EXPECT_EQ(entry.reportRow, 0) << c.what;
            EXPECT_TRUE(entry.reason.isEmpty() && entry.comment.isEmpty()) << c.what;
        }
        // The neighbouring rows keep reportRow 0, which shows that only the given index is
        // written.
        for (int other : {0, 1, 2, 4})
            EXPECT_EQ(rows.at(other).reportRow, 0) << c.what;
    }
}

TEST(ExclusionReasons, RowsOutsideTheListAreCountedButNotStored)
{
    QVector<ReviewRow> rows(3);
    ExportResult result;
    // Index 3 is one past the end of this three-row list and -1 lies before its start. Both calls
    // are counted, but neither writes an entry.
    record(3, rows, result, with([](Call &c) { c.number = ""; }));
    record(-1, rows, result, with([](Call &c) { c.number = ""; }));
    EXPECT_EQ(result.blankNumberCount, 2);
    for (const ReviewRow &r : rows)
        EXPECT_EQ(r.reportRow, 0);

    // Recording twice overwrites the entry and counts twice.
    record(2, rows, result, with([](Call &c) { c.amount = "0"; }));
    // The plain "0" above counts as a zero amount. The cleared record then takes over the entry's
    // reason, while the earlier count stays.
    record(2, rows, result, with([](Call &c) { c.cleared = "Cleared"; }));
    EXPECT_EQ(rows.at(2).reason, QStringLiteral("Check Cleared"));
    EXPECT_EQ(result.zeroAmountCount, 1);
    EXPECT_EQ(result.clearedCount, 1);
}

TEST(ExclusionReasons, AnIncludedRowReadsOK)
{
    QVector<ReviewRow> rows(3);
    // recordInclusion stores the row number, sets included and the reason OK, and leaves the
    // comment empty.
    recordInclusion(2, rows);
    recordInclusion(7, rows); // outside: ignored
    EXPECT_EQ(rows.at(2).reportRow, 2);
    EXPECT_TRUE(rows.at(2).included);
    EXPECT_EQ(rows.at(2).reason, QStringLiteral("OK"));
    EXPECT_TRUE(rows.at(2).comment.isEmpty());
    EXPECT_EQ(rows.at(1).reportRow, 0);
}
