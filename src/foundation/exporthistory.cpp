/*
 * Parses a comma-separated history text once into an index keyed by each entry's first part (the
 * text before its first "|"), linking entries that share a first part into a chain, so a lookup
 * walks only those entries instead of searching the text. Added entries are copied into blocks
 * that only grow within the room they were reserved with. Views of them are recorded oldest first,
 * each with where its batch number starts, and indexed like the stored ones. joinedOver writes the
 * added entries newest first in front of a stored text, optionally rewriting each batch number,
 * and collapses comma runs. Static helpers split, join, merge and display stored texts, while the
 * free functions build entries of the form number|batch|date|name, with "|VOID" for a void.
 */
#include "foundation/exporthistory.h"

#include "foundation/textutil.h"
#include "platform/regionalprofile.h"

#include <QSet>

#include <charconv>
#include <limits>

namespace {

const QChar kComma = QLatin1Char(',');
const QChar kBar = QLatin1Char('|');
// Every void entry ends with this text, and containsVoid and containsNonVoid both test for it.
const QString kVoidEnding = QStringLiteral("|VOID");
// The separator the history dialog shows between parts; entryOfShown turns each one back into a
// single "|".
const QString kShownBar = QStringLiteral(" | ");

} // namespace

// ---- ExportHistory ----

ExportHistory::ExportHistory(const QString &storedText)
    : m_storedText(storedText)
{
    // The views are taken of the member, not of the argument, so the buffer they point into is
    // kept alive by the history itself.
    const QStringView text(m_storedText);
    // One entry per comma plus one is an upper bound, because empty pieces between commas are
    // skipped; "a|1,b|2," gives 3 but indexes 2.
    const qsizetype entries = text.count(kComma) + 1;
    m_indexed.reserve(entries);
    m_lastByFirstPart.reserve(entries);
    qsizetype start = 0;
    // "<=" lets the loop reach the text after the last comma: for "a|1,b|2" (size 7) start is 0,
    // then 4, then 8, which ends it. For "a|1," start reaches 4 == size, finds an empty piece and
    // stops at 5.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(kComma, start);
        if (end < 0)
            end = text.size();
        // Empty pieces, from ",,", a leading comma or the trailing comma, are not indexed.
        if (end > start)
            index(text.sliced(start, end - start));
        start = end + 1;
    }
}

void ExportHistory::index(QStringView entry)
{
    const qsizetype bar = entry.indexOf(kBar);
    if (bar < 0)
        return; // an entry without "|" matches no key
    // The new entry's position in m_indexed, which becomes the head of its first part's chain.
    const qsizetype at = m_indexed.size();
    const QStringView firstPart = entry.first(bar);
    // A first part seen before links the new entry to the previous head and takes its place. With
    // stored "5|a,5|b" and then an added "5|c", the chain runs 2 -> 1 -> 0 -> -1, from the last
    // indexed back to the first. The hash key views into the first entry's text, which stays
    // valid.
    const auto it = m_lastByFirstPart.find(firstPart);
    if (it == m_lastByFirstPart.end()) {
        m_indexed.append({entry, -1});
        m_lastByFirstPart.insert(firstPart, at);
    } else {
        m_indexed.append({entry, *it});
        *it = at;
    }
}

template <typename Check> bool ExportHistory::anyWithFirstPart(QStringView firstPart, Check check) const
{
    const auto it = m_lastByFirstPart.constFind(firstPart);
    if (it == m_lastByFirstPart.constEnd())
        return false;
    // Walks the chain from the last entry indexed with this first part down to -1. Each check is
    // given what follows the first "|", e.g. "007|01/05/2024|Payee" for
    // "501|007|01/05/2024|Payee", and stops at the first true.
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
    // A key without "|" is found when any entry has it as its whole first part; the hash lookup
    // alone answers that.
    if (bar < 0)
        return m_lastByFirstPart.contains(QStringView(key));
    // With a "|" in the key, the part before it selects the chain, and the rest of the key plus a
    // "|" must open what follows. For key "1|2", the entry "1|2|007|..." matches but
    // "1|23|007|..." does not.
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
    // For key "501": restOfKey is empty, skip is 0 and barsOfVoid is 3, matching a rest of
    // "007|date|payee|VOID". For key "1|2": restOfKey is "2", skip is 2 and barsOfVoid is 4,
    // matching "2|007|date|payee|VOID".
    const QStringView restOfKey = bar < 0 ? QStringView() : QStringView(key).sliced(bar + 1);
    const qsizetype skip = bar < 0 ? 0 : restOfKey.size() + 1;
    const qsizetype barsOfVoid = 3 + (bar < 0 ? 0 : restOfKey.count(kBar) + 1);
    return anyWithFirstPart(bar < 0 ? QStringView(key) : QStringView(key).first(bar), [&](QStringView rest) {
        // [rest of the key |] batch | date | payee | VOID
        if (bar >= 0 && !(rest.size() >= skip && rest.startsWith(restOfKey) && rest.at(skip - 1) == kBar))
            return false;
        // Bars are counted over the whole rest, prefix included, so a longer check number does not
        // match. Key "1" against "1|2|007|d|p|VOID" sees 4 bars, not 3, and is rejected.
        return rest.count(kBar) == barsOfVoid && rest.endsWith(kVoidEnding);
    });
}

