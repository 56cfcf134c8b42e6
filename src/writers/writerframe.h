#pragma once
// The one procedure every bank writer runs, with the options by which the
// writer families differ. A writer fills a WriterPlan from the frame its
// family follows and hands it to runWriter:
//
//   ExportResult writeRegionsBank(WriterContext &context)
//   {
//       WriterPlan plan = bankWriterFrame();
//       plan.detail = fixedRecord(52, { ... });
//       return runWriter(context, plan);
//   }
//
// runWriter, step by step:
//  0. A writer that cannot use its layout says why (plan.unwritable): the
//     message is shown, no file is made and the result stays all zero.
//  1. The result starts all zero; a describing writer's format flags go in.
//  2. createOutputFile(outputFileName) (it shows its own message on failure).
//  3. Writers that keep reasons size reviewRows to the report, all empty.
//  4. The columns "Document Number", "Name", "Date", "Amount", "Cleared" and
//     "Description" are looked up; without the file or any of them no row is
//     read and nothing is written (the file is left empty).
//  5. Every row from 2 on is judged by checkVerdict (uncleared checks,
//     plan.includeVoids, plan.includeAll), against the history as stored and
//     the numbers of the checks written so far. A taken check gets its
//     CheckValues; the writer may still refuse it (plan.refuseCheck), and a
//     record whose number does not fit its field refuses it as "Amount Too
//     Large". A refused check is counted (and reviewed) as the refusal says;
//     any other taken check counts in exportedCount (and is reviewed "OK").
//     A row left out as a duplicate (an earlier row took its number, or a
//     void of a number the report holds as issued) is a "Duplicate Check
//     Number" under otherReasonCount and marked so in the sent list; a row
//     sent before while prior checks are skipped is listed "Prior:"; any
//     other row not taken is counted by the exclusion policy.
//  6. The header and trailer are built from the totals of the checks
//     actually written (when a total does not fit its field, the last
//     checks are refused as "Amount Too Large" until it does); then header,
//     details and trailer are written in that order.
//     With plan.groupKey, a group record (plan.groupTrailer) follows the
//     last check of every run of checks written one after the other with
//     the same key, built from exactly that run's checks.
//     Only then do the checks written enter the run's books, in report
//     order (enterWrittenCheck): a refused check never does.
//  7. A describing writer describes its fields (also when step 4 stopped).
//  8. The file is closed: only a complete file replaces the target; a
//     failure is shown by closeOutputFile and leaves outputFileNumber at -1,
//     so the run keeps no history. plan.fileWritten is called once a file
//     whose records were written (step 6) is in place. The result is
//     returned.

#include "intake/exportresult.h"
#include "writers/recordlayout.h"
#include "writers/writercontext.h"

#include <QStringList>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <optional>

// ---- Exclusion policies ----

// Counting writers: the tests of the chain run in order for a row that
// checkVerdict did not take; the first that holds counts the row. Every
// chain begins with "the Date and Amount cells are both empty: nothing is
// counted" (unless the plan turns it off: leadingBlankLineTest) and ends
// with "the amount is above 0 (no check) or the date is no date:
// otherReasonCount". A chain that lists BlankLine runs that test where it
// stands instead of first.
enum class CountStep {
    BlankLine,              // "Date" and "Amount" both empty: counted nowhere
    PriorExport,            // skipPriorChecks and previously sent: priorExportCount
    Voided,                 // a void: voidedCount
    NotVoided,              // no void (isVoidRow): notVoidedCount
    Cleared,                // "Cleared" neither empty nor "Uncleared": clearedCount
    ClearedUnlessUncleared, // "Cleared" anything but exactly "Uncleared", empty included: clearedCount
    BlankNumber,            // "Document Number" empty: blankNumberCount
    NotNumeric,             // "Document Number" does not read as a number: nonNumericNumberCount
    NoValidNumber,          // the same, but with alphanumeric checks allowed: holds no digit
    ZeroAmount,             // "Amount" reads as 0 or not as a number: zeroAmountCount
};

enum class ExclusionPolicy {
    CountingChain, // counters only, reviewRows untouched
    ReviewTable,   // the review-row writers' own five reasons, in reviewRows
    Reasons,       // recordExclusionReason, in reviewRows
};

// A check that checkVerdict took and the writer leaves out after all:
// the counter it counts in and, for writers that keep reasons, its review
// reason and comment.
struct Refusal {
    Refusal(int ExportResult::*counter, const QString &reason = QString(), const QString &comment = QString())
        : counter(counter)
        , reason(reason)
        , comment(comment)
    {
    }

    int ExportResult::*counter;
    QString reason;
    QString comment;
};

// "Amount Too Large", counted under otherReasonCount.
Refusal amountTooLarge();
// "Duplicate Check Number" (an earlier row of the run took the number),
// counted under otherReasonCount.
Refusal duplicateCheckNumber();

// ---- What a writer writes ----

