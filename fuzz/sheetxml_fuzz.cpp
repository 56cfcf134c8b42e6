// Fuzz target: the XML of one worksheet part, read inside an otherwise sound
// workbook (shared strings, and cell styles of the General, date, date-time,
// currency and number formats), archived in memory.

#include "fuzzsupport.h"
#include "packarchive.h"
#include "workbookcheck.h"
#include "workbookfixtures.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static ArchiveEntries entries = handMadeWorkbook(
        QByteArray(),
        "<si><t>Date</t></si><si><t>Transaction Type</t></si><si><t>Num</t></si>"
        "<si><t>Name</t></si><si><r><t>Amo</t></r><r><t>unt</t></r></si><si><t>Clr</t></si>"
        "<si><t>Memo/Description</t></si><si><t>Check</t></si><si><t xml:space=\"preserve\"> R </t></si>");
    setEntry(entries, handMadeSheetPart(), inputBytes(data, size));
    // Stored, not deflated: compressing the parts would take most of the time.
    const QByteArray archive = packArchive(entries, true);
    FUZZ_CHECK(!archive.isEmpty());
    readAndCheckWorkbook(archive, ReportKind::TransactionDetail);
    return 0;
}
