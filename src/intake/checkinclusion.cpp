#include "intake/checkinclusion.h"

#include "foundation/textfilters.h"
#include "foundation/textutil.h"
#include "intake/checknumbers.h"
#include "intake/writerfields.h"
#include "platform/regionalprofile.h"

#include <charconv>

bool alphaNumericChecksAllowed = false;

namespace {

const QChar kComma = QLatin1Char(',');
const QChar kBar = QLatin1Char('|');
const QString kPrior = QStringLiteral("Prior:");
const QString kVoidPart = QStringLiteral("VOID");
const QString kVoidEnding = QStringLiteral("|VOID");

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

// ---- ExportHistory ----

ExportHistory::ExportHistory(const QString &storedText)
    : m_storedText(storedText)
{
    const QStringView text(m_storedText);
    const qsizetype entries = text.count(kComma) + 1;
    m_indexed.reserve(entries);
    m_lastByFirstPart.reserve(entries);
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(kComma, start);
        if (end < 0)
            end = text.size();
        if (end > start)
            index(text.sliced(start, end - start));
        start = end + 1;
    }
}

qsizetype ExportHistory::index(QStringView entry)
{
    const qsizetype bar = entry.indexOf(kBar);
    if (bar < 0)
        return -1; // an entry without "|" matches no key
    const qsizetype at = m_indexed.size();
    const QStringView firstPart = entry.first(bar);
    const auto it = m_lastByFirstPart.find(firstPart);
    if (it == m_lastByFirstPart.end()) {
        m_indexed.append({entry, -1});
        m_lastByFirstPart.insert(firstPart, at);
    } else {
        m_indexed.append({entry, *it});
        *it = at;
    }
    return at;
}

void ExportHistory::unindex(qsizetype at)
{
    if (at < 0)
        return;
    const QStringView entry = m_indexed.at(at).entry;
    const auto it = m_lastByFirstPart.find(entry.first(entry.indexOf(kBar)));
    if (it == m_lastByFirstPart.end())
        return;
    qsizetype last = *it;
    if (last == at) {
        last = m_indexed.at(at).sameFirstPart;
    } else {
        for (qsizetype i = last; i >= 0; i = m_indexed.at(i).sameFirstPart) {
            if (m_indexed.at(i).sameFirstPart == at) {
                m_indexed[i].sameFirstPart = m_indexed.at(at).sameFirstPart;
                break;
            }
        }
    }
    // The key may be a view into this entry, whose text goes: the first part
    // is keyed again by a view into the entry now last.
    m_lastByFirstPart.erase(it);
    if (last >= 0) {
        const QStringView kept = m_indexed.at(last).entry;
        m_lastByFirstPart.insert(kept.first(kept.indexOf(kBar)), last);
    }
    m_indexed[at] = {QStringView(), -1};
}

template <typename Check> bool ExportHistory::anyWithFirstPart(QStringView firstPart, Check check) const
{
    const auto it = m_lastByFirstPart.constFind(firstPart);
    if (it == m_lastByFirstPart.constEnd())
        return false;
    for (qsizetype i = *it; i >= 0; i = m_indexed.at(i).sameFirstPart) {
        if (check(m_indexed.at(i).entry.sliced(firstPart.size() + 1)))
            return true;
    }
    return false;
}

bool ExportHistory::contains(const QString &key) const
{
    // The stored form of a key holds no comma, so key + "|" can only match
    // at the start of one entry.
    const qsizetype bar = key.indexOf(kBar);
    if (bar < 0)
        return m_lastByFirstPart.contains(QStringView(key));
    const QStringView restOfKey = QStringView(key).sliced(bar + 1);
    return anyWithFirstPart(QStringView(key).first(bar), [&](QStringView rest) {
        return rest.size() > restOfKey.size() && rest.startsWith(restOfKey) && rest.at(restOfKey.size()) == kBar;
    });
}

bool ExportHistory::containsVoid(const QString &key) const
{
    // A check number may hold "|" itself: the entries are looked up by the
    // key's first part, and the rest of the key and a "|" must start what
    // follows.
    const qsizetype bar = key.indexOf(kBar);
    const QStringView restOfKey = bar < 0 ? QStringView() : QStringView(key).sliced(bar + 1);
    const qsizetype skip = bar < 0 ? 0 : restOfKey.size() + 1;
    const qsizetype barsOfVoid = 3 + (bar < 0 ? 0 : restOfKey.count(kBar) + 1);
    return anyWithFirstPart(bar < 0 ? QStringView(key) : QStringView(key).first(bar), [&](QStringView rest) {
        // [rest of the key |] batch | date | payee | VOID
        if (bar >= 0 && !(rest.size() >= skip && rest.startsWith(restOfKey) && rest.at(skip - 1) == kBar))
            return false;
        return rest.count(kBar) == barsOfVoid && rest.endsWith(kVoidEnding);
    });
}

