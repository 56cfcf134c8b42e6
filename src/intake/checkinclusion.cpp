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

} // namespace

// ---- RunCheckList ----

QString RunCheckList::text() const
{
    qsizetype size = 0;
    for (const Item &item : m_items)
        size += item.withdrawn ? 0 : 1 + (item.prior ? kPrior.size() : 0) + item.key.size();
    QString out;
    out.reserve(size);
    for (const Item &item : m_items) {
        if (item.withdrawn)
            continue;
        out.append(kComma);
        if (item.prior)
            out.append(kPrior);
        out.append(item.key);
    }
    return out;
}

void RunCheckList::addSent(int row, const QString &key)
{
    if (row < 0)
        return;
    m_items.append({key, lastSentOf(row), false, false});
    ++m_sentByNumber[historyKey(key)];
    m_duplicateRows.remove(row);
    if (row >= m_lastSentOfRow.size())
        m_lastSentOfRow.resize(row + 1, -1);
    m_lastSentOfRow[row] = m_items.size() - 1;
}

void RunCheckList::reserve(qsizetype items)
{
    m_items.reserve(m_items.size() + qMax<qsizetype>(0, items));
}

void RunCheckList::addPrior(const QString &key)
{
    m_items.append({key, -1, true, false});
}

void RunCheckList::withdraw(int row)
{
    const qsizetype last = lastSentOf(row);
    if (last < 0)
        return;
    for (qsizetype index = last; index >= 0; index = m_items.at(index).previousOfRow) {
        m_items[index].withdrawn = true;
        const auto taken = m_sentByNumber.find(historyKey(m_items.at(index).key));
        if (taken != m_sentByNumber.end() && --*taken <= 0)
            m_sentByNumber.erase(taken);
    }
    m_lastSentOfRow[row] = -1;
}

QSet<QString> RunCheckList::priorKeys() const
{
    QSet<QString> keys;
    for (const Item &item : m_items) {
        if (item.prior && !item.withdrawn)
            keys.insert(item.key);
    }
    return keys;
}

void withdrawCheck(int row, ExportHistory &exportedTransactions, RunCheckList &runCheckList)
{
    exportedTransactions.withdraw(row);
    runCheckList.withdraw(row);
}

// ---- The decision ----

bool isCheckIncluded(const ReportTable &reportTable, int row, int documentNumberColumn, int clearedColumn,
                     int amountColumn, int descriptionColumn, bool unclearedOnly, bool includeAll, bool includeVoids,
                     bool &isVoid, bool skipPriorChecks, bool &previouslySent, ExportHistory &exportedTransactions,
                     int dateColumn, int nameColumn, int batchNum, bool noHistory, RunCheckList &runCheckList)
{
    bool included = false;
    previouslySent = false;

    const QString &checkNumberCell = reportTable.cell(row, documentNumberColumn);
    const QString &clearedCell = reportTable.cell(row, clearedColumn);
    // The amount as money: its sign is that of its whole cents.
    const std::optional<double> amount = reportTable.cellNumber(row, amountColumn);
    const int sign = amount ? Cents::signOf(*amount) : 0;
    // A void: the memo marks it and the amount is zero. Any other amount is
    // an issued check, whatever the memo says.
    isVoid = isVoidRow(reportTable.cell(row, descriptionColumn), amount ? Cents::fromAmount(*amount) : std::nullopt);
    const bool numberReadable = isInside(reportTable, row, documentNumberColumn);

    // Check number and cleared status.
    if (numberReadable && isValidCheckNumber(checkNumberCell)) {
        if (includeAll) {
            included = true;
        } else if (unclearedOnly) {
            if (clearedCell.isEmpty() || clearedCell == QLatin1String("Uncleared"))
                included = true;
            else if (isVoid && includeVoids)
                included = true; // a cleared void still goes to a format that takes voids
        }
    }
    if (isVoid && !includeVoids)
        included = false;

    // Money coming in (a deposit, a customer payment) is no issued check:
    // nothing about it is recorded.
    if (sign > 0)
        return false;

    // An amount too large for 64 bits of cents goes on as a check: the
    // writer leaves it out as too large for its field.
    if (!amount || (!isVoid && sign == 0))
        included = false;
    if (!readsAsDate(reportTable.cell(row, dateColumn)))
        included = false;

    const QString key = historyKey(checkNumberCell);
    // A number an earlier row of this run took: that row, not the history
    // this run extended, decides. One number goes into a bank file once.
    if (numberReadable && runCheckList.sentNumber(key) && !runCheckList.sentRow(row)) {
        if (included)
            runCheckList.addDuplicate(row);
        return false;
    }

    // A void goes to the bank once even when its check went out before as an
    // issue: for a void only a void entry counts as sent. For an issued check
    // only an issued check's entry counts: a number sent only as a void does
    // not hide a later issue of it.
    const bool sentAsVoid = isVoid && includeVoids;
    if (!numberReadable)
        previouslySent = true;
    else if (sentAsVoid)
        previouslySent = exportedTransactions.containsVoid(key);
    else if (isVoid)
        previouslySent = exportedTransactions.contains(key);
    else
        previouslySent = exportedTransactions.containsNonVoid(key);
    if (skipPriorChecks && previouslySent)
        included = false;

    if (included && !previouslySent && !noHistory) {
        const QDate checkDate = readDate(reportTable.cell(row, dateColumn)).value_or(QDate());
        // Made in a text kept for the thread, which the history copies.
        static thread_local QString entry;
        entry.resize(0);
        appendHistoryEntry(entry, checkNumberCell, batchNum, checkDate, reportTable.cell(row, nameColumn), sentAsVoid);
        exportedTransactions.add(row, entry, checkNumberCell.size() + 1);
    }

    if (included)
        runCheckList.addSent(row, checkNumberCell);
    else if (skipPriorChecks && previouslySent)
        runCheckList.addPrior(checkNumberCell);

    return included;
}
