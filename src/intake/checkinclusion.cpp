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
    for (qsizetype index = last; index >= 0; index = m_items.at(index).previousOfRow)
        m_items[index].withdrawn = true;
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
    isVoid = false;
    previouslySent = false;

    const QString &checkNumberCell = reportTable.cell(row, documentNumberColumn);
    const QString &clearedCell = reportTable.cell(row, clearedColumn);
    const QString &memo = reportTable.cell(row, descriptionColumn);
    const std::optional<double> amount = reportTable.cellNumber(row, amountColumn);
    const bool numberReadable = isInside(reportTable, row, documentNumberColumn);

    // Check number and cleared status.
    if (numberReadable && isValidCheckNumber(checkNumberCell)) {
        if (includeAll) {
            included = true;
        } else if (unclearedOnly) {
            if (clearedCell.isEmpty() || clearedCell == QLatin1String("Uncleared"))
                included = true;
            else if (memo.left(4).toUpper() == QLatin1String("VOID") && amount && isZeroAmount(*amount) && includeVoids)
                included = true; // a cleared void of amount 0 still goes to a format that takes voids
        }
    }

    // Void mark: the first word of the memo as it stands (a memo that starts
    // with a blank has an empty first word).
    if (memoMarksVoid(memo)) {
        if (!includeVoids)
            included = false;
        isVoid = true;
    }

    // Money coming in (a deposit, a customer payment) is no issued check:
    // nothing about it is recorded.
    if (amount && *amount > 0)
        return false;

    if (!amount || (!isVoid && isZeroAmount(*amount)))
        included = false;
    if (!readsAsDate(reportTable.cell(row, dateColumn)))
        included = false;

    // A void goes to the bank once even when its check went out before as an
    // issue: for a void only a void entry counts as sent.
    const QString key = historyKey(checkNumberCell);
    const bool sentAsVoid = isVoid && includeVoids;
    previouslySent
        = !numberReadable || (sentAsVoid ? exportedTransactions.containsVoid(key) : exportedTransactions.contains(key));
    if (skipPriorChecks && previouslySent)
        included = false;

    if (included && !previouslySent && !noHistory) {
        const QDate checkDate = readDate(reportTable.cell(row, dateColumn)).value_or(QDate());
        // Made in a text kept for the thread, which the history copies.
        static thread_local QString entry;
        entry.resize(0);
        appendHistoryEntry(entry, checkNumberCell, batchNum, checkDate, reportTable.cell(row, nameColumn), sentAsVoid);
        exportedTransactions.add(row, entry);
    }

    if (included)
        runCheckList.addSent(row, checkNumberCell);
    else if (skipPriorChecks && previouslySent)
        runCheckList.addPrior(checkNumberCell);

    return included;
}