void ExportHistory::add(int row, const QString &entry)
{
    withdraw(row);
    m_added.append(entry);
    // The view is taken of the list's own copy, which lives as long as it.
    m_addedByRow.insert(row, {m_added.size() - 1, index(m_added.constLast())});
    ++m_liveAdded;
}

void ExportHistory::reserveAdded(qsizetype entries)
{
    const qsizetype count = qMax<qsizetype>(0, entries);
    m_added.reserve(m_added.size() + count);
    m_addedByRow.reserve(m_addedByRow.size() + count);
    m_indexed.reserve(m_indexed.size() + count);
    m_lastByFirstPart.reserve(m_lastByFirstPart.size() + count);
}

void ExportHistory::withdraw(int row)
{
    const auto it = m_addedByRow.find(row);
    if (it == m_addedByRow.end())
        return;
    unindex(it->indexed);
    m_added[it->added].clear();
    --m_liveAdded;
    m_addedByRow.erase(it);
}

QString ExportHistory::text() const
{
    return textOver(m_storedText);
}

QString ExportHistory::textOver(const QString &storedText) const
{
    if (m_liveAdded == 0)
        return storedText;
    QString joined;
    qsizetype size = storedText.size();
    for (const QString &entry : m_added)
        size += entry.size() + 1;
    joined.reserve(size);
    for (auto it = m_added.crbegin(); it != m_added.crend(); ++it) {
        if (it->isEmpty())
            continue;
        joined.append(*it);
        joined.append(kComma);
    }
    joined.append(storedText);
    return collapseRuns(joined, kComma);
}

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
    const auto it = m_lastSentOfRow.constFind(row);
    m_items.append({key, it == m_lastSentOfRow.constEnd() ? -1 : *it, false, false});
    m_lastSentOfRow.insert(row, m_items.size() - 1);
}

void RunCheckList::reserve(qsizetype items)
{
    const qsizetype count = qMax<qsizetype>(0, items);
    m_items.reserve(m_items.size() + count);
    m_lastSentOfRow.reserve(m_lastSentOfRow.size() + count);
}

void RunCheckList::addPrior(const QString &key)
{
    m_items.append({key, -1, true, false});
}

void RunCheckList::withdraw(int row)
{
    const auto it = m_lastSentOfRow.find(row);
    if (it == m_lastSentOfRow.end())
        return;
    for (qsizetype index = *it; index >= 0; index = m_items.at(index).previousOfRow)
        m_items[index].withdrawn = true;
    m_lastSentOfRow.erase(it);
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

QString historyKey(const QString &checkNumberCell)
{
    QString key = checkNumberCell;
    key.replace(kComma, QLatin1Char(' '));
    return key;
}

QString makeHistoryEntry(const QString &checkNumberCell, int batchNum, const QDate &checkDate, const QString &nameCell)
{
    // Made in one text: number, batch (at least three digits: "007",
    // "1234", "-005"), date and name, each comma of the number and name a
    // blank, and each "|" of the name.
    char batch[24];
    const quint64 magnitude = batchNum < 0 ? quint64(-qint64(batchNum)) : quint64(batchNum);
    char digits[24];
    const qsizetype digitCount = std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits;
    qsizetype batchSize = 0;
    if (batchNum < 0)
        batch[batchSize++] = '-';
    for (qsizetype i = digitCount; i < 3; ++i)
        batch[batchSize++] = '0';
    std::copy(digits, digits + digitCount, batch + batchSize);
    batchSize += digitCount;
    const QString date = formatDate(checkDate, QStringLiteral("MM/dd/yyyy"));

    QString entry;
    entry.reserve(checkNumberCell.size() + batchSize + date.size() + nameCell.size() + 3);
    const auto appendBlanked = [&entry](const QString &text, bool bars) {
        const qsizetype from = entry.size();
        entry.append(text);
        QChar *c = entry.data() + from;
        for (QChar *end = entry.data() + entry.size(); c != end; ++c) {
            if (*c == kComma || (bars && *c == kBar))
                *c = QLatin1Char(' ');
        }
    };
    appendBlanked(checkNumberCell, false);
    entry.append(kBar).append(QLatin1String(batch, batchSize)).append(kBar).append(date).append(kBar);
    appendBlanked(nameCell, true);
    return entry;
}

QString makeVoidHistoryEntry(const QString &checkNumberCell, int batchNum, const QDate &checkDate,
                             const QString &nameCell)
{
    return makeHistoryEntry(checkNumberCell, batchNum, checkDate, nameCell) + kBar + kVoidPart;
}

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
        const QString &name = reportTable.cell(row, nameColumn);
        exportedTransactions.add(row,
                                 sentAsVoid ? makeVoidHistoryEntry(checkNumberCell, batchNum, checkDate, name)
                                            : makeHistoryEntry(checkNumberCell, batchNum, checkDate, name));
    }

    if (included)
        runCheckList.addSent(row, checkNumberCell);
    else if (skipPriorChecks && previouslySent)
        runCheckList.addPrior(checkNumberCell);

    return included;
}
