// Fuzz target: two stored export histories merged into one
// (ExportHistory::mergedText), as a settings backup's restore and the move
// of a history out of the settings file merge them. The result starts with
// the newer text as it is stored, then holds once each entry of the older
// text that the newer one lacks, in the older text's order; it holds every
// entry of either text, and merging either text into it again adds nothing.
// The older text takes entries of the newer one at places the input picks,
// so that the two share entries as a backup and the stored books do.

#include "foundation/exporthistory.h"
#include "fuzzsupport.h"

#include <QSet>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

namespace {

// The entries of a stored text: the texts between its commas, empty ones left out.
QStringList mergeEntriesOf(const QString &text)
{
    QStringList entries = text.split(QLatin1Char(','));
    entries.removeAll(QString());
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString newer = consumeLatin1Text(input, 4096);
    QStringList olderPieces = consumeLatin1Text(input, 4096).split(QLatin1Char(','));
    const QStringList newerPieces = newer.split(QLatin1Char(','));
    for (int copied = 0; copied < 64 && input.remaining_bytes() > 0; ++copied) {
        const QString &piece = newerPieces.at(input.ConsumeIntegralInRange<qsizetype>(0, newerPieces.size() - 1));
        olderPieces.insert(input.ConsumeIntegralInRange<qsizetype>(0, olderPieces.size()), piece);
    }
    const QString older = olderPieces.join(QLatin1Char(','));

    const QString merged = ExportHistory::mergedText(newer, older);
    const QStringList newerEntries = mergeEntriesOf(newer);
    if (newerEntries.isEmpty()) {
        FUZZ_CHECK(merged == older);
        return 0;
    }

    // The newer text first, as it is stored (a comma after it where it
    // lacks one), then the older text's entries it lacks, each once and
    // followed by a comma, in the older text's order.
    FUZZ_CHECK(merged.startsWith(newer));
    const QSet<QString> newerSet(newerEntries.cbegin(), newerEntries.cend());
    QSet<QString> seen = newerSet;
    QString expectedRest;
    for (const QString &entry : mergeEntriesOf(older)) {
        if (seen.contains(entry))
            continue;
        seen.insert(entry);
        expectedRest += entry + QLatin1Char(',');
    }
    if (expectedRest.isEmpty()) {
        FUZZ_CHECK(merged == newer);
    } else {
        const bool separated = newer.endsWith(QLatin1Char(','));
        FUZZ_CHECK(merged == newer + (separated ? QString() : QStringLiteral(",")) + expectedRest);
    }

    // Every entry of either text, and no other.
    const QStringList mergedEntries = mergeEntriesOf(merged);
    FUZZ_CHECK(QSet<QString>(mergedEntries.cbegin(), mergedEntries.cend()) == seen);

    // Merging again adds nothing.
    FUZZ_CHECK(ExportHistory::mergedText(merged, older) == merged);
    FUZZ_CHECK(ExportHistory::mergedText(merged, newer) == merged);
    FUZZ_CHECK(ExportHistory::mergedText(merged, merged) == merged);
    return 0;
}
