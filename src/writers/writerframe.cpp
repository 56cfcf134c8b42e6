#include "writers/writerframe.h"

#include "foundation/outputfile.h"
#include "foundation/textfilters.h"
#include "intake/checkinclusion.h"
#include "intake/checknumbers.h"
#include "intake/columnlookup.h"
#include "intake/exclusionreasons.h"
#include "intake/writerfields.h"
#include "platform/clock.h"
#include "platform/regionalprofile.h"
#include "writers/recordfields.h"

#include <algorithm>

namespace {

bool allColumnsFound(const CheckColumns &c)
{
    return c.number > 0 && c.name > 0 && c.date > 0 && c.amount > 0 && c.cleared > 0 && c.description > 0;
}

CheckColumns findColumns(const ReportTable &table)
{
    CheckColumns c;
    c.number = getColumnIndex(QStringLiteral("Document Number"), table);
    c.name = getColumnIndex(QStringLiteral("Name"), table);
    c.date = getColumnIndex(QStringLiteral("Date"), table);
    c.amount = getColumnIndex(QStringLiteral("Amount"), table);
    c.cleared = getColumnIndex(QStringLiteral("Cleared"), table);
    c.description = getColumnIndex(QStringLiteral("Description"), table);
    return c;
}

// The cells of one row that the exclusion tests read, as they stand.
struct ExclusionCells {
    QString number;
    QString date;
    QString amount;
    QString cleared;
    QString memo;
};

bool isCleared(const QString &clearedCell)
{
    return !clearedCell.isEmpty() && clearedCell != QLatin1String("Uncleared");
}

// A row that is no check line at all: a heading or total of the report.
bool isBlankLine(const ExclusionCells &cells)
{
    return cells.date.isEmpty() && cells.amount.isEmpty();
}

// Money coming in, or a date that is no date: left out by checkVerdict,
// counted under other reasons when no test of the writer took the row.
std::optional<Refusal> otherReason(const ExclusionCells &cells)
{
    if (!readsAsDate(cells.date))
        return Refusal{&ExportResult::otherReasonCount, kInvalidDateReason, kInvalidDateComment};
    const std::optional<double> amount = readNumber(cells.amount);
    if (amount && Cents::signOf(*amount) > 0)
        return Refusal{&ExportResult::otherReasonCount, kNotACheckReason, kNotACheckComment};
    return std::nullopt;
}

bool holdsNoValidNumber(const QString &numberCell)
{
    if (isFractionalCheckNumber(numberCell))
        return true;
    return alphaNumericChecksAllowed ? digitsOnly(numberCell, QString()).isEmpty() : !readsAsNumber(numberCell);
}

// The counter of the first step of chain that holds for the row.
int ExportResult::*countingChainCounter(const QVector<CountStep> &chain, bool leadingBlankLineTest,
                                        const ExclusionCells &cells, bool skipPriorChecks, bool previouslySent,
                                        bool isVoid)
{
    if (leadingBlankLineTest && !chain.contains(CountStep::BlankLine) && isBlankLine(cells))
        return nullptr;
    for (CountStep step : chain) {
        switch (step) {
        case CountStep::BlankLine:
            if (isBlankLine(cells))
                return nullptr;
            break;
        case CountStep::PriorExport:
            if (skipPriorChecks && previouslySent)
                return &ExportResult::priorExportCount;
            break;
        case CountStep::Voided:
            if (isVoid)
                return &ExportResult::voidedCount;
            break;
        case CountStep::NotVoided:
            if (!isVoid)
                return &ExportResult::notVoidedCount;
            break;
        case CountStep::Cleared:
            if (isCleared(cells.cleared))
                return &ExportResult::clearedCount;
            break;
        case CountStep::ClearedUnlessUncleared:
            if (cells.cleared != QLatin1String("Uncleared"))
                return &ExportResult::clearedCount;
            break;
        case CountStep::BlankNumber:
            if (cells.number.isEmpty())
                return &ExportResult::blankNumberCount;
            break;
        case CountStep::NotNumeric:
            if (!readsAsCheckNumber(cells.number))
                return &ExportResult::nonNumericNumberCount;
            break;
        case CountStep::NoValidNumber:
            if (holdsNoValidNumber(cells.number))
                return &ExportResult::nonNumericNumberCount;
            break;
        case CountStep::ZeroAmount: {
            const std::optional<double> amount = readNumber(cells.amount);
            if (!amount || Cents::signOf(*amount) == 0)
                return &ExportResult::zeroAmountCount;
            break;
        }
        }
    }
    if (const std::optional<Refusal> other = otherReason(cells))
        return other->counter;
    return nullptr;
}

// The review-row writers' own reasons, in their order; then the rows that
// checkVerdict left out as no check or for their date.
std::optional<Refusal> reviewTableReason(const ExclusionCells &cells, bool skipPriorChecks, bool previouslySent)
{
    if (skipPriorChecks && previouslySent)
        return Refusal{&ExportResult::priorExportCount, QStringLiteral("Previously Sent"),
                       QStringLiteral("This check was included in a prior export file and was not included because "
                                      "the 'Skip checks' option is selected.")};
    if (cells.number.isEmpty())
        return Refusal{&ExportResult::blankNumberCount, QStringLiteral("No Check Number"),
                       QStringLiteral("Checks must have a number to be considered as a check.")};
    if (alphaNumericChecksAllowed && digitsOnly(cells.number, QString()).isEmpty())
        return Refusal{&ExportResult::nonNumericNumberCount, QStringLiteral("Check Number has no numeric characters"),
                       QStringLiteral("Checks numbers must contain numbers to be considered a check.")};
    if ((!alphaNumericChecksAllowed && !readsAsNumber(cells.number)) || isFractionalCheckNumber(cells.number))
        return Refusal{&ExportResult::nonNumericNumberCount, QStringLiteral("Check Number not a number"),
                       QStringLiteral("Checks numbers must be numbers (no letters) to be considered a check.")};
    if (isCleared(cells.cleared))
        return Refusal{&ExportResult::clearedCount, QStringLiteral("Check Cleared"),
                       QStringLiteral("Cleared checks are not included.")};
    if (isBlankLine(cells))
        return std::nullopt;
    return otherReason(cells);
}

// The records of the checks written, kept until the header can be made
// (its totals are those of every check written). One buffer holds the text
// of all of them: a line whose characters are all Latin-1, as nearly every
// record is, one byte a character; any other line as it is. Records are
// large next to the rest of a check (240 characters in some formats), and
// a list of texts per check would take several times their size.
class WrittenLines {
public:
    // Room for checks records of about the size of the first one appended.
    void reserve(qsizetype checks)
    {
        m_expected = checks;
        m_ends.reserve(checks);
    }
    qsizetype size() const { return m_ends.size(); }

