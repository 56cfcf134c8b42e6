// Fuzz target: the XML of one worksheet part, read inside an otherwise sound
// workbook (shared strings, and cell styles of the General, date, date-time,
// currency and number formats), archived in memory.

#include "fuzzsupport.h"
#include "packarchive.h"
#include "platform/workbook.h"
#include "workbookcheck.h"
#include "workbookfixtures.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The workbook around the sheet is read once, with its sheet empty: every
    // input's workbook takes its structure, styles and shared strings, which
    // the sheet's bytes cannot change, and reads no part but the sheet. So
    // each input's archive holds the sheet alone (stored, not deflated:
    // compressing it would take most of the time).
    static Workbook like;
    static const bool likeOpen = like.openInMemory(packArchive(
        handMadeWorkbook(
            QByteArray(),
            "<si><t>Date</t></si><si><t>Transaction Type</t></si><si><t>Num</t></si>"
            "<si><t>Name</t></si><si><r><t>Amo</t></r><r><t>unt</t></r></si><si><t>Clr</t></si>"
            "<si><t>Memo/Description</t></si><si><t>Check</t></si><si><t xml:space=\"preserve\"> R </t></si>"),
        true));
    FUZZ_CHECK(likeOpen);

    QList<PackedEntry> sheet(1);
    FUZZ_CHECK(packEntry(handMadeSheetPart(), inputBytes(data, size), true, sheet[0]));
    const QByteArray archive = packArchive(sheet);
    FUZZ_CHECK(!archive.isEmpty());
    // A workbook of its own for each input: all it holds is freed with it,
    // so that the fuzzer's search for leaks after each input finds none.
    Workbook workbook;
    checkWorkbook(workbook, workbook.openInMemoryLike(archive, like), ReportKind::TransactionDetail);
    return 0;
}
