// Times the whole export of large transaction reports: the export run as the
// button "Create PositivePay File" starts it, from the report import, the
// check decisions against the account's history and the "Regions Bank" file
// to the stored history and the summary review file. In the same process it
// times the floor of any export, inflating the sheet's XML alone, and the
// report import on its own, and prints them, the export's ratio to the
// floor, the time per record and the peak memory.
//
//   bench_export [records ...]      (default: 1000 10000 100000)
//
// Each report has as many prior history entries as records (a quarter of its
// checks were sent before and are skipped), a "Custom Print Name As" column
// and one payee per 50 records. Times are the process's CPU time, the best of
// three runs, so that other work on the machine does not blur them.
// Targets: the whole export within 4 times the floor at 100,000 records, and
// the time per record about the same at every size.

#include "benchsupport.h"
#include "foundation/outputfile.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "intake/reportimport.h"
#include "intake/summaryreview.h"
#include "platform/messagesink.h"
#include "run/exportrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>

namespace {

const QString kFormat = QStringLiteral("Regions Bank");
const QString kAccount = QStringLiteral("Operating");
const QString kAccountNumber = QStringLiteral("123456789");

class SilentSink : public MessageSink {
public:
    MessageAnswer show(const MessageRequest &request) override
    {
        std::fprintf(stderr, "message: %s\n", qUtf8Printable(request.text));
        ++shown;
        return request.defaultButton;
    }
    int shown = 0;
};

// The main window with the account selected, the report and bank file named
// and the account number filled in, as a user leaves it before pressing the
// button.
class BenchWindow : public ExportRunWindow {
public:
    QString reportFileName;
    QString fileName;

