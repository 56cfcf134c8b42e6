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
    // The workbook around the sheet, made once: the input takes the place
    // of its sheet's part. Stored, not deflated: compressing it would take
    // most of the time.
    static const ArchiveEntries around = handMadeWorkbook(
        QByteArray(),
        "<si><t>Date</t></si><si><t>Transaction Type</t></si><si><t>Num</t></si>"
        "<si><t>Name</t></si><si><r><t>Amo</t></r><r><t>unt</t></r></si><si><t>Clr</t></si>"
        "<si><t>Memo/Description</t></si><si><t>Check</t></si><si><t xml:space=\"preserve\"> R </t></si>");
    ArchiveEntries entries = around;
    setEntry(entries, handMadeSheetPart(), inputBytes(data, size));
    const QByteArray archive = packArchive(entries, true);
    FUZZ_CHECK(!archive.isEmpty());
    // A workbook of its own for each input: all it holds is freed with it,
    // so that the fuzzer's search for leaks after each input finds none.
    Workbook workbook;
    checkWorkbook(workbook, openWorkbookBytes(workbook, archive), ReportKind::TransactionDetail);
    return 0;
}
