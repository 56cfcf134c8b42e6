#include "workbookcheck.h"

#include "fuzzsupport.h"
#include "intake/reportimport.h"
#include "intake/reportreader.h"
#include "platform/workbook.h"

#include <QCryptographicHash>

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>

namespace {

constexpr int kLastRow = 1048576;
constexpr int kLastColumn = 16384;
constexpr double kLastDateValue = 2958466; // 1 January 10000

void checkCell(const CellValue &cell)
{
    switch (cell.kind) {
    case CellKind::Empty:
        FUZZ_CHECK(cell.text.isEmpty() && cell.number == 0);
        break;
    case CellKind::Text:
    case CellKind::Error:
        FUZZ_CHECK(cell.text.size() <= (1 << 20));
        break;
    case CellKind::Number:
    case CellKind::Currency:
        FUZZ_CHECK(std::isfinite(cell.number));
        break;
    case CellKind::Date:
        FUZZ_CHECK(std::isfinite(cell.number) && cell.number >= 0 && cell.number < kLastDateValue);
        break;
    case CellKind::Logical:
        FUZZ_CHECK(cell.number == 0 || cell.number == 1);
        break;
    }
    // Every value turns into text.
    const QString text = cellValueText(cell);
    if (cell.kind == CellKind::Text)
        FUZZ_CHECK(text == cell.text);
}

// One pass over the sheet: checks each row and returns a digest of all of
// them; false when the reader refused the sheet.
bool streamSheet(const Worksheet &sheet, QByteArray &digest)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    int firstRow = 0;
    int lastRow = 0;
    int lastColumn = 0;
    UsedRange range;
    const bool read = sheet.readRows(
        [&](const SheetRow &row) {
            FUZZ_CHECK(row.row > lastRow && row.row <= kLastRow);
            FUZZ_CHECK(row.columnCount >= 1 && row.columnCount <= kLastColumn);
            FUZZ_CHECK(row.cell(0).isEmpty() && row.cell(row.columnCount + 1).isEmpty());
            if (firstRow == 0)
                firstRow = row.row;
            lastRow = row.row;
            lastColumn = qMax(lastColumn, row.columnCount);
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(&row.row), sizeof row.row));
            for (int column = 1; column <= row.columnCount; ++column) {
                const CellValue &cell = row.cell(column);
                checkCell(cell);
                const int kind = int(cell.kind);
                hash.addData(QByteArrayView(reinterpret_cast<const char *>(&kind), sizeof kind));
                hash.addData(QByteArrayView(reinterpret_cast<const char *>(&cell.number), sizeof cell.number));
                hash.addData(QByteArrayView(reinterpret_cast<const char *>(cell.text.constData()),
                                            cell.text.size() * qsizetype(sizeof(QChar))));
            }
            return true;
        },
        &range);
    if (!read) {
        FUZZ_CHECK(sheet.errorNumber() != 0 && !sheet.errorDescription().isEmpty());
        return false;
    }
    if (lastRow == 0) {
        FUZZ_CHECK(range.isEmpty());
    } else {
        FUZZ_CHECK(range.firstRow == firstRow && range.lastRow == lastRow && range.lastColumn == lastColumn);
        FUZZ_CHECK(range.firstColumn >= 1 && range.firstColumn <= range.lastColumn);
    }
    digest = hash.result();
    return true;
}

} // namespace

bool openWorkbookBytes(Workbook &workbook, const QByteArray &archive)
{
    const int fd = ::memfd_create("workbook", MFD_CLOEXEC);
    FUZZ_CHECK(fd >= 0);
    for (qsizetype written = 0; written < archive.size();) {
        const ssize_t n = ::write(fd, archive.constData() + written, std::size_t(archive.size() - written));
        FUZZ_CHECK(n > 0);
        written += n;
    }
    // The reader keeps a descriptor of its own while the workbook is open.
    const bool opened = workbook.open(QStringLiteral("/proc/self/fd/%1").arg(fd));
    ::close(fd);
    return opened;
}

void readAndCheckWorkbook(const QByteArray &archive, ReportKind kind)
{
    Workbook workbook;
    checkWorkbook(workbook, openWorkbookBytes(workbook, archive), kind);
}

void checkWorkbook(Workbook &workbook, bool opened, ReportKind kind)
{
    if (!opened) {
        FUZZ_CHECK(workbook.errorNumber() != 0 && !workbook.errorDescription().isEmpty());
        FUZZ_CHECK(!workbook.isOpen());
        return;
    }
    const Worksheet sheet = workbook.activeSheet();
    (void)sheet.name();
    QByteArray first;
    QByteArray second;
    const bool read = streamSheet(sheet, first);
    // The sheet reads the same every time.
    FUZZ_CHECK(streamSheet(sheet, second) == read);
    FUZZ_CHECK(first == second);

    takeShownMessageCount();
    ReportTable table;
    if (readReportTable(sheet, kind, table, keyColumnTitleOf(kind), reportNameOf(kind))) {
        normalizeReportTitles(table, kind);
        FUZZ_CHECK(table.rowCount() >= 1 && table.columnCount() >= 1);
        FUZZ_CHECK(takeShownMessageCount() == 0);
    } else {
        // A report refused is always explained to the user.
        FUZZ_CHECK(takeShownMessageCount() == 1);
        FUZZ_CHECK(table.isEmpty());
    }
    workbook.close();
}