bool ExportHistory::containsNonVoid(const QString &key) const
{
    // As contains finds an entry for key; then whether what follows the key
    // is the rest of a void's entry: batch, date, payee and "VOID".
    const qsizetype bar = key.indexOf(kBar);
    const QStringView firstPart = bar < 0 ? QStringView(key) : QStringView(key).first(bar);
    const QStringView restOfKey = bar < 0 ? QStringView() : QStringView(key).sliced(bar + 1);
    return anyWithFirstPart(firstPart, [&](QStringView rest) {
        // The rest of the key must match up to a "|", and is then cut off so that rest starts at
        // the batch number.
        if (bar >= 0) {
            if (!(rest.size() > restOfKey.size() && rest.startsWith(restOfKey) && rest.at(restOfKey.size()) == kBar))
                return false;
            rest = rest.sliced(restOfKey.size() + 1);
        }
        // Any entry not shaped batch|date|payee|VOID counts, so an issue entry for 501 makes this
        // true even when a void entry for 501 is indexed too.
        return !(rest.count(kBar) == 3 && rest.endsWith(kVoidEnding));
    });
}

QStringView ExportHistory::store(QStringView entry)
{
    // Blocks of 32768 characters, unless one entry is longer, so that many small entries share one
    // allocation.
    constexpr qsizetype kBlockChars = qsizetype(1) << 15;
    // An empty entry gets an empty view and takes no room; add still records it, and joinedOver
    // and addedKeys skip it.
    if (entry.isEmpty())
        return QStringView();
    // A block shared with a copy of the history, or without room, is left
    // as it is: a new one takes the entry.
    if (m_blocks.isEmpty() || !m_blocks.last().isDetached()
        || m_blocks.last().capacity() - m_blocks.last().size() < entry.size()) {
        // The old block is kept as it is, since views into it are still held; only the new block
        // receives entries from now on.
        QString block;
        block.reserve(qMax(kBlockChars, entry.size()));
        m_blocks.append(std::move(block));
    }
    QString &block = m_blocks.last();
    // Appending within the reserved capacity does not reallocate, so views handed out earlier into
    // this block keep pointing at their characters. The returned view covers exactly the appended
    // text.
    const qsizetype at = block.size();
    block.append(entry);
    return QStringView(block).sliced(at, entry.size());
}

void ExportHistory::add(QStringView entry, qsizetype batchAt)
{
    // The entry is copied first, so that m_added and the index point into storage the history owns
    // rather than into the caller's text.
    const QStringView stored = store(entry);
    m_added.append(stored);
    // m_batchAt stays parallel to m_added: one position per added entry, at the same index.
    m_batchAt.append(batchAt);
    index(stored);
}

void ExportHistory::reserveAdded(qsizetype entries)
{
    // A negative count reserves nothing extra.
    const qsizetype count = qMax<qsizetype>(0, entries);
    m_added.reserve(m_added.size() + count);
    m_batchAt.reserve(m_batchAt.size() + count);
    m_indexed.reserve(m_indexed.size() + count);
    m_lastByFirstPart.reserve(m_lastByFirstPart.size() + count);
}

QString ExportHistory::text() const
{
    return textOver(m_storedText);
}

QString ExportHistory::textOver(const QString &storedText) const
{
    // The minimum qint64 marks "no renumbering". No int batch number can equal it, which is why
    // joinedOver takes a qint64.
    return joinedOver(storedText, std::numeric_limits<qint64>::min());
}

QString ExportHistory::textOver(const QString &storedText, int batchNum) const
{
    return joinedOver(storedText, batchNum);
}