    // The lines of the next check.
    void append(const QStringList &lines)
    {
        if (m_narrow.capacity() == 0 && m_expected > 0) {
            // Room taken at once is not copied as it grows; pages not
            // written yet take no memory. Beyond a limit it grows as needed.
            constexpr qsizetype kLargestReserve = qsizetype(1) << 26;
            qsizetype length = 0;
            for (const QString &line : lines)
                length += line.size();
            m_narrow.reserve(std::min(length * m_expected, kLargestReserve));
            m_lines.reserve(std::min(lines.size() * m_expected, kLargestReserve / qsizetype(sizeof(Line))));
        }
        for (const QString &line : lines)
            appendLine(line);
        m_ends.append(m_lines.size());
    }

    void removeLast()
    {
        const qsizetype first = m_ends.size() > 1 ? m_ends.at(m_ends.size() - 2) : 0;
        m_ends.removeLast();
        while (m_lines.size() > first) {
            const Line line = m_lines.takeLast();
            if (line.wide)
                m_wide.truncate(line.start);
            else
                m_narrow.truncate(line.start);
        }
    }

    // Calls write with each line of check (0 for the first), in order.
    template <typename Write> void forEachLine(qsizetype check, Write write) const
    {
        QString &text = m_text;
        for (qsizetype i = check > 0 ? m_ends.at(check - 1) : 0; i < m_ends.at(check); ++i) {
            const Line &line = m_lines.at(i);
            if (line.wide) {
                write(m_wide.mid(line.start, line.length));
                continue;
            }
            text.resize(line.length);
            char16_t *to = reinterpret_cast<char16_t *>(text.data());
            const uchar *from = reinterpret_cast<const uchar *>(m_narrow.constData()) + line.start;
            for (qsizetype c = 0; c < line.length; ++c)
                to[c] = from[c];
            write(std::as_const(text));
        }
    }

private:
    struct Line {
        qsizetype start; // in m_narrow or m_wide
        qsizetype length : 63;
        bool wide : 1;
    };
    static_assert(sizeof(Line) == 16);

