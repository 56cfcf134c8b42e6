// The frame's policies, proven with small writers that exist only here.

#include "fakemessagesink.h"
#include "filesizelimit.h"
#include "platform/clock.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

namespace {

// Fixture shared by every test in this file; its only job is undoing the global switches a test
// may set.
class WriterFrame : public ::testing::Test {
protected:
    // Runs after each test, so a case that allows alphanumeric check numbers or installs a fixed
    // clock cannot change the outcome of the next test.
    void TearDown() override
    {
        alphaNumericChecksAllowed = false;
        setClock(nullptr);
    }
};

// "check number,amount" for every check written.
const RecordLayout kPlainDetail
    = delimitedRecord(QStringLiteral(","), {field(Value::CheckNumber), field(Value::Amount)});

// Everything one writer run leaves behind, captured after the run so each test can compare the
// file, the counters, the history and the review rows together.
struct WriterOutcome {
    ExportResult result;
    QByteArray bytes;
    QString history;
    QString sent;
    QVector<ReviewRow> reviewRows;
};

// Builds a context for the report, writes to the bank file "frame.txt", runs the plan and reads
// the results back. The plan is taken by value, so filling in a default detail layout never alters
// the caller's plan. The stored history seeds which checks count as sent before.
WriterOutcome runPlan(WriterPlan plan, const ReportTable &report, bool skipPriorChecks = false,
                      const QString &storedHistory = QString())
{
    // A plan with no detail layout gets the "number,amount" record, so tests about counting need
    // not build one.
    if (plan.detail.isEmpty())
        plan.detail = kPlainDetail;
    const QString path = bankFilePath(QStringLiteral("frame.txt"));
    WriterContext context = makeWriterContext(report, path);
    context.skipPriorChecks = skipPriorChecks;
    context.exportedTransactions = ExportHistory(storedHistory);
    WriterOutcome run;
    run.result = runWriter(context, plan);
    // The file is read only after runWriter returns, so the bytes are whatever the run left on
    // disk, including nothing when it wrote no file.
    run.bytes = readFileBytes(path);
    // History and the sent list are read from the context after the run, so they show what the run
    // added, not what it started with.
    run.history = context.exportedTransactions.text();
    run.sent = context.runCheckList.text();
    run.reviewRows = context.reviewRows;
    return run;
}

// The counters of a result that are not 0, by name.
QStringList countersSet(const ExportResult &r)
{
    // Pairs a printable name with a pointer to each ExportResult counter; r.*c.counter reads that
    // member. The table order fixes the order of the returned list, so tests compare against lists
    // in this same order, e.g. exported 1 and prior 1 give "exported=1", "prior=1".
    const struct {
        const char *name;
        int ExportResult::*counter;
    } counters[] = {
        {"exported", &ExportResult::exportedCount},
        {"blankNumber", &ExportResult::blankNumberCount},
        {"nonNumeric", &ExportResult::nonNumericNumberCount},
        {"cleared", &ExportResult::clearedCount},
        {"voided", &ExportResult::voidedCount},
        {"zeroAmount", &ExportResult::zeroAmountCount},
        {"notVoided", &ExportResult::notVoidedCount},
        {"prior", &ExportResult::priorExportCount},
        {"noPayee", &ExportResult::noPayeeCount},
        {"other", &ExportResult::otherReasonCount},
    };
    QStringList set;
    for (const auto &c : counters) {
        // Zero counters are skipped, so a result with nothing counted gives an empty list, which
        // joins to the "" used by cases counted nowhere.
        if (r.*c.counter)
            set.append(QString::fromLatin1(c.name) + QLatin1Char('=') + QString::number(r.*c.counter));
    }
    return set;
}

// The frames the counting cases run under; each maps to a plan in planFor.
enum class Frame { BankWriter, RefusesVoids, Alphanumeric, NotVoidedAndZero, NumberFirst, Micash };

// Builds the plan for a frame; the three frames with their own counting chain differ only in the
// order of steps, and the first step that holds is the one counted.
WriterPlan planFor(Frame frame)
{
    switch (frame) {
    case Frame::BankWriter:
        return bankWriterFrame();
    case Frame::RefusesVoids:
        return writerProcedure(false);
    case Frame::Alphanumeric:
        return countingWriterFrame(true, false);
    case Frame::NotVoidedAndZero: {
        WriterPlan plan = countersOnlyFrame(true, false);
        // Putting NotVoided ahead of Cleared makes a cleared check whose memo says VOID on a
        // non-zero amount count as notVoided instead of cleared.
        plan.countingChain = {CountStep::PriorExport, CountStep::NotVoided,   CountStep::ZeroAmount,
                              CountStep::Cleared,     CountStep::BlankNumber, CountStep::NotNumeric};
        return plan;
    }
    case Frame::Micash: {
        // Cleared unless "Uncleared" first, previously sent last, no blank-line test.
        WriterPlan plan = countersOnlyFrame(true, false);
        // PriorExport comes last, so a check that is both sent before and not numeric, such as
        // A1234 in kSent, counts as nonNumeric.
        plan.countingChain = {CountStep::ClearedUnlessUncleared, CountStep::BlankNumber, CountStep::NotNumeric,
                              CountStep::PriorExport};
        plan.leadingBlankLineTest = false;
        return plan;
    }
    case Frame::NumberFirst: {
        // BlankNumber runs first here, so a heading line with no number counts as blankNumber,
        // where the bank writer frame counts it nowhere.
        WriterPlan plan = bankWriterFrame();
        plan.countingChain
            = {CountStep::BlankNumber, CountStep::NotNumeric, CountStep::PriorExport, CountStep::BlankLine};
        return plan;
    }
    }
    // Reached only for a value outside the enum; it keeps every path returning a plan.
    return WriterPlan();
}

// Stored history entries for 501 and A1234, each starting with the check number and ending with a
// comma, in the same form the writer produces; cases that skip prior checks match against these.
const QString kSent = QStringLiteral("501|001|01/01/2024|Acme,A1234|001|01/01/2024|Acme,");

} // namespace

