// Fuzz target: a whole .xlsx archive, opened from memory and read as the
// program reads a report workbook.

#include "fuzzsupport.h"
#include "workbookcheck.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The kind of report follows from the input, so that all four are read.
    readAndCheckWorkbook(inputBytes(data, size), ReportKind(1 + size % 4));
    return 0;
}