    void appendLine(const QString &line)
    {
        const qsizetype start = m_narrow.size();
        m_narrow.resize(start + line.size());
        char *to = m_narrow.data() + start;
        const char16_t *from = reinterpret_cast<const char16_t *>(line.constData());
        unsigned above = 0;
        for (qsizetype c = 0; c < line.size(); ++c) {
            above |= from[c] & 0xFF00;
            to[c] = char(from[c]);
        }
        if (above == 0) {
            m_lines.append(Line{start, line.size(), false});
            return;
        }
        m_narrow.truncate(start);
        m_lines.append(Line{m_wide.size(), line.size(), true});
        m_wide.append(line);
    }

    qsizetype m_expected = 0;
    QByteArray m_narrow;
    QString m_wide;
    QVector<Line> m_lines;
    QVector<qsizetype> m_ends; // the lines of check i end before m_lines[m_ends[i]]
    mutable QString m_text;    // the line being written
};

// One call of runWriter once the file is open and the columns are found.
class WriterRun {
public:
    WriterRun(WriterContext &context, const WriterPlan &plan, ExportResult &result, const CheckColumns &columns)
        : m_context(context)
        , m_plan(plan)
        , m_result(result)
        , m_columns(columns)
        , m_now(currentDateTime())
    {
    }

    void walkRows()
    {
        const ReportTable &table = m_context.reportTable;
        const int lastRow = table.rowCount();
        // Every list that grows by a check has room for every row at once.
        m_context.exportedTransactions.reserveAdded(lastRow);
        m_context.runCheckList.reserve(lastRow);
        m_written.reserve(lastRow);
        m_lines.reserve(lastRow);
        if (m_plan.groupKey)
            m_groupKeys.reserve(lastRow);
        const InclusionRules rules{true, m_plan.includeAll, m_plan.includeVoids, m_context.skipPriorChecks};
        m_numbers = RunNumbers(table, m_columns);
        for (int row = 2; row <= lastRow; ++row) {
            if (m_plan.screenRow) {
                if (const std::optional<Refusal> refusal = m_plan.screenRow(m_context, row)) {
                    record(row, *refusal);
                    continue;
                }
            }
            const CheckVerdict verdict
                = checkVerdict(table, row, m_columns, rules, m_context.exportedTransactions, m_numbers);
            switch (verdict.outcome) {
            case CheckVerdict::Outcome::Taken:
                acceptCheck(row, verdict);
                break;
            case CheckVerdict::Outcome::DuplicateNumber:
                m_context.runCheckList.addDuplicate(row);
                record(row, duplicateCheckNumber());
                break;
            case CheckVerdict::Outcome::SentBefore:
                m_context.runCheckList.addPrior(row, table.cell(row, m_columns.number));
                countExclusion(row, verdict.isVoid, verdict.previouslySent);
                break;
            case CheckVerdict::Outcome::LeftOut:
                countExclusion(row, verdict.isVoid, verdict.previouslySent);
                break;
            }
        }
    }

    // Header, details (each group's record after its last check) and
    // trailer, with totals of exactly the checks written; then the checks
    // written go into the run's books.
    void writeFile(int fileNumber)
    {
        QStringList header;
        QStringList trailer;
        keepChecksThatFit(header, trailer);
        for (const QString &line : header)
            writeOutputLine(fileNumber, line);
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            m_lines.forEachLine(i, [&](const QString &line) { writeOutputLine(fileNumber, line); });
            for (const QString &line : m_groupEnds.value(i))
                writeOutputLine(fileNumber, line);
        }
        for (const QString &line : trailer)
            writeOutputLine(fileNumber, line);
        for (const CheckValues &check : std::as_const(m_written))
            enterWrittenCheck(m_context.reportTable, check.row, m_columns,
                              CheckVerdict{CheckVerdict::Outcome::Taken, check.isVoid, check.previouslySent},
                              m_context.batchNum, m_context.exportedTransactions, m_context.runCheckList);
    }

private:
    ExclusionCells cells(int row) const
    {
        const ReportTable &t = m_context.reportTable;
        return ExclusionCells{t.cell(row, m_columns.number), t.cell(row, m_columns.date), t.cell(row, m_columns.amount),
                              t.cell(row, m_columns.cleared), t.cell(row, m_columns.description)};
    }