// Runs one check line at a time through a frame and compares the non-zero counters, so each case
// shows which single reason wins when several could apply.
TEST_F(WriterFrame, CountingChainsCountTheFirstReasonThatHolds)
{
    const struct {
        const char *what;
        Frame frame;
        CheckLine line;
        bool alphaNumeric;
        bool skip;
        // An empty string means every counter stayed 0.
        const char *counted; // "" : counted nowhere
    } cases[] = {
        {"written", Frame::BankWriter, {"501"}, false, false, "exported=1"},
        {"sent before and cleared, skipped", Frame::BankWriter, {"501", "Cleared"}, false, true, "prior=1"},
        {"sent before and cleared, not skipped", Frame::BankWriter, {"501", "Cleared"}, false, false, "cleared=1"},
        {"void in a format that takes voids",
         Frame::BankWriter,
         {"502", "", "0.00", "VOID"},
         false,
         false,
         "exported=1"},
        {"void in a format that refuses voids",
         Frame::RefusesVoids,
         {"502", "", "0.00", "VOID"},
         false,
         false,
         "voided=1"},
        {"cleared void, voids refused",
         Frame::RefusesVoids,
         {"502", "Cleared", "0.00", "VOID"},
         false,
         false,
         "voided=1"},
        // A memo that says VOID on a non-zero amount: an issued check.
        {"VOID memo at -10.00, voids refused",
         Frame::RefusesVoids,
         {"502", "", "-10.00", "VOID"},
         false,
         false,
         "exported=1"},
        {"cleared VOID memo at -10.00, voids refused",
         Frame::RefusesVoids,
         {"502", "Cleared", "-10.00", "VOID"},
         false,
         false,
         "cleared=1"},
        {"cleared VOID memo at -10.00, memo test",
         Frame::NotVoidedAndZero,
         {"502", "Cleared", "-10.00", "VOID"},
         false,
         false,
         "notVoided=1"},
        {"zero amount reads Uncleared: not cleared", Frame::BankWriter, {"502", "Uncleared", "0.00"}, false, false, ""},
        {"zero amount, reconciled", Frame::BankWriter, {"502", "Reconciled", "0.00"}, false, false, "cleared=1"},
        {"zero amount, uncleared", Frame::BankWriter, {"502", "", "0.00"}, false, false, ""},
        {"no number", Frame::BankWriter, {""}, false, false, "blankNumber=1"},
        {"blanks for a number", Frame::BankWriter, {"   "}, false, false, "nonNumeric=1"},
        {"letters", Frame::BankWriter, {"ABC"}, true, false, "nonNumeric=1"},
        {"A-101 of 0, plain number test", Frame::BankWriter, {"A-101", "", "0.00"}, true, false, "nonNumeric=1"},
        {"A-101 of 0, alphanumeric test", Frame::Alphanumeric, {"A-101", "", "0.00"}, true, false, ""},
        {"ABC, alphanumeric test", Frame::Alphanumeric, {"ABC"}, true, false, "nonNumeric=1"},
        {"A-101 without the option", Frame::Alphanumeric, {"A-101"}, false, false, "nonNumeric=1"},
        {"issued check, cleared, memo test", Frame::NotVoidedAndZero, {"502", "Cleared"}, false, false, "notVoided=1"},
        {"void of 0 not written, zero step",
         Frame::NotVoidedAndZero,
         {"", "", "0.00", "VOID"},
         false,
         false,
         "zeroAmount=1"},
        {"heading line", Frame::BankWriter, {"", "Cleared", "", "", ""}, false, false, ""},
        {"deposit", Frame::BankWriter, {"502", "", "10.00"}, false, false, "other=1"},
        {"date that is no date", Frame::BankWriter, {"502", "", "-10.00", "", "2/30/2024"}, false, false, "other=1"},
        {"cleared deposit", Frame::BankWriter, {"502", "Cleared", "10.00"}, false, false, "cleared=1"},
        {"heading line, blank line test last",
         Frame::NumberFirst,
         {"", "Cleared", "", "", ""},
         false,
         false,
         "blankNumber=1"},
        {"numbered line without date and amount", Frame::NumberFirst, {"502", "", "", "", ""}, false, false, ""},
        {"deposit, blank line test last", Frame::NumberFirst, {"502", "", "10.00"}, false, false, "other=1"},
        {"empty Cleared, zero amount: cleared", Frame::Micash, {"502", "", "0.00"}, false, false, "cleared=1"},
        {"Uncleared zero amount: nowhere", Frame::Micash, {"502", "Uncleared", "0.00"}, false, false, ""},
        {"uncleared, no number, no date or amount",
         Frame::Micash,
         {"", "Uncleared", "", "", ""},
         false,
         false,
         "blankNumber=1"},
        {"uncleared, sent before, skipped: last step", Frame::Micash, {"501", "Uncleared"}, false, true, "prior=1"},
        {"A1234 sent before, alphanumeric: not numeric first",
         Frame::Micash,
         {"A1234", "Uncleared"},
         true,
         true,
         "nonNumeric=1"},
        {"uncleared deposit", Frame::Micash, {"502", "Uncleared", "10.00"}, false, false, "other=1"},
        {"lower-case uncleared counts as cleared",
         Frame::Micash,
         {"502", "uncleared", "0.00"},
         false,
         false,
         "cleared=1"},
        {"amount under half a cent", Frame::BankWriter, {"502", "", "-0.004"}, false, false, ""},
        {"void under half a cent not written, zero step",
         Frame::NotVoidedAndZero,
         {"", "", "-0.004", "VOID"},
         false,
         false,
         "zeroAmount=1"},
        {"whole number with a zero fraction", Frame::BankWriter, {"2034.0"}, false, false, "exported=1"},
        {"number with a fraction", Frame::BankWriter, {"2034.5"}, false, false, "nonNumeric=1"},
        {"number with an exponent", Frame::BankWriter, {"1E+20"}, false, false, "nonNumeric=1"},
        {"fraction, alphanumeric test", Frame::Alphanumeric, {"2034.5"}, true, false, "nonNumeric=1"},
    };
    for (const auto &c : cases) {
        // Set per case because the alphanumeric test reads this global; TearDown resets it once
        // the test ends.
        alphaNumericChecksAllowed = c.alphaNumeric;
        // Every case uses kSent as history, but only cases with skip set should treat 501 as
        // previously sent.
        const WriterOutcome run = runPlan(planFor(c.frame), makeCheckReport({c.line}), c.skip, kSent);
        // Counters are joined with spaces, so a case with two counters would be written "a=1 b=1";
        // every case here expects at most one.
        EXPECT_EQ(countersSet(run.result).join(QLatin1Char(' ')), QLatin1String(c.counted)) << c.what;
        // Under these frames a one-line report always yields exactly one review row, whatever the
        // line is counted as.
        EXPECT_EQ(run.reviewRows.size(), 1) << c.what;
    }
}