QString ExportHistory::joinedOver(const QString &storedText, qint64 batchNum) const
{
    // With nothing added, the stored text comes back exactly as given, without its comma runs
    // collapsed.
    if (m_added.isEmpty())
        return storedText;
    const bool renumber = batchNum != std::numeric_limits<qint64>::min();
    const QString batchText = renumber ? historyBatchText(int(batchNum)) : QString();
    QString joined;
    // The reserve counts each entry, its comma and a whole batch text. That is an upper bound
    // whether or not an entry is renumbered, since a renumbered entry replaces its old batch
    // digits.
    qsizetype size = storedText.size();
    for (const QStringView entry : m_added)
        size += entry.size() + 1 + batchText.size();
    joined.reserve(size);
    // Runs from last to first, because m_added is oldest first while the text is newest first.
    for (qsizetype i = m_added.size() - 1; i >= 0; --i) {
        const QStringView entry = m_added.at(i);
        if (entry.isEmpty())
            continue;
        const qsizetype batchAt = m_batchAt.at(i);
        // batchEnd is the "|" after the batch number. For "501|007|01/05/2024|Payee" with batchAt
        // 4 it is 7, so batch 12 writes "501|012|01/05/2024|Payee".
        const qsizetype batchEnd = renumber && batchAt >= 0 ? entry.indexOf(kBar, batchAt) : -1;
        if (batchEnd >= 0) {
            joined.append(entry.first(batchAt));
            joined.append(batchText);
            joined.append(entry.sliced(batchEnd));
        } else {
            // Entries with an unknown batch position, or with no "|" after it, and every entry
            // when not renumbering, are copied unchanged.
            joined.append(entry);
        }
        joined.append(kComma);
    }
    joined.append(storedText);
    // Collapsing runs keeps a single comma where an added entry's comma meets a stored text that
    // starts with one.
    return collapseRuns(joined, kComma);
}

QStringList ExportHistory::addedKeys() const
{
    QStringList keys;
    for (qsizetype i = 0; i < m_added.size(); ++i) {
        // The key is what stands before the batch number, less the "|" that ends it: batchAt 4 in
        // "501|007|..." gives "501". A batchAt of 0 or -1 yields no key.
        if (!m_added.at(i).isEmpty() && m_batchAt.at(i) > 0)
            keys.append(m_added.at(i).first(m_batchAt.at(i) - 1).toString());
    }
    return keys;
}

QStringList ExportHistory::entries() const
{
    // split gives an empty string for each empty piece, including the one after the trailing
    // comma, and removeAll drops them all.
    QStringList entries = text().split(kComma);
    entries.removeAll(QString());
    return entries;
}

QString ExportHistory::textOfEntries(const QStringList &entries)
{
    QString text;
    for (const QString &entry : entries) {
        if (!entry.isEmpty())
            text += entry + kComma;
    }
    // An empty list, or one of empty strings only, gives an empty text.
    return collapseRuns(text, kComma);
}

QString ExportHistory::mergedText(const QString &newer, const QString &older)
{
    // The views point into newer, which outlives this function body. If newer holds no entry,
    // older comes back unchanged.
    QSet<QStringView> known;
    for (const QStringView entry : QStringView(newer).tokenize(kComma)) {
        if (!entry.isEmpty())
            known.insert(entry);
    }
    if (known.isEmpty())
        return older;
    QString added;
    for (const QStringView entry : QStringView(older).tokenize(kComma)) {
        if (entry.isEmpty() || known.contains(entry))
            continue;
        // Inserting each kept entry into known also drops duplicates within older itself.
        known.insert(entry);
        added += entry;
        added += kComma;
    }
    if (added.isEmpty())
        return newer;
    // A comma is put in between only when newer does not already end with one. For newer "a|1" and
    // older "b|2,a|1," the result is "a|1,b|2,".
    return newer + (newer.endsWith(kComma) ? QString() : QString(kComma)) + added;
}

QString ExportHistory::shownEntry(const QString &entry)
{
    return QString(entry).replace(kBar, kShownBar);
}

QString ExportHistory::entryOfShown(const QString &line)
{
    return QString(line).replace(kShownBar, QString(kBar));
}

QString historyKey(const QString &checkNumberCell)
{
    QString key = checkNumberCell;
    // This is the same blanking appendHistoryEntry gives the number, which keeps any "|" in it, so
    // a key compares equal to the number as entries hold it.
    key.replace(kComma, QLatin1Char(' '));
    return key;
}

