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

#include "benchsupport.h"
#include "intake/reportimport.h"
#include "platform/messagesink.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : QDir::temp().filePath(QStringLiteral("vorlith-bench-report.xlsx"));
    const bool given = QFile::exists(path);
    if (!given && (records <= 0 || !makeReportWorkbook(path, ReportWorkbookShape{records}))) {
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
    std::printf("import:                  %.0f ms (%.2f x inflating; target at most 3), %.0f ms wall clock\n", importMs,
                importMs / inflateMs, importWallMs);
    std::printf("rows per second:         %.0f\n", tableRows / (importMs / 1000.0));
    std::printf("peak memory of import:   %.1f MiB (%.2f x the inflated sheet; target at most 3)\n", peakMb,
                peakMb / sheetMb);
    if (argc <= 2)
        QFile::remove(path);
    return 0;
}