// A review-row writer names a reason and comment for each report line it passes over, and these
// must agree with the counters it keeps.
TEST_F(WriterFrame, ReviewRowWritersNameEveryRowTheyCount)
{
    alphaNumericChecksAllowed = true;
    const WriterOutcome run = runPlan(reviewRowFrame(),
                                      makeCheckReport({
                                          {"500"},
                                          {"501", "Cleared"}, // sent before, skipped
                                          {""},               // no number
                                          {"ABC"},            // no digits
                                          {"502", "Reconciled"},
                                          {"503", "", "0.00"},           // zero: no entry
                                          {"504", "", "15.00"},          // deposit
                                          {"", "", "", "", "", "Total"}, // heading: no number
                                      }),
                                      true, kSent);
    // Eight lines give ten rows: row 1 holds the titles and rows 2 to 9 follow the eight lines in
    // order.
    ASSERT_EQ(run.reviewRows.size(), 10);
    EXPECT_EQ(run.reviewRows[1].reportRow, 0); // the titles
    const struct {
        int row;
        const char *reason;
        const char *comment;
    } expected[] = {
        {2, "OK", ""},
        {3, "Previously Sent",
         "This check was included in a prior export file and was not included because the 'Skip checks' option is "
         "selected."},
        {4, "No Check Number", "Checks must have a number to be considered as a check."},
        {5, "Check Number has no numeric characters", "Checks numbers must contain numbers to be considered a check."},
        {6, "Check Cleared", "Cleared checks are not included."},
        {7, "", ""},
        {8, "Not a Check", "Deposits and other credits are not checks."},
        {9, "No Check Number", "Checks must have a number to be considered as a check."},
    };
    for (const auto &e : expected) {
        const ReviewRow &r = run.reviewRows[e.row];
        EXPECT_EQ(r.reason, QLatin1String(e.reason)) << e.row;
        EXPECT_EQ(r.comment, QLatin1String(e.comment)) << e.row;
        // A row carries its report row only when it has a reason; the zero-amount line at row 7
        // has none, so its reportRow is 0.
        EXPECT_EQ(r.reportRow, *e.reason ? e.row : 0) << e.row;
        // Only the first line, 500, is written; every other row must be marked not included.
        EXPECT_EQ(r.included, e.row == 2) << e.row;
    }
    // blankNumber is 2 because both the line with no number and the "Total" heading line lack a
    // check number.
    EXPECT_EQ(countersSet(run.result),
              (QStringList{"exported=1", "blankNumber=2", "nonNumeric=1", "cleared=1", "prior=1", "other=1"}));
    // A line given only its number is written at 10.00 by the plain detail layout.
    EXPECT_EQ(run.bytes, crlfLines({"500,10.00"}));
}