    QString accountText() const override { return kAccount; }
    void setAccountText(const QString &) override {}
    QStringList accountEntries() const override { return {QStringLiteral("<Add New>"), kAccount}; }
    int selectedAccount() const override { return 1; }
    void selectAccount(int) override {}
    void focusAccount() override {}
    void getUserSettings() override {}
    bool addAccountIfNew(const QString &) override { return true; }
    void saveAccountList() override {}
    void saveUserSettings() override {}
    QString bankFormatName() const override { return kFormat; }
    QString fieldText(RunField field) const override
    {
        switch (field) {
        case RunField::ReportFileName: return reportFileName;
        case RunField::FileName: return fileName;
        case RunField::AccountID: return kAccountNumber;
        default: return QString();
        }
    }
    void setFieldText(RunField, const QString &) override {}
    bool fieldShown(RunField field) const override { return field == RunField::AccountID; }
    QString fieldCaption(RunField) const override { return QString(); }
    bool bankCodeEntrySelected() const override { return false; }
    bool skipPriorChecks() const override { return true; }
    bool createReviewFile() const override { return true; }
    bool contactReportsShown() const override { return false; }
    void setFileControlNumbers(const QString &, const QString &) override {}
    void setCreateEnabled(bool) override {}
    void setBusy(bool) override {}
    void showSuccessMessage(const QString &) override { ++summaries; }
    int summaries = 0;
};

// The account's stored history: records entries, newest first, for check
// numbers from 10000 - 3/4 records on, so that the report's first quarter
// was sent before.
QString priorHistory(int records)
{
    QString text;
    const int first = 10000 - records * 3 / 4;
    for (int i = records - 1; i >= 0; --i)
        text += QStringLiteral("%1|006|12/15/2023|Payee %2,").arg(first + i).arg(i % 97);
    return text;
}

struct Figures {
    double floorMs = 1e18;
    double importMs = 1e18;
    double exportMs = 1e18;
    double peakMiB = 0;
    qint64 sheetBytes = 0;
    ExportResult result;
};

// One whole export; false when a step failed.
bool exportOnce(const QString &workbook, const QString &history, const QString &folder, Figures &figures)
{
    // The account as the last export left it.
    if (!savePref(QStringLiteral("myAccount"), kAccount)
        || !savePref(kAccount + QStringLiteral("exportedTransactions"), history)
        || !savePref(kAccount + QStringLiteral("batchNum"), 6))
        return false;
    const QString bankFile = folder + QStringLiteral("/regions.txt");
    const QString reviewFile = summaryReviewPath(bankFile, QString());
    QFile::remove(bankFile);
    QFile::remove(reviewFile);
    BenchWindow window;
    window.reportFileName = workbook;
    window.fileName = bankFile;

    // The program's writers; the writer's counts are kept for the figures.
    const BankWriters program = programBankWriters();
    std::optional<ExportResult> result;
    BankWriters writers = program;
    writers.builtIn = [&](const QString &name, WriterContext &context) {
        result = program.builtIn(name, context);
        return result;
    };

    const double start = cpuMs();
    if (!createPositivePayFile(window, writers) || !result)
        return false;
    const double done = cpuMs();
    if (!QFile::exists(bankFile) || !QFile::exists(reviewFile) || window.summaries != 1)
        return false;

    figures.exportMs = qMin(figures.exportMs, done - start);
    figures.result = *result;
    return true;
}

bool measure(int records, const QString &folder, Figures &figures)
{
    const QString workbook = folder + QStringLiteral("/report-%1.xlsx").arg(records);
    if (!makeReportWorkbook(workbook, ReportWorkbookShape{records, qMax(8, records / 50), true}))
        return false;
    const QString history = priorHistory(records);
    constexpr int runs = 3;
    for (int i = 0; i < runs; ++i) {
        const double start = cpuMs();
        figures.sheetBytes = inflateSheet(workbook);
        figures.floorMs = qMin(figures.floorMs, cpuMs() - start);
        ReportTable table;
        const double importStart = cpuMs();
        if (!importQboReport(workbook, table, ReportKind::TransactionDetail))
            return false;
        figures.importMs = qMin(figures.importMs, cpuMs() - importStart);
    }
    for (int i = 0; i < runs; ++i) {
        // Memory freed by the run before goes back first, so that it is
        // counted again when this run takes it.
        malloc_trim(0);
        resetPeakMemory();
        const qint64 baseKb = statusKb("VmRSS");
        if (!exportOnce(workbook, history, folder, figures))
            return false;
        figures.peakMiB = qMax(figures.peakMiB, (statusKb("VmHWM") - baseKb) / 1024.0);
    }
    QFile::remove(workbook);
    return figures.sheetBytes > 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A private settings store and temporary folder: the benchmark never
    // touches the user's.
    QTemporaryDir scratch;
    const QByteArray root = QFile::encodeName(scratch.path());
    QDir(scratch.path()).mkpath(QStringLiteral("config"));
    QDir(scratch.path()).mkpath(QStringLiteral("tmp"));
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("TMPDIR", root + "/tmp");
    QCoreApplication app(argc, argv);
    SilentSink sink;
    setMessageSink(&sink);
    currentProduct = getProductInfo();

    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {1000, 10000, 100000};

    std::printf("%9s %9s %9s %7s %10s %10s %9s %9s\n", "records", "floor ms", "export ms", "ratio", "import ms",
                "us/record", "peak MiB", "x sheet");
    QList<QPair<int, Figures>> all;
    for (int records : sizes) {
        Figures figures;
        if (records <= 0 || !measure(records, scratch.path(), figures) || sink.shown != 0) {
            std::fprintf(stderr, "the export of %d records failed\n", records);
            return 1;
        }
        const double sheetMiB = figures.sheetBytes / 1048576.0;
        std::printf("%9d %9.1f %9.1f %7.2f %10.1f %10.2f %9.1f %9.2f\n", records, figures.floorMs, figures.exportMs,
                    figures.exportMs / figures.floorMs, figures.importMs, figures.exportMs * 1000.0 / records,
                    figures.peakMiB, figures.peakMiB / sheetMiB);
        std::fflush(stdout);
        all.append({records, figures});
    }
    const auto &[lastRecords, last] = all.last();
    std::printf("\nchecks written %d, skipped as sent before %d, cleared %d (of %d records)\n",
                last.result.exportedCount, last.result.priorExportCount, last.result.clearedCount, lastRecords);
    std::printf("whole export at %d records: %.2f x the floor (target at most 4)\n", lastRecords,
                last.exportMs / last.floorMs);
    if (all.size() > 1) {
        const auto &[firstRecords, first] = all.first();
        std::printf("time per record at %d / at %d records: %.2f (linear: about 1)\n", lastRecords, firstRecords,
                    (last.exportMs / lastRecords) / (first.exportMs / firstRecords));
    }
    return 0;
}