    bool keepsReviewRows() const { return m_plan.exclusions != ExclusionPolicy::CountingChain; }

    void acceptCheck(int row, const CheckVerdict &verdict)
    {
        const ReportTable &t = m_context.reportTable;
        const bool isVoid = verdict.isVoid;
        CheckValues values;
        values.row = row;
        values.isVoid = isVoid;
        values.previouslySent = verdict.previouslySent;
        values.payeeName = getPayeeName(t.cell(row, m_columns.name), t);
        values.memo = t.cell(row, m_columns.description);
        values.clearedStatus = t.cell(row, m_columns.cleared);
        values.checkNumber = checkNumberDigits(t.cell(row, m_columns.number));
        values.issueDate = readDate(t.cell(row, m_columns.date)).value_or(QDate());
        values.sequence = int(m_written.size()) + 1;

        // An issued check at its report amount; a void (its amount is zero)
        // at the amount its memo names. An amount whose cents do not fit 64
        // bits fits no field.
        const std::optional<Cents> reportCents = t.cellCents(row, m_columns.amount);
        const std::optional<Cents> cents = isVoid ? voidedCents(values.memo) : reportCents;
        if (!cents || !reportCents) {
            record(row, amountTooLarge());
            return;
        }
        values.cents = isVoid ? cents->value() : cents->negated().value();
        values.checkAmount = Cents(values.cents).amount();
        values.reportCents = reportCents->negated().value();

        const RecordInput input(m_context, &values, m_totals, m_written, m_now);
        if (m_plan.refuseCheck) {
            if (const std::optional<Refusal> refusal = m_plan.refuseCheck(input)) {
                record(row, *refusal);
                return;
            }
        }
        std::optional<QStringList> lines = m_plan.detail.make(input);
        if (!lines) {
            record(row, amountTooLarge());
            return;
        }
        const QString key = m_plan.groupKey ? m_plan.groupKey(input) : QString();
        if (m_plan.groupKey) {
            // The group record that follows this check while it is the last
            // of its group: its group is the run of checks written before it
            // with its key, and itself.
            const bool joins = !m_written.isEmpty() && m_groupKeys.last() == key;
            QVector<CheckValues> newGroup;
            QVector<CheckValues> &group = joins ? m_group : newGroup;
            FileTotals groupTotals = joins ? m_groupTotals : FileTotals();
            group.append(values);
            groupTotals.add(values);
            std::optional<QStringList> groupEnd = groupRecords(group, groupTotals);
            if (!groupEnd) {
                group.removeLast();
                record(row, amountTooLarge());
                return;
            }
            if (joins)
                m_groupEnds.last().clear(); // the check before no longer ends the group
            else
                m_group = std::move(newGroup);
            m_groupTotals = groupTotals;
            m_groupEnds.append(std::move(*groupEnd));
        }
        ++m_result.exportedCount;
        m_numbers.take(t.cell(row, m_columns.number));
        if (keepsReviewRows())
            recordInclusion(row, m_context.reviewRows);
        m_totals.add(values);
        m_written.append(std::move(values));
        if (m_plan.groupKey)
            m_groupKeys.append(key);
        m_lines.append(*lines);
    }

    std::optional<QStringList> groupRecords(const QVector<CheckValues> &group, const FileTotals &totals) const
    {
        return m_plan.groupTrailer.make(RecordInput(m_context, &group.last(), totals, group, m_now));
    }

    // Keeps the checks written whose header, trailer and group records fit:
    // while a total does not fit its field, the last check written is left
    // out as "Amount Too Large" (all of them, if need be). Fills header and
    // trailer with the records of the checks kept. Each check is summed
    // once, not once for every check left out after it.
    void keepChecksThatFit(QStringList &header, QStringList &trailer)
    {
        if (recordsFit(header, trailer) || m_written.isEmpty())
            return;
        // [n]: the totals of the first n checks written.
        QVector<FileTotals> totalsBefore(1);
        totalsBefore.reserve(m_written.size() + 1);
        for (const CheckValues &check : std::as_const(m_written)) {
            FileTotals totals = totalsBefore.last();
            totals.add(check);
            totalsBefore.append(totals);
        }
        do {
            const CheckValues last = m_written.takeLast();
            m_lines.removeLast();
            if (!m_groupKeys.isEmpty())
                m_groupKeys.removeLast();
            if (!m_groupEnds.isEmpty())
                m_groupEnds.removeLast();
            --m_result.exportedCount;
            record(last.row, amountTooLarge());
            m_totals = totalsBefore.at(m_written.size());
        } while (!recordsFit(header, trailer) && !m_written.isEmpty());
    }