// Checks that reasoned writers give reasons from the exclusion set and fill in a format
// description even when nothing is written.
TEST_F(WriterFrame, ReasonedWritersUseTheExclusionReasonsAndAlwaysDescribe)
{
    WriterPlan plan = reasonedFrame(false);
    plan.format.fileLayout = 2;
    plan.format.delimiter = QStringLiteral(",");
    plan.format.describeFormat = true;
    plan.format.bankSpecificFormat = true;
    plan.format.hasHeaderRecord = true; // the older writers never set it
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {field(Value::CheckNumber).describe(QStringLiteral("Check")),
                                   field(Value::Amount).describe(QStringLiteral("Amount"))});
    // The expected description lines for the two described fields, tab-separated, starting with
    // the name given to describe() and the field's position.
    const QStringList described{QStringLiteral("Check\t1\t\t-1\t-1\t-1\t"),
                                QStringLiteral("Amount\t2\t#0.00\t-1\t-1\t-1\tAmount with decimal")};

    const WriterOutcome run
        = runPlan(plan, makeCheckReport({{"501"}, {"502", "", "0.00", "VOID: 5.00"}, {"503", "", "0"}}));
    EXPECT_EQ(run.bytes, crlfLines({"501,10.00"}));
    EXPECT_EQ(run.reviewRows[3].reason, QStringLiteral("Voided"));
    EXPECT_EQ(run.reviewRows[4].reason, QStringLiteral("Check Amount is 0.00"));
    EXPECT_EQ(countersSet(run.result), (QStringList{"exported=1", "voided=1", "zeroAmount=1"}));
    EXPECT_EQ(run.result.formatDescription.fileLayout, 2);
    // The plan asks for a header record, but the description of this older style reports none.
    EXPECT_FALSE(run.result.formatDescription.hasHeaderRecord);
    EXPECT_EQ(QStringList(run.result.fieldDescriptions.begin(), run.result.fieldDescriptions.begin() + 2), described);

    // Without the columns the file stays empty, the description does not.
    ReportTable noAmount = makeCheckReport({{"501"}});
    // Renaming the Amount heading means the report no longer has that column, so no line can be
    // written.
    noAmount.setCell(1, AmountCol, QStringLiteral("Sum"));
    const WriterOutcome empty = runPlan(plan, noAmount);
    EXPECT_EQ(empty.bytes, QByteArray());
    EXPECT_EQ(countersSet(empty.result), QStringList());
    EXPECT_EQ(empty.reviewRows.size(), 3);
    EXPECT_EQ(empty.result.formatDescription.delimiter, QStringLiteral(","));
    EXPECT_EQ(QStringList(empty.result.fieldDescriptions.begin(), empty.result.fieldDescriptions.begin() + 2),
              described);

    // Not described: the older writers keep no layout, the newer ones keep it all.
    plan.format.describeFormat = false;
    const WriterOutcome older = runPlan(plan, makeCheckReport({{"501"}}));
    // With describeFormat off, the older style clears the layout number and the field
    // descriptions.
    EXPECT_EQ(older.result.formatDescription.fileLayout, 0);
    EXPECT_TRUE(older.result.fieldDescriptions[0].isEmpty());
    WriterPlan newerPlan = plan;
    // The newer style keeps the format's layout and header flag even without describing, while the
    // field descriptions stay empty.
    newerPlan.description = DescriptionStyle::Newer;
    const WriterOutcome newer = runPlan(newerPlan, makeCheckReport({{"501"}}));
    EXPECT_EQ(newer.result.formatDescription.fileLayout, 2);
    EXPECT_TRUE(newer.result.formatDescription.hasHeaderRecord);
    EXPECT_TRUE(newer.result.fieldDescriptions[0].isEmpty());
}

// A writer's own refusal must leave no record, no sent entry and no history entry, and must count
// under the counter the refusal names.
TEST_F(WriterFrame, ARefusedCheckLeavesNoTraceAndCountsAsTheWriterSays)
{
    // A writer that leaves out checks of 0 cents (a void whose memo names no
    // amount), and a record whose amount field holds 4 digits.
    WriterPlan counting = bankWriterFrame();
    // Returning a Refusal picks the counter to raise and the review reason and comment; nullopt
    // lets the check through.
    counting.refuseCheck = [](const RecordInput &in) -> std::optional<Refusal> {
        if (in.check().cents == 0)
            return Refusal{&ExportResult::zeroAmountCount, QStringLiteral("Zero"), QStringLiteral("Nothing to pay.")};
        return std::nullopt;
    };
    // Eight characters: the check number in 4 zero-filled digits, then the cents in 4. Check 501
    // at -10.00 gives "0501" and "1000".
    counting.detail = fixedRecord(8, {zeroFilled(4, Value::CheckNumber), zeroFilled(4, Value::Cents)});
    const ReportTable report = makeCheckReport({
        {"501", "", "-10.00"},
        {"502", "", "0.00", "VOID"},
        {"503", "", "-100.00"}, // 10000 cents: 5 digits
        {"504", "", "-99.99"},
    });

    const WriterOutcome run = runPlan(counting, report);
    // 502 is refused for 0 cents and 503 needs 5 digits for 10000 cents, so only 501 and 504 reach
    // the file.
    EXPECT_EQ(run.bytes, crlfLines({"05011000", "05049999"}));
    EXPECT_EQ(countersSet(run.result), (QStringList{"exported=2", "zeroAmount=1", "other=1"}));
    // The sent list starts with a comma and holds only the written checks.
    EXPECT_EQ(run.sent, QStringLiteral(",501,504"));
    // Both written checks enter the history, 504 ahead of 501.
    EXPECT_EQ(run.history, QStringLiteral("504|007|01/05/2024|Acme Supply,501|007|01/05/2024|Acme Supply,"));

    WriterPlan reasoned = counting;
    // Same writer with review reasons: the refusal's own reason and comment appear, while the
    // too-wide amount gets the frame's reason.
    reasoned.exclusions = ExclusionPolicy::Reasons;
    const WriterOutcome reviewed = runPlan(reasoned, report);
    EXPECT_EQ(reviewed.reviewRows[3].reason, QStringLiteral("Zero"));
    EXPECT_EQ(reviewed.reviewRows[3].comment, QStringLiteral("Nothing to pay."));
    EXPECT_EQ(reviewed.reviewRows[4].reason, kAmountTooLargeReason);
    EXPECT_EQ(reviewed.reviewRows[4].comment, kAmountTooLargeComment);
    EXPECT_FALSE(reviewed.reviewRows[4].included);
    // Giving reasons must not change what is counted.
    EXPECT_EQ(countersSet(reviewed.result), countersSet(run.result));

    // A row screened out before the inclusion test is never offered to it.
    reasoned.screenRow = [](const WriterContext &context, int row) -> std::optional<Refusal> {
        if (context.reportTable.cell(row, NameCol).isEmpty())
            return Refusal{&ExportResult::noPayeeCount, kNoPayeeReason, QStringLiteral("No name.")};
        return std::nullopt;
    };
    // A single check whose name cell is empty, so the screen refuses it.
    const WriterOutcome screened = runPlan(reasoned, makeCheckReport({{"501", "", "-10.00", "", "1/5/2024", ""}}));
    EXPECT_EQ(screened.bytes, QByteArray());
    EXPECT_EQ(countersSet(screened.result), QStringList{"noPayee=1"});
    EXPECT_EQ(screened.reviewRows[2].reason, kNoPayeeReason);
    // Nothing is sent and nothing enters the history for a screened-out row.
    EXPECT_EQ(screened.sent, QString());
    EXPECT_EQ(screened.history, QString());
}