// The lines written at one place of the file: one record per layout, or a
// function that builds the lines itself (nothing when a number does not fit).
class Records {
public:
    using Builder = std::function<std::optional<QStringList>(const RecordInput &)>;

    Records() = default;
    Records(RecordLayout layout)
        : m_layouts{std::move(layout)}
    {
    }
    Records(std::initializer_list<RecordLayout> layouts)
        : m_layouts(layouts)
    {
    }
    // Layouts chosen at run time (a record that only some variants write).
    Records(QVector<RecordLayout> layouts)
        : m_layouts(std::move(layouts))
    {
    }
    template <typename F>
    requires std::is_invocable_r_v < std::optional<QStringList>,
    const F &,
        const RecordInput & > Records(F builder)
        : m_builder(std::move(builder))
    {
    }

    bool isEmpty() const { return m_layouts.isEmpty() && !m_builder; }
    const QVector<RecordLayout> &layouts() const { return m_layouts; }
    std::optional<QStringList> make(const RecordInput &input) const;

private:
    QVector<RecordLayout> m_layouts;
    Builder m_builder;
};

struct WriterPlan {
    // checkVerdict's rules (unclearedOnly is always set).
    bool includeVoids = true;
    bool includeAll = false;

    ExclusionPolicy exclusions = ExclusionPolicy::CountingChain;
    QVector<CountStep> countingChain;
    // The counting chain begins with the "Date and Amount both empty" test;
    // false for a format whose chain has no such test (such rows then go
    // through the chain like any other).
    bool leadingBlankLineTest = true;

    // How the format is described (DescriptionStyle::None: not at all).
    // Older: describeFormat and bankSpecificFormat go into the result at the
    // start, fileLayout and delimiter with the field descriptions, the other
    // flags never. Newer: the whole of format goes into the result at the
    // start.
    DescriptionStyle description = DescriptionStyle::None;
    FormatDescription format;

    Records header;  // before the first check
    Records detail;  // for every check written
    Records trailer; // after the last check
    // The header and trailer are written also when a report column is
    // missing (with no check, all totals 0); otherwise such a file stays
    // empty.
    bool endsWithoutColumns = false;

    // Group records (date subtotals): checks written one after the other
    // with the same groupKey form a group, and groupTrailer follows the last
    // check of each group. It is built with that check as in.check() and the
    // group's own checks as in.totals() and in.written(). A check whose group
    // record would not fit is left out as "Amount Too Large".
    std::function<QString(const RecordInput &)> groupKey;
    Records groupTrailer;

    // Why the file cannot be written at all (a layout the writer cannot
    // use): the message to show, or nothing. Asked first; with a message no
    // file is opened, no row is read, the target stays as it was and
    // outputFileNumber is -1, so the run keeps no history (refuseOutputFile).
    std::function<std::optional<QString>(const WriterContext &)> unwritable;
    // A check the writer leaves out although checkVerdict took it.
    std::function<std::optional<Refusal>(const RecordInput &)> refuseCheck;
    // A row the writer leaves out before checkVerdict judges it (so it
    // enters neither the history nor the sent list).
    std::function<std::optional<Refusal>(const WriterContext &, int row)> screenRow;
    // The field descriptions, where they are not those of the (first)
    // detail layout: called with the result, adds them itself.
    std::function<void(ExportResult &)> describeFields;
    // Called once the file is in place, complete, with its records written
    // (not when the file could not be made or stayed empty for a missing
    // column): where a format advances a stored file number.
    std::function<void()> fileWritten;
};

ExportResult runWriter(WriterContext &context, const WriterPlan &plan);

// ---- The frames of the writer families ----

// The 29 characters besides letters, digits and blanks that the payees of
// the full-template writers keep: no comma, no double quote, one backslash.
inline const QString kTemplatePunctuation = QStringLiteral("%*'+$|\\/(){}[]#@=_^<>?!&;:.~-");

// Counting writers, fixed-width first run: voids taken; chain: previously
// sent, cleared, blank number, not numeric.
WriterPlan bankWriterFrame();
// Counting writers of the writer procedure: as above, with the void step
// (after previously sent) in formats that refuse voids.
WriterPlan writerProcedure(bool includeVoids);
// Counters-only writers: as the writer procedure; voidStep also for formats
// that take voids but count the voids they leave out.
WriterPlan countersOnlyFrame(bool includeVoids, bool voidStep);
// Counting writers whose number test follows the alphanumeric option.
WriterPlan countingWriterFrame(bool includeVoids, bool voidStep);
// Review-row writers: voids taken; the five review reasons in reviewRows.
WriterPlan reviewRowFrame();
// Reasoned writers: recordExclusionReason in reviewRows; a describing writer
// sets format (describeFormat, bankSpecificFormat, fileLayout, delimiter).
WriterPlan reasonedFrame(bool includeVoids);
// Older full template: the reasoned frame.
WriterPlan olderTemplateFrame(bool includeVoids);
// Newer full template: the whole format description fixed at the start.
WriterPlan newerTemplateFrame(bool includeVoids);
