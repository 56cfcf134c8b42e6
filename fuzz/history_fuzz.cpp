// Fuzz target: the stored export history of an account. A stored text from
// the input is split into its entries; checks are then added and numbers
// looked up, as export runs do. Every answer is held against the
// history's text read plainly (its comma-separated entries), a check just
// added is always found (a void as a void), and the rebuilt text, read
// again, answers the same.

#include "fuzzsupport.h"
#include "intake/checkinclusion.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

namespace {

// The history as plain text: the stored text with the added entries in
// front, newest first, each followed by a comma; runs of commas made one.
// Its entries are split again from that text when a question needs them
// after a change.
struct PlainHistory {
    QString stored;
    QStringList added; // oldest first

    QString text() const
    {
        if (added.isEmpty())
            return stored;
        QString joined;
        for (auto it = added.crbegin(); it != added.crend(); ++it)
            joined += *it + QLatin1Char(',');
        joined += stored;
        QString collapsed;
        collapsed.reserve(joined.size());
        for (const QChar c : std::as_const(joined)) {
            if (c != QLatin1Char(',') || !collapsed.endsWith(QLatin1Char(',')))
                collapsed += c;
        }
        return collapsed;
    }
    // Called after every change of stored or added.
    void changed() { m_stale = true; }
    const QStringList &entries()
    {
        if (m_stale) {
            m_entries = text().split(QLatin1Char(','));
            m_stale = false;
        }
        return m_entries;
    }
    bool contains(const QString &key)
    {
        const QString start = key + QLatin1Char('|');
        for (const QString &entry : entries())
            if (entry.startsWith(start))
                return true;
        return false;
    }
    bool containsVoid(const QString &key)
    {
        // key, then batch | date | payee | VOID
        const QString start = key + QLatin1Char('|');
        for (const QString &entry : entries()) {
            if (!entry.startsWith(start))
                continue;
            const QStringList parts = entry.mid(start.size()).split(QLatin1Char('|'));
            if (parts.size() == 4 && parts.last() == QLatin1String("VOID"))
                return true;
        }
        return false;
    }

private:
    QStringList m_entries; // of text()
    bool m_stale = true;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    PlainHistory plain;
    plain.stored = consumeLatin1Text(input, 4096);
    ExportHistory history(plain.stored);
    QStringList numbers; // check numbers added, for lookups that hit

    for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
        switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            const QString number = consumeLatin1Text(input, 16);
            const QString name = consumeLatin1Text(input, 24);
            const int batch = input.ConsumeIntegral<std::int16_t>();
            const QDate date = QDate(2020, 1, 1).addDays(input.ConsumeIntegralInRange(-800000, 3000000));
            const bool isVoid = input.ConsumeBool();
            const QString entry = isVoid ? makeVoidHistoryEntry(number, batch, date, name)
                                         : makeHistoryEntry(number, batch, date, name);
            FUZZ_CHECK(!entry.contains(QLatin1Char(',')));
            history.add(entry);
            plain.added.append(entry);
            plain.changed();
            numbers.append(number);
            // A check just added is previously sent, a void as a void.
            const QString key = historyKey(number);
            FUZZ_CHECK(history.contains(key));
            FUZZ_CHECK(!isVoid || history.containsVoid(key));
            break;
        }
        case 1: {
            const QString key = input.ConsumeBool() || numbers.isEmpty()
                ? consumeLatin1Text(input, 16)
                : historyKey(numbers.at(input.ConsumeIntegralInRange<qsizetype>(0, numbers.size() - 1)));
            FUZZ_CHECK(history.contains(key) == plain.contains(key));
            FUZZ_CHECK(history.containsVoid(key) == plain.containsVoid(key));
            break;
        }
        default:
            FUZZ_CHECK(history.text() == plain.text());
            break;
        }
    }

    // The text as it is stored, and the history read from it again.
    const QString text = history.text();
    FUZZ_CHECK(text == plain.text());
    FUZZ_CHECK(plain.added.isEmpty() ? text == plain.stored : !text.contains(QStringLiteral(",,")));
    const ExportHistory reread(text);
    FUZZ_CHECK(reread.text() == text);
    for (const QString &number : numbers) {
        const QString key = historyKey(number);
        FUZZ_CHECK(reread.contains(key) == plain.contains(key));
        FUZZ_CHECK(reread.containsVoid(key) == plain.containsVoid(key));
    }
    return 0;
}
