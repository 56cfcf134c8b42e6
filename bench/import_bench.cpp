// Times the import of a large transaction report: makes a report workbook of
// N records (100,000 by default) the way QuickBooks Online lays one out, then
// compares the import with inflating the sheet alone and reports rows per
// second and the import's peak memory. Times are the process's CPU time (the
// best of three runs), so that other work on the machine does not blur the
// comparison; the import's wall-clock time is printed as well.
//
//   bench_import [records] [workbook path]
//
// A workbook path that exists already is imported as it is; a workbook made
// at a given path is kept there.

#include "intake/reportimport.h"
#include "platform/messagesink.h"
#include "workbookfixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Writes the workbook in a child process, so that building the fixture leaves
// nothing in this process's memory figures.
bool makeWorkbook(const QString &path, int records)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const QStringList titles = qboTransactionTitles();
        const QStringList names = {"Acme Paper Co.", "Northwind Freight", "City Water", "Jane Roe",
                                   "Fabrikam Tools", "Contoso Leasing", "Blue Yonder Air", "Litware Inc."};
        const QString money = QStringLiteral("#,##0.00;-#,##0.00");
        QList<FixtureRow> body;
        const int perAccount = 20000;
        double balance = 1000000;
        for (int i = 0; i < records; ++i) {
            if (i % perAccount == 0)
                body.append({textCell(QStringLiteral("Checking %1").arg(i / perAccount + 1))});
            const double amount = -((i * 7919) % 500000) / 100.0 - 1;
            balance += amount;
            body.append(rowByTitles(
                titles,
                {{"Date", dateCell(QDate(2024, 1, 1).addDays(i % 365), "mm/dd/yyyy")},
                 {"Transaction Type", textCell(i % 10 == 0 ? "Bill Payment (Check)" : "Check")},
                 {"Num", textCell(QString::number(10000 + i))},
                 {"Name", textCell(names.at(i % names.size()))},
                 {"Memo/Description", textCell(QStringLiteral("Invoice %1").arg(i % 5000))},
                 {"Split", textCell("Office Expenses")},
                 {"Clr", i % 3 == 0 ? textCell("R") : FixtureCell()},
                 {"Amount", numberCell(amount, money)},
                 {"Balance", numberCell(balance, money)}}));
            if (i % perAccount == perAccount - 1 || i == records - 1) {
                FixtureRow total = rowByTitles(titles, {{"Amount", numberCell(balance, money)}});
                total[0] = textCell(QStringLiteral("Total for Checking %1").arg(i / perAccount + 1));
                body.append(total);
            }
        }
        const FixtureSheet sheet{QStringLiteral("Transaction Detail by Account"),
                                 qboReportRows(QStringLiteral("Transaction Detail by Account"), titles, body)};
        _exit(writeXlsxWorkbook(path, {sheet}) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Inflates the sheet into a throw-away buffer; returns its size, 0 on failure.
qint64 inflateSheet(const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return 0;
    qint64 total = 0;
    if (zip_file_t *file = zip_fopen(archive, "xl/worksheets/sheet1.xml", 0)) {
        std::vector<char> buffer(1 << 16);
        zip_int64_t got;
        while ((got = zip_fread(file, buffer.data(), buffer.size())) > 0)
            total += got;
        zip_fclose(file);
    }
    zip_discard(archive);
    return total;
}

double cpuMs()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM").
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Starts a new peak-memory measurement at the current resident size.
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : QDir::temp().filePath(QStringLiteral("vorlith-bench-report.xlsx"));
    const bool given = QFile::exists(path);
    if (!given && (records <= 0 || !makeWorkbook(path, records))) {
        std::fprintf(stderr, "could not make the workbook %s\n", qPrintable(path));
        return 1;
    }

    constexpr int runs = 3;
    qint64 sheetBytes = 0;
    double inflateMs = 1e18;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuMs();
        sheetBytes = inflateSheet(path);
        inflateMs = qMin(inflateMs, cpuMs() - start);
    }

    double importMs = 1e18;
    double importWallMs = 1e18;
    qint64 peakKb = 0;
    int tableRows = 0;
    for (int i = 0; i < runs; ++i) {
        ReportTable table;
        resetPeakMemory();
        const qint64 baseKb = statusKb("VmRSS");
        QElapsedTimer timer;
        timer.start();
        const double start = cpuMs();
        if (!importQboReport(path, table, ReportKind::TransactionDetail)) {
            std::fprintf(stderr, "the import failed\n");
            return 1;
        }
        importMs = qMin(importMs, cpuMs() - start);
        importWallMs = qMin(importWallMs, timer.nsecsElapsed() / 1e6);
        peakKb = qMax(peakKb, statusKb("VmHWM") - baseKb);
        tableRows = table.rowCount() - 1;
    }

    const double sheetMb = sheetBytes / 1048576.0;
    const double peakMb = peakKb / 1024.0;
    std::printf("records imported:        %d (file %.1f MiB, sheet %.1f MiB inflated)\n", tableRows,
                QFile(path).size() / 1048576.0, sheetMb);
    std::printf("inflating the sheet:     %.0f ms\n", inflateMs);
    std::printf("import:                  %.0f ms (%.2f x inflating; target at most 3), %.0f ms wall clock\n",
                importMs, importMs / inflateMs, importWallMs);
    std::printf("rows per second:         %.0f\n", tableRows / (importMs / 1000.0));
    std::printf("peak memory of import:   %.1f MiB (%.2f x the inflated sheet; target at most 3)\n", peakMb,
                peakMb / sheetMb);
    if (argc <= 2)
        QFile::remove(path);
    return 0;
}
