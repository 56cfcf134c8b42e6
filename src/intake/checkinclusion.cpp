#include "intake/checkinclusion.h"

#include "foundation/textfilters.h"
#include "foundation/textutil.h"
#include "intake/checknumbers.h"
#include "intake/writerfields.h"
#include "platform/regionalprofile.h"

bool alphaNumericChecksAllowed = false;

namespace {

const QChar kComma = QLatin1Char(',');
const QString kPrior = QStringLiteral("Prior:");

bool isValidCheckNumber(const QString &cell)
{
    const QString number = trimBlanks(cell);
    if (number.isEmpty())
        return false;
    if (readsAsNumber(number))
        return readsAsCheckNumber(number);
    return alphaNumericChecksAllowed && !digitsOnly(number, QString()).isEmpty();
}

bool isInside(const ReportTable &table, int row, int column)
{
    return row >= 1 && row <= table.rowCount() && column >= 1 && column <= table.columnCount();
}

// What the verdict reads from a row's "Document Number", "Amount" and
// "Description".
struct RowFacts {
    bool numberReadable = false;
    std::optional<double> amount;
    int sign = 0; // of the amount as money: that of its whole cents
    bool isVoid = false;
};

RowFacts readFacts(const ReportTable &report, int row, const CheckColumns &columns)
{
    RowFacts facts;
    facts.numberReadable = isInside(report, row, columns.number);
    facts.amount = report.cellNumber(row, columns.amount);
    facts.sign = facts.amount ? Cents::signOf(*facts.amount) : 0;
    // A void: the memo marks it and the amount is zero. Any other amount is
    // an issued check, whatever the memo says.
    facts.isVoid = isVoidRow(report.cell(row, columns.description),
                             facts.amount ? Cents::fromAmount(*facts.amount) : std::nullopt);
    return facts;
}

// Whether the row goes in by its own cells: its number, its cleared status,
// its void state, its amount and its date.
bool goesInByItsCells(const ReportTable &report, int row, const CheckColumns &columns, const InclusionRules &rules,
                      const RowFacts &facts)
{
    if (!facts.numberReadable || !isValidCheckNumber(report.cell(row, columns.number)))
        return false;
    if (facts.isVoid && !rules.includeVoids)
        return false;
    const QString &cleared = report.cell(row, columns.cleared);
    // A cleared void still goes to a format that takes voids.
    const bool uncleared = cleared.isEmpty() || cleared == QLatin1String("Uncleared") || facts.isVoid;
    if (!rules.includeAll && !(rules.unclearedOnly && uncleared))
        return false;
    // An amount too large for 64 bits of cents goes on as a check: the
    // writer leaves it out as too large for its field.
    if (!facts.amount || (!facts.isVoid && facts.sign == 0))
        return false;
    return readsAsDate(report.cell(row, columns.date));
}

// A void goes to the bank once even when its check went out before as an
// issue: for a void only a void entry counts as sent. For an issued check
// only an issued check's entry counts: a number sent only as a void does not
// hide a later issue of it.
bool wasSentBefore(const ExportHistory &history, const QString &key, const RowFacts &facts, const InclusionRules &rules)
{
    if (!facts.numberReadable)
        return true;
    if (!facts.isVoid)
        return history.containsNonVoid(key);
    return rules.includeVoids ? history.containsVoid(key) : history.contains(key);
}

} // namespace

// ---- RunNumbers ----

RunNumbers::RunNumbers(const ReportTable &report, const CheckColumns &columns)
{
    if (!isInside(report, 1, columns.number))
        return;
    // Only the issued checks of a number the report also holds as a void
    // matter: those numbers first, so that few numbers are read whole (the
    // costly part).
    QSet<QString> voided;
    for (int row = 2; row <= report.rowCount(); ++row) {
        const std::optional<double> amount = report.cellNumber(row, columns.amount);
        if (amount && Cents::signOf(*amount) == 0
            && isVoidRow(report.cell(row, columns.description), Cents::fromAmount(*amount)))
            voided.insert(historyKey(report.cell(row, columns.number)));
    }
    if (voided.isEmpty())
        return;
    for (int row = 2; row <= report.rowCount(); ++row) {
        const std::optional<double> amount = report.cellNumber(row, columns.amount);
        if (!amount || Cents::signOf(*amount) >= 0)
            continue;
        const QString &number = report.cell(row, columns.number);
        QString key = historyKey(number);
        if (voided.contains(key) && isValidCheckNumber(number))
            m_issued.insert(std::move(key));
    }
}