// The template punctuation set must hold 29 characters, and cleaning must keep those while
// dropping others.
TEST_F(WriterFrame, TemplatePayeesKeepTheirTwentyNinePunctuationCharacters)
{
    EXPECT_EQ(kTemplatePunctuation.size(), 29);
    // The comma and double quotes are removed, while "&", ".", the backslash and "%" stay.
    EXPECT_EQ(cleanTextWithoutAccents(QStringLiteral("Smith, \"Jones\" & Co. \\ 50%"), kTemplatePunctuation, QString()),
              QStringLiteral("Smith Jones & Co. \\ 50%"));
}

// Header and trailer totals must describe only the checks that stay in the file; a check whose
// addition would overflow a header field is taken back.
TEST_F(WriterFrame, HeaderAndTrailerCarryTheTotalsOfWhatWasWritten)
{
    WriterPlan plan = writerProcedure(true);
    // Sixteen characters: "H", 3 digits of count, 6 digits of total cents and today's date as
    // YYMMDD.
    plan.header = fixedRecord(16,
                              {constant(QStringLiteral("H")), zeroFilled(3, Value::CheckCount),
                               zeroFilled(6, Value::TotalCents), field(todayDate(QStringLiteral("YYMMDD")))});
    // Two records per check: "D" with a 4-digit number, then "A" with 6 digits of cents.
    plan.detail = Records{fixedRecord(5, {constant(QStringLiteral("D")), zeroFilled(4, Value::CheckNumber)}),
                          fixedRecord(7, {constant(QStringLiteral("A")), zeroFilled(6, Value::Cents)})};
    // The trailer reports how many voids were written, taken from the running totals.
    plan.trailer = [](const RecordInput &in) -> std::optional<QStringList> {
        return QStringList{QStringLiteral("T voids ") + QString::number(in.totals().voids)};
    };
    // The fixed clock makes "today" the same on every run, so the header's date part is
    // predictable; TearDown removes it.
    FixedClock clock(QDateTime(QDate(2025, 3, 9), QTime(8, 0)));
    setClock(&clock);

    // 9000.00 + 999.99 do not fit the header's 6 digits: the last check goes.
    const WriterOutcome run = runPlan(
        plan, makeCheckReport({{"501", "", "-9000.00"}, {"502", "", "0", "VOID: 12.00"}, {"503", "", "-999.99"}}));
    // 900000 + 1200 = 901200 fits 6 digits; adding 503's 99999 would give 1001199, so 503 goes and
    // the header shows count 002 and total 901200. The void 502 is written at its memo amount,
    // 12.00.
    EXPECT_EQ(run.bytes, crlfLines({"H002901200250309", "D0501", "A900000", "D0502", "A001200", "T voids 1"}));
    EXPECT_EQ(countersSet(run.result), (QStringList{"exported=2", "other=1"}));
    EXPECT_EQ(run.sent, QStringLiteral(",501,502"));
    // The refused check leaves no history entry.
    EXPECT_FALSE(run.history.contains(QStringLiteral("503|")));

    // A report without checks still has its header and trailer.
    const WriterOutcome empty = runPlan(plan, makeCheckReport({}));
    EXPECT_EQ(empty.bytes, crlfLines({"H000000000250309", "T voids 0"}));

    // The newer writers switch them by their format flags.
    plan.description = DescriptionStyle::Newer;
    plan.format.hasTrailerRecord = true;
    EXPECT_EQ(runPlan(plan, makeCheckReport({})).bytes, crlfLines({"T voids 0"}));
}

// Records held back until the trailer is known must come out byte for byte as built, whether one
// or two lines a check, and taking back a check removes all of its lines.
TEST_F(WriterFrame, RecordsKeptForTheHeaderComeOutAsBuiltWhateverTheirCharacters)
{
    // Records of Latin-1 letters and of others ("€" is no Latin-1 letter but
    // a Windows-1252 one), one or two lines a check, some of them taken back
    // when the trailer's total does not fit.
    WriterPlan plan = bankWriterFrame();
    const RecordLayout payeeLine
        = delimitedRecord(QStringLiteral(","), {field(Value::CheckNumber), field(Value::Payee)});
    const RecordLayout centsLine = fixedRecord(5, {zeroFilled(5, Value::Cents)});
    // Checks whose number ends in 2 get a second line with their cents; the others get only the
    // payee line.
    plan.detail = [=](const RecordInput &in) -> std::optional<QStringList> {
        return in.check().checkNumber.endsWith(u'2') ? Records{payeeLine, centsLine}.make(in)
                                                     : Records(payeeLine).make(in);
    };
    // A 4-digit trailer total: 100 + 200 + 300 = 600 fits as "0600", but adding 512's 40000 or
    // 513's 50000 would need 5 digits, so both go, with both of 512's lines.
    plan.trailer = fixedRecord(4, {zeroFilled(4, Value::TotalCents)});

    const WriterOutcome run = runPlan(plan,
                                      makeCheckReport({{"501", "", "-1.00", "", "1/5/2024", "Café"},
                                                       {"502", "", "-2.00", "", "1/5/2024", "5€ Shop"},
                                                       {"503", "", "-3.00", "", "1/5/2024", "Zoë"},
                                                       {"512", "", "-400.00", "", "1/5/2024", "€uro Ltd"},
                                                       {"513", "", "-500.00", "", "1/5/2024", "Ære"}}));
    // é comes out as byte 0xE9 and € as byte 0x80, the single-byte Windows-1252 forms of those
    // characters.
    EXPECT_EQ(run.bytes, crlfLines({"501,Caf\xe9", "502,5\x80 Shop", "00200", "503,Zo\xeb", "0600"}));
    EXPECT_EQ(countersSet(run.result), (QStringList{"exported=3", "other=2"}));
}

