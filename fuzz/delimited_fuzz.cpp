// Fuzz target: a delimited text file (such as the downloaded builds list) read
// with readDelimitedFile. The first byte picks the delimiter, the rest is the
// file.

#include "foundation/lists.h"
#include "fuzzsupport.h"

#include <iterator>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = scratchPath(QStringLiteral("input.txt"));
    static const char *const delimiters[] = {"\t", ",", "#", "|", ", ", "", "\r\n", "ab"};
    if (size == 0)
        return 0;
    const QString delimiter = QString::fromLatin1(delimiters[data[0] % std::size(delimiters)]);
    FUZZ_CHECK(writeScratchFile(path, data + 1, size - 1));

    DelimitedTable table;
    FUZZ_CHECK(readDelimitedFile(path, delimiter, table));
    FUZZ_CHECK(table.recordCount() >= 0 && table.fieldCount() >= 0);
    FUZZ_CHECK((table.fieldCount() == 0) == (table.recordCount() == 0));
    // No record holds more than the file's characters.
    FUZZ_CHECK(qint64(table.recordCount()) * table.fieldCount() <= qint64(size) * 2 + 1);
    for (int record = 1; record <= table.recordCount(); ++record) {
        for (int field = 1; field <= table.fieldCount(); ++field) {
            const QString cell = table.cell(record, field);
            // A field never holds the delimiter, nor blanks at either end.
            FUZZ_CHECK(delimiter.isEmpty() || !cell.contains(delimiter));
            FUZZ_CHECK(!cell.startsWith(QLatin1Char(' ')) && !cell.endsWith(QLatin1Char(' ')));
        }
    }
    return 0;
}