void RunNumbers::take(const QString &checkNumberCell)
{
    m_taken.insert(historyKey(checkNumberCell));
}

// ---- RunCheckList ----

QString RunCheckList::text() const
{
    qsizetype size = 0;
    for (const Item &item : m_rows)
        size += item.kind == Kind::Sent || item.kind == Kind::Prior
            ? 1 + (item.kind == Kind::Prior ? kPrior.size() : 0) + item.key.size()
            : 0;
    QString out;
    out.reserve(size);
    for (const Item &item : m_rows) {
        if (item.kind != Kind::Sent && item.kind != Kind::Prior)
            continue;
        out.append(kComma);
        if (item.kind == Kind::Prior)
            out.append(kPrior);
        out.append(item.key);
    }
    return out;
}

void RunCheckList::set(int row, Kind kind, const QString &key)
{
    if (row < 0)
        return;
    if (row >= m_rows.size())
        m_rows.resize(row + 1);
    m_rows[row] = Item{kind, key};
}

void RunCheckList::addSent(int row, const QString &key)
{
    set(row, Kind::Sent, key);
}

void RunCheckList::addPrior(int row, const QString &key)
{
    set(row, Kind::Prior, key);
}

void RunCheckList::addDuplicate(int row)
{
    set(row, Kind::Duplicate, QString());
}

void RunCheckList::reserve(qsizetype rows)
{
    m_rows.reserve(qMax<qsizetype>(m_rows.size(), rows + 1));
}

QSet<QString> RunCheckList::priorKeys() const
{
    QSet<QString> keys;
    for (const Item &item : m_rows) {
        if (item.kind == Kind::Prior)
            keys.insert(item.key);
    }
    return keys;
}

// ---- The decision ----

CheckVerdict checkVerdict(const ReportTable &report, int row, const CheckColumns &columns, const InclusionRules &rules,
                          const ExportHistory &history, const RunNumbers &numbers)
{
    const RowFacts facts = readFacts(report, row, columns);
    CheckVerdict verdict;
    verdict.isVoid = facts.isVoid;
    // Money coming in (a deposit, a customer payment) is no issued check.
    if (facts.sign > 0)
        return verdict;

    const bool goesIn = goesInByItsCells(report, row, columns, rules, facts);
    const QString key = historyKey(report.cell(row, columns.number));
    // A number an earlier row of this run took: that row, not the history,
    // decides. One number goes into a bank file once, and a number the report
    // holds as issued goes as that issued check, never as a void.
    const bool numberTaken = numbers.taken(key) || (goesIn && facts.isVoid && numbers.issued(key));
    if (facts.numberReadable && numberTaken) {
        verdict.outcome = goesIn ? CheckVerdict::Outcome::DuplicateNumber : CheckVerdict::Outcome::LeftOut;
        return verdict;
    }

    verdict.previouslySent = wasSentBefore(history, key, facts, rules);
    if (rules.skipPriorChecks && verdict.previouslySent)
        verdict.outcome = CheckVerdict::Outcome::SentBefore;
    else if (goesIn)
        verdict.outcome = CheckVerdict::Outcome::Taken;
    return verdict;
}

void enterWrittenCheck(const ReportTable &report, int row, const CheckColumns &columns, const CheckVerdict &verdict,
                       int batchNum, ExportHistory &history, RunCheckList &sent)
{
    const QString &number = report.cell(row, columns.number);
    if (!verdict.previouslySent) {
        const QDate checkDate = readDate(report.cell(row, columns.date)).value_or(QDate());
        // Made in a text kept for the thread, which the history copies.
        static thread_local QString entry;
        entry.resize(0);
        appendHistoryEntry(entry, number, batchNum, checkDate, report.cell(row, columns.name), verdict.isVoid);
        history.add(entry, number.size() + 1);
    }
    sent.addSent(row, number);
}