// Checks are taken back one at a time until the trailer accepts the totals, and the totals must
// then equal those of exactly the checks left.
TEST_F(WriterFrame, TheTrailerCutKeepsTheTotalsOfExactlyTheChecksLeft)
{
    // 2,100 checks of 1 to 7 cents; a trailer that takes at most limit of
    // them, with their count and total: one check cut, many, all.
    QVector<CheckLine> lines;
    // Prefix sums: totalBefore[n] holds the cents of checks 0 to n-1, e.g. totalBefore[2] = 1 + 2
    // = 3.
    QVector<qint64> totalBefore{0}; // [n]: the cents of the first n checks
    for (int i = 0; i < 2100; ++i) {
        // Cents cycle 1 to 7, so totals differ for every cut.
        const int cents = i % 7 + 1;
        lines.append(CheckLine(QString::number(1000 + i), QString(), QStringLiteral("-0.0%1").arg(cents)));
        totalBefore.append(totalBefore.last() + cents);
    }
    const ReportTable report = makeCheckReport(lines);
    // Limits around 1024 and 2048 plus 1 and 0 cover cutting one check, many checks and all of
    // them.
    for (const int limit : {2099, 2048, 2047, 1500, 1025, 1024, 1023, 1, 0}) {
        WriterPlan plan = bankWriterFrame();
        plan.detail = fixedRecord(4, {zeroFilled(4, Value::CheckNumber)});
        plan.trailer = [limit](const RecordInput &in) -> std::optional<QStringList> {
            // Refusing while the count exceeds the limit forces the frame to take back checks
            // until at most limit remain.
            if (in.totals().checks > limit)
                return std::nullopt;
            return QStringList{
                QStringLiteral("T %1 %2 %3").arg(in.totals().checks).arg(in.totals().cents).arg(in.written().size())};
        };
        const WriterOutcome run = runPlan(plan, report);
        const QList<QByteArray> written = run.bytes.split('\n');
        // Limit detail lines, one trailer line and the empty piece after the last newline.
        ASSERT_EQ(written.size(), limit + 2) << limit;
        // For limit 1 the trailer reads "T 1 1 1": one check, totalBefore[1] = 1 cent, one written
        // record.
        EXPECT_EQ(written.at(limit), QStringLiteral("T %1 %2 %1\r").arg(limit).arg(totalBefore.at(limit)).toLatin1())
            << limit;
        if (limit > 0)
            EXPECT_EQ(written.at(limit - 1), QByteArray::number(1000 + limit - 1).right(4) + "\r") << limit;
        EXPECT_EQ(countersSet(run.result),
                  (limit > 0 ? QStringList{QStringLiteral("exported=%1").arg(limit),
                                           QStringLiteral("other=%1").arg(2100 - limit)}
                             : QStringList{QStringLiteral("other=2100")}))
            << limit;
    }
}

// The written total and the report total are summed differently: a void counts at its memo amount
// in the file and at its Amount cell in the report total.
TEST_F(WriterFrame, ReportTotalsTakeAVoidAtItsAmountCellAndAVoidMemoOnAnAmountIsAnIssue)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(QStringLiteral(","), {field(Value::CheckNumber), field(Value::Cents)});
    plan.trailer = delimitedRecord(QStringLiteral(","), {field(Value::TotalCents), field(Value::ReportTotalCents)});

    // A void (amount 0) is written at its memo's amount; the report total
    // takes what its "Amount" cell holds. A memo saying VOID on a non-zero
    // amount is an issue at that amount; one whose cell leaves 64 bits of
    // cents is too large.
    const WriterOutcome run = runPlan(plan,
                                      makeCheckReport({{"501", "", "-10.00"},
                                                       {"502", "", "-3.00", "VOID: 12.00"},
                                                       {"503", "", "0", "VOID: 12.00"},
                                                       {"504", "", "-1E+20", "VOID: 1.00"}}));
    // Written total 1000 + 300 + 1200 = 2500; report total 1000 + 300 + 0 = 1300. 502's VOID memo
    // on -3.00 makes it an issued check at 300, and 504 is counted as other and added to neither.
    EXPECT_EQ(run.bytes, crlfLines({"501,1000", "502,300", "503,1200", "2500,1300"}));
    EXPECT_EQ(countersSet(run.result), (QStringList{"exported=3", "other=1"}));
    EXPECT_EQ(run.sent, QStringLiteral(",501,502,503"));
}