    // Whether header, trailer and the group record after the last check fit
    // the checks written; sets header and trailer when these two do. The
    // records of the other groups were made as their last checks were
    // written.
    bool recordsFit(QStringList &header, QStringList &trailer)
    {
        const RecordInput input(m_context, nullptr, m_totals, m_written, m_now);
        const bool newer = m_plan.description == DescriptionStyle::Newer;
        const bool withHeader = !newer || m_plan.format.hasHeaderRecord;
        const bool withTrailer = !newer || m_plan.format.hasTrailerRecord;
        const std::optional<QStringList> h = withHeader ? m_plan.header.make(input) : QStringList();
        const std::optional<QStringList> t = withTrailer ? m_plan.trailer.make(input) : QStringList();
        if (!h || !t)
            return false;
        header = *h;
        trailer = *t;
        return lastGroupEnds();
    }

    // Makes the group record after the last check written where the checks
    // after it in its group were left out; false when it does not fit.
    bool lastGroupEnds()
    {
        if (!m_plan.groupKey || m_written.isEmpty() || !m_groupEnds.last().isEmpty())
            return true;
        const QString &key = m_groupKeys.last();
        qsizetype first = m_written.size() - 1;
        while (first > 0 && m_groupKeys.at(first - 1) == key)
            --first;
        const QVector<CheckValues> group = m_written.mid(first);
        FileTotals totals;
        for (const CheckValues &check : group)
            totals.add(check);
        std::optional<QStringList> lines = groupRecords(group, totals);
        if (!lines)
            return false;
        m_groupEnds.last() = std::move(*lines);
        return true;
    }

    void record(int row, const Refusal &refusal)
    {
        if (refusal.counter)
            ++(m_result.*refusal.counter);
        if (keepsReviewRows() && row >= 0 && row < m_context.reviewRows.size())
            m_context.reviewRows[row] = ReviewRow{row, false, refusal.reason, refusal.comment};
    }

    void countExclusion(int row, bool isVoid, bool previouslySent)
    {
        const ExclusionCells c = cells(row);
        switch (m_plan.exclusions) {
        case ExclusionPolicy::CountingChain:
            if (int ExportResult::*counter = countingChainCounter(m_plan.countingChain, m_plan.leadingBlankLineTest, c,
                                                                  m_context.skipPriorChecks, previouslySent, isVoid))
                ++(m_result.*counter);
            break;
        case ExclusionPolicy::ReviewTable:
            if (const std::optional<Refusal> reason = reviewTableReason(c, m_context.skipPriorChecks, previouslySent))
                record(row, *reason);
            break;
        case ExclusionPolicy::Reasons:
            // A writer that exports cleared checks never leaves a row out
            // because it cleared: the reason step sees no "Cleared" value.
            recordExclusionReason(row, m_context.reviewRows, m_result, m_context.skipPriorChecks, previouslySent,
                                  m_plan.includeVoids, isVoid, c.number, alphaNumericChecksAllowed, c.amount,
                                  m_plan.includeAll ? QString() : c.cleared, c.date, QString(), QString());
            break;
        }
    }

    WriterContext &m_context;
    const WriterPlan &m_plan;
    ExportResult &m_result;
    CheckColumns m_columns;
    QDateTime m_now;
    RunNumbers m_numbers; // the report's issued checks, and the checks written so far
    FileTotals m_totals;
    QVector<CheckValues> m_written;
    WrittenLines m_lines;    // the records of each check written
    QStringList m_groupKeys; // with group records: the group key of each check written
    // With group records: the group record after each check written that
    // ends its group (empty after the others), and the checks and the
    // totals of the group of the last check written.
    QVector<QStringList> m_groupEnds;
    QVector<CheckValues> m_group;
    FileTotals m_groupTotals;
};