QString historyBatchText(int batchNum)
{
    QString text;
    appendHistoryEntry(text, QString(), batchNum, QDate(), QString(), false);
    // A throwaway entry with an empty number starts with "|", so the batch runs from position 1 up
    // to the next "|". For batch 7 the entry begins "|007|", giving "007".
    return text.sliced(1, text.indexOf(kBar, 1) - 1);
}

void appendHistoryEntry(QString &out, const QString &checkNumberCell, int batchNum, const QDate &checkDate,
                        const QString &nameCell, bool isVoid)
{
    // Number, batch (at least three digits: "007", "1234", "-005"), date
    // and name, each comma of the number and name a blank, and each "|" of
    // the name.
    char batch[24];
    // The value is taken through qint64 so that negating the lowest int does not overflow.
    const quint64 magnitude = batchNum < 0 ? quint64(-qint64(batchNum)) : quint64(batchNum);
    char digits[24];
    // to_chars writes the magnitude's decimal digits with no sign; 0 gives "0", and 24 characters
    // hold any quint64.
    const qsizetype digitCount = std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits;
    qsizetype batchSize = 0;
    if (batchNum < 0)
        batch[batchSize++] = '-';
    // The digits are zero-filled to three after the sign: 7 gives "007", -5 gives "-005", 0 gives
    // "000" and 1234 stays "1234".
    for (qsizetype i = digitCount; i < 3; ++i)
        batch[batchSize++] = '0';
    std::copy(digits, digits + digitCount, batch + batchSize);
    batchSize += digitCount;
    // The date as "MM/dd/yyyy" gives it; a year of four digits at most is
    // written here without a text of its own.
    char date[10];
    qsizetype dateSize = 0;
    QString dateText;
    // Years 0 to 9999 fit four digits here. Other years, and invalid dates, are written by
    // formatDate instead.
    if (checkDate.isValid() && checkDate.year() >= 0 && checkDate.year() <= 9999) {
        const int month = checkDate.month();
        const int day = checkDate.day();
        const int year = checkDate.year();
        // For 2024-01-05 this gives "01/05/2024".
        const char parts[10] = {char('0' + month / 10),  char('0' + month % 10),      '/',
                                char('0' + day / 10),    char('0' + day % 10),        '/',
                                char('0' + year / 1000), char('0' + year / 100 % 10), char('0' + year / 10 % 10),
                                char('0' + year % 10)};
        std::copy(parts, parts + 10, date);
        dateSize = 10;
    } else {
        dateText = formatDate(checkDate, QStringLiteral("MM/dd/yyyy"));
    }

    // The 8 covers three "|" separators plus the five characters of "|VOID".
    out.reserve(out.size() + checkNumberCell.size() + batchSize + dateSize + dateText.size() + nameCell.size() + 8);
    // Only the characters just appended are changed, so nothing already in out is touched. The
    // pointer is taken after the append, once the buffer no longer moves.
    const auto appendBlanked = [&out](const QString &text, bool bars) {
        const qsizetype from = out.size();
        out.append(text);
        QChar *c = out.data() + from;
        for (QChar *end = out.data() + out.size(); c != end; ++c) {
            if (*c == kComma || (bars && *c == kBar))
                *c = QLatin1Char(' ');
        }
    };
    // The number keeps any "|" it holds, which is why contains, containsVoid and containsNonVoid
    // allow for one.
    appendBlanked(checkNumberCell, false);
    out.append(kBar).append(QLatin1String(batch, batchSize)).append(kBar);
    if (dateSize > 0)
        out.append(QLatin1String(date, dateSize));
    else
        out.append(dateText);
    out.append(kBar);
    // The name's "|" become blanks, so the name adds no "|". After a number without "|", an entry
    // then has exactly three "|", or four with VOID.
    appendBlanked(nameCell, true);
    if (isVoid)
        out.append(kVoidEnding);
}

QString makeHistoryEntry(const QString &checkNumberCell, int batchNum, const QDate &checkDate, const QString &nameCell)
{
    QString entry;
    appendHistoryEntry(entry, checkNumberCell, batchNum, checkDate, nameCell, false);
    return entry;
}

QString makeVoidHistoryEntry(const QString &checkNumberCell, int batchNum, const QDate &checkDate,
                             const QString &nameCell)
{
    QString entry;
    appendHistoryEntry(entry, checkNumberCell, batchNum, checkDate, nameCell, true);
    return entry;
}