// Control and separator characters in a cell must not split a record, and a check number is
// written only when it is a whole number.
TEST_F(WriterFrame, CellTextNeverBreaksARecordAndCheckNumbersAreWhole)
{
    // A payee with NUL, VT, FF, Ctrl-Z, DEL, NEL and a line separator; check
    // numbers with a zero fraction, a fraction and an exponent; an amount
    // under half a cent.
    const QString payee = QStringLiteral("A") + QChar(0x0000) + QStringLiteral("B") + QChar(0x000B) + QChar(0x000C)
        + QStringLiteral("C") + QChar(0x001A) + QChar(0x007F) + QChar(0x0085) + QChar(0x2028) + QStringLiteral("D");
    // 2034.0 is written as 2034; 2035.5 and 1E+20 count as not numeric; 2036 at -0.004 rounds to 0
    // cents and is counted nowhere; 2037 at -0.006 rounds to 1 cent.
    const ReportTable report = makeCheckReport({{"2034.0", "", "-1.00", "", "1/5/2024", payee},
                                                {"2035.5", "", "-2.00"},
                                                {"1E+20", "", "-3.00"},
                                                {"2036", "", "-0.004"},
                                                {"2037", "", "-0.006", "", "1/5/2024", "Bo"}});
    const struct {
        const char *what;
        Records detail;
        QByteArray bytes;
    } cases[] = {
        {"delimited",
         delimitedRecord(QStringLiteral(","), {field(Value::CheckNumber), field(Value::Cents), field(Value::Payee)}),
         crlfLines({"2034,100,A B  C    D", "2037,1,Bo"})},
        {"fixed width",
         fixedRecord(20,
                     {zeroFilled(6, Value::CheckNumber), zeroFilled(4, Value::Cents), blankFilled(10, Value::Payee)}),
         crlfLines({"0020340100A B  C    ", "0020370001Bo        "})},
    };
    for (const auto &c : cases) {
        WriterPlan plan = bankWriterFrame();
        plan.detail = c.detail;
        const WriterOutcome run = runPlan(plan, report);
        EXPECT_EQ(run.bytes, c.bytes) << c.what;
        EXPECT_EQ(countersSet(run.result), (QStringList{"exported=2", "nonNumeric=2"})) << c.what;
        // The sent list keeps the number as the cell holds it, "2034.0", not as written.
        EXPECT_EQ(run.sent, QStringLiteral(",2034.0,2037")) << c.what;
    }
}

// A group trailer follows each run of consecutive written checks with the same key, and a check
// that would overflow the group or file totals is taken back.
TEST_F(WriterFrame, GroupRecordsCloseEveryRunOfChecksWrittenWithOneKey)
{
    // "G", the group's date, count and total after each run of one date.
    WriterPlan plan = bankWriterFrame();
    plan.detail = fixedRecord(4, {zeroFilled(4, Value::CheckNumber)});
    // The key is the Date cell, so a change of date between written checks closes the group.
    plan.groupKey = [](const RecordInput &in) { return in.cell(QStringLiteral("Date")); };
    // Fourteen characters: "G", the group's date as MMDD, 2 digits of count and 7 of total cents.
    plan.groupTrailer = fixedRecord(14,
                                    {constant(QStringLiteral("G")), field(issueDate(QStringLiteral("MMDD"))),
                                     zeroFilled(2, Value::CheckCount), zeroFilled(7, Value::TotalCents)});
    plan.trailer = fixedRecord(7, {constant(QStringLiteral("T")), zeroFilled(6, Value::TotalCents)});

    const WriterOutcome run = runPlan(plan,
                                      makeCheckReport({
                                          {"501", "", "-1.00", "", "1/5/2024"},
                                          {"502", "Cleared", "-1.00", "", "1/6/2024"}, // not written
                                          {"503", "", "-2.00", "", "1/5/2024"},
                                          {"504", "", "-99,999.99", "", "1/5/2024"}, // over the group's 7 digits
                                          {"505", "", "-3.00", "", "1/7/2024"},
                                          {"506", "", "-4.00", "", "1/5/2024"},
                                          {"507", "", "-9,999.00", "", "1/5/2024"}, // over the trailer's 6
                                          {"508", "", "0.00", "", "1/5/2024"},      // not written
                                      }));
    // 502 is not written, so 501 and 503 form one group with 300 cents. 504 would make 10000299, 8
    // digits, so it goes. 507 fits the group, 400 + 999900 = 1000300, but the file total 1000 +
    // 999900 needs 7 digits against the trailer's 6.
    EXPECT_EQ(
        run.bytes,
        crlfLines({"0501", "0503", "G0105020000300", "0505", "G0107010000300", "0506", "G0105010000400", "T001000"}));
    EXPECT_EQ(countersSet(run.result), (QStringList{"exported=4", "cleared=1", "other=2"}));
    EXPECT_EQ(run.sent, QStringLiteral(",501,503,505,506"));
}