void startDescription(ExportResult &result, const WriterPlan &plan)
{
    switch (plan.description) {
    case DescriptionStyle::None:
        break;
    case DescriptionStyle::Older:
        result.formatDescription.bankSpecificFormat = plan.format.bankSpecificFormat;
        result.formatDescription.describeFormat = plan.format.describeFormat;
        break;
    case DescriptionStyle::Newer:
        result.formatDescription = plan.format;
        break;
    }
}

void describeFormat(ExportResult &result, const WriterPlan &plan)
{
    if (plan.description == DescriptionStyle::None || !result.formatDescription.describeFormat)
        return;
    if (plan.description == DescriptionStyle::Older) {
        result.formatDescription.fileLayout = plan.format.fileLayout;
        result.formatDescription.delimiter = plan.format.delimiter;
    }
    if (plan.describeFields)
        plan.describeFields(result);
    else if (!plan.detail.layouts().isEmpty())
        describeRecord(result, plan.detail.layouts().first(), plan.description);
}

WriterPlan countingPlan(bool includeVoids, QVector<CountStep> chain)
{
    WriterPlan plan;
    plan.includeVoids = includeVoids;
    plan.countingChain = std::move(chain);
    return plan;
}

} // namespace

Refusal duplicateCheckNumber()
{
    return Refusal{&ExportResult::otherReasonCount, kDuplicateNumberReason, kDuplicateNumberComment};
}

Refusal amountTooLarge()
{
    return Refusal{&ExportResult::otherReasonCount, kAmountTooLargeReason, kAmountTooLargeComment};
}

std::optional<QStringList> Records::make(const RecordInput &input) const
{
    if (m_builder)
        return m_builder(input);
    QStringList lines;
    for (const RecordLayout &layout : m_layouts) {
        const std::optional<QString> line = buildRecord(layout, input);
        if (!line)
            return std::nullopt;
        lines.append(*line);
    }
    return lines;
}

ExportResult runWriter(WriterContext &context, const WriterPlan &plan)
{
    ExportResult result;
    if (plan.unwritable) {
        if (const std::optional<QString> message = plan.unwritable(context)) {
            refuseOutputFile(*message);
            return result;
        }
    }
    startDescription(result, plan);
    const int fileNumber = createOutputFile(context.outputFileName);
    if (plan.exclusions != ExclusionPolicy::CountingChain)
        context.reviewRows = QVector<ReviewRow>(context.reportTable.rowCount() + 1);
    const CheckColumns columns = findColumns(context.reportTable);
    const bool writesRecords = fileNumber > 0 && (allColumnsFound(columns) || plan.endsWithoutColumns);
    if (writesRecords) {
        WriterRun run(context, plan, result, columns);
        if (allColumnsFound(columns))
            run.walkRows();
        run.writeFile(fileNumber);
    }
    describeFormat(result, plan);
    if (fileNumber > 0 && closeOutputFile(fileNumber) && writesRecords && plan.fileWritten)
        plan.fileWritten();
    return result;
}

WriterPlan bankWriterFrame()
{
    return countersOnlyFrame(true, false);
}

WriterPlan writerProcedure(bool includeVoids)
{
    return countersOnlyFrame(includeVoids, !includeVoids);
}

WriterPlan countersOnlyFrame(bool includeVoids, bool voidStep)
{
    QVector<CountStep> chain{CountStep::PriorExport, CountStep::Cleared, CountStep::BlankNumber, CountStep::NotNumeric};
    if (voidStep)
        chain.insert(1, CountStep::Voided);
    return countingPlan(includeVoids, chain);
}

WriterPlan countingWriterFrame(bool includeVoids, bool voidStep)
{
    WriterPlan plan = countersOnlyFrame(includeVoids, voidStep);
    plan.countingChain.last() = CountStep::NoValidNumber;
    return plan;
}

WriterPlan reviewRowFrame()
{
    WriterPlan plan;
    plan.exclusions = ExclusionPolicy::ReviewTable;
    return plan;
}

WriterPlan reasonedFrame(bool includeVoids)
{
    WriterPlan plan;
    plan.includeVoids = includeVoids;
    plan.exclusions = ExclusionPolicy::Reasons;
    plan.description = DescriptionStyle::Older;
    return plan;
}

WriterPlan olderTemplateFrame(bool includeVoids)
{
    return reasonedFrame(includeVoids);
}

WriterPlan newerTemplateFrame(bool includeVoids)
{
    WriterPlan plan = reasonedFrame(includeVoids);
    plan.description = DescriptionStyle::Newer;
    return plan;
}
