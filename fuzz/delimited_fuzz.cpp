// Fuzz target: a delimited text file (such as the downloaded builds list) read
// with readDelimitedFile. The first byte picks the delimiter, the rest is the
// file. The read takes time in proportion to the file's length: a bound per
// byte, far above what the reader takes, catches a reader whose time grows
// with the square of a line's length long before an input reaches the
// time-out (one that copied the rest of the line for each field took 2 s of
// processor time here for a 64 KiB line of fields, the reader 0.04-0.09 s).

#include "foundation/lists.h"
#include "fuzzsupport.h"

#include <iterator>

#include <ctime>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

namespace {

// Processor time of this thread, in nanoseconds: unlike the time on the
// clock, it does not grow while other programs have the processor.
qint64 delimitedThreadTimeNs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The processor time a read may take: a start-up allowance and 10
// microseconds a byte (the reader takes about 1.5 under the sanitizers).
constexpr qint64 kReadAllowanceNs = 50 * 1000 * 1000;
constexpr qint64 kReadNsPerByte = 10 * 1000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = scratchPath(QStringLiteral("input.txt"));
    static const char *const delimiters[] = {"\t", ",", "#", "|", ", ", "", "\r\n", "ab"};
    if (size == 0)
        return 0;
    const QString delimiter = QString::fromLatin1(delimiters[data[0] % std::size(delimiters)]);
    FUZZ_CHECK(writeScratchFile(path, data + 1, size - 1));

    DelimitedTable table;
    const qint64 start = delimitedThreadTimeNs();
    FUZZ_CHECK(readDelimitedFile(path, delimiter, table));
    FUZZ_CHECK(delimitedThreadTimeNs() - start <= kReadAllowanceNs + kReadNsPerByte * qint64(size));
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