// fileWritten runs once for each file actually completed; an empty result, a missing folder or a
// full disk must not trigger it.
TEST_F(WriterFrame, EndsWithoutColumnsAndTheFileWrittenCall)
{
    FakeMessageSink messages;
    int calls = 0;
    WriterPlan plan = bankWriterFrame();
    plan.detail = kPlainDetail;
    plan.trailer = fixedRecord(3, {constant(QStringLiteral("T")), zeroFilled(2, Value::CheckCount)});
    plan.fileWritten = [&calls] { ++calls; };
    ReportTable noName = makeCheckReport({{"501"}});
    // Renaming the Name heading removes the payee column from the report.
    noName.setCell(1, NameCol, QStringLiteral("Payee"));

    EXPECT_EQ(runPlan(plan, makeCheckReport({{"501"}})).bytes, crlfLines({"501,10.00", "T01"}));
    EXPECT_EQ(calls, 1);
    // Without the column nothing is written, not even the trailer, and the callback is not called.
    EXPECT_EQ(runPlan(plan, noName).bytes, QByteArray()); // an empty file is no file written
    EXPECT_EQ(calls, 1);

    // With endsWithoutColumns the trailer is still written for zero checks and the callback runs.
    plan.endsWithoutColumns = true;
    EXPECT_EQ(runPlan(plan, noName).bytes, crlfLines({"T00"}));
    EXPECT_EQ(calls, 2);

    // A file that could not be made or completed.
    WriterContext noFolder
        = makeWriterContext(makeCheckReport({{"501"}}), testScratchDir() + QStringLiteral("/no/such/folder/f.txt"));
    runWriter(noFolder, plan);
    QVector<CheckLine> rows;
    for (int i = 0; i < 200; ++i)
        rows.append(CheckLine(QString::number(501 + i)));
    WriterContext full = makeWriterContext(makeCheckReport(rows), bankFilePath(QStringLiteral("frame-full.txt")));
    {
        // The size limit holds only inside these braces; 200 lines of "5xx,10.00" with CRLF need
        // 2200 bytes, more than 1000.
        const FileSizeLimit limit(1000);
        runWriter(full, plan);
    }
    // Two messages are expected over this test, and neither failed run calls fileWritten.
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(calls, 2);
}

// With includeAll a cleared check is written, so the other reasons must show through where a
// cleared check is still left out.
TEST_F(WriterFrame, AWriterThatExportsClearedChecksNeverGivesTheReasonCheckCleared)
{
    WriterPlan plan = reasonedFrame(true);
    plan.includeAll = true;
    const WriterOutcome run = runPlan(
        plan,
        makeCheckReport(
            {{"501", "Cleared"}, {"502", "Cleared", "0.00"}, {"", "Reconciled"}, {"503", "Cleared", "10.00"}}));
    // Only 501 is written: 502 has amount 0, the Reconciled line has no number and 503 is a
    // deposit.
    EXPECT_EQ(run.bytes, crlfLines({"501,10.00"}));
    EXPECT_EQ(run.reviewRows[3].reason, QStringLiteral("Check Amount is 0.00"));
    EXPECT_EQ(run.reviewRows[4].reason, QStringLiteral("No Check Number"));
    EXPECT_EQ(run.reviewRows[5].reason, QStringLiteral("Not a Check"));
    EXPECT_EQ(countersSet(run.result), (QStringList{"exported=1", "blankNumber=1", "zeroAmount=1", "other=1"}));

    // Without includeAll a cleared row is still left out for clearing.
    const WriterOutcome uncleared = runPlan(reasonedFrame(true), makeCheckReport({{"502", "Cleared", "0.00"}}));
    EXPECT_EQ(uncleared.reviewRows[2].reason, QStringLiteral("Check Cleared"));
}

// Field descriptions take a length, start position or maximum given on the field over what the
// record layout would give.
TEST_F(WriterFrame, DescriptionsTakeTheLengthsAFormatGivesOverTheLayouts)
{
    // A Tab-separated format that describes its members with start position 0
    // and a length of its own, and a cut payee described without a maximum.
    WriterPlan plan = newerTemplateFrame(true);
    plan.format.fileLayout = 2;
    plan.format.delimiter = QStringLiteral("\t");
    plan.format.describeFormat = true;
    plan.detail = delimitedRecord(
        QStringLiteral("\t"),
        {cutTo(10, Value::CheckNumber).describe(QStringLiteral("Check")).withStartPosition(0).withLength(10),
         field(Value::Amount).describe(QStringLiteral("Amount")).withMaxLength(12),
         cutTo(40, Value::Payee).describe(QStringLiteral("Payee"), QStringLiteral("Text")).withMaxLength(-1),
         filler(2)});
    // One check suffices, since only the description is compared.
    const WriterOutcome run = runPlan(plan, makeCheckReport({{"501"}}));
    QStringList expected{QStringLiteral("Check\t1\t\t10\t0\t10\t"),
                         QStringLiteral("Amount\t2\t#0.00\t12\t-1\t-1\tAmount with decimal"),
                         QStringLiteral("Payee\t3\tText\t-1\t-1\t-1\t")};
    // The description list has 20 entries; unused ones are empty, and the filler takes no entry.
    while (expected.size() < 20)
        expected.append(QString());
    EXPECT_EQ(QStringList(run.result.fieldDescriptions.begin(), run.result.fieldDescriptions.end()), expected);
}

using WriterFrameDeathTest = WriterFrame;

TEST_F(WriterFrameDeathTest, AFixedLayoutThatDoesNotAddUpStopsTheProgramInEveryBuild)
{
    // The threadsafe style runs each death statement in a freshly started child process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Widths 10 and 1 add up to 11 while the record is 12, so building the layout must abort with
    // that message.
    EXPECT_DEATH(fixedRecord(12, {zeroFilled(10, Value::CheckNumber), filler(1)}), "add up to 11, the record is 12");
    // The payee field after the 10-digit number has no width, so the layout cannot be built.
    EXPECT_DEATH(fixedRecord(10, {zeroFilled(10, Value::CheckNumber), field(Value::Payee)}),
                 "field at position 11 has no width");
    // Ten digits plus the six characters of MMDDYY fill all 16, so this layout builds and reports
    // width 16.
    EXPECT_EQ(fixedRecord(16, {zeroFilled(10, Value::CheckNumber), field(issueDate(QStringLiteral("MMDDYY")))}).width(),
              16);
}
