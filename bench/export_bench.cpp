// Times the whole export of large transaction reports, as the button "Create
// PositivePay File" starts it: the report import, the check decisions against
// the account's history, the bank file, the stored books and the summary
// review file, with a stand-in window that saves its values as the real one
// does and a settings store that holds three accounts' histories. Four
// shapes of export:
//   "Regions Bank"                                   the plain detail writer
//   "Union Bank - No Payee - Fixed Width", one date  a single run of group records
//   "Harris Nesbitt - Issued Checks", large amounts  the trailer total overflows:
//                                                    the last checks are refused
//   "TowneBank - CSV"                                a writer that keeps review rows
// Beside them it times the check-print format ("Truist Bank - Integrated
// Payables Streamlined - Check Print"), which also reads the vendor contact
// list and looks every payee's address up in it, against "Regions Bank" over
// the same report: a large report with a short list and a short report with a
// long list.
// In the same run it times the tokenise pass of each workbook (libzip and
// expat over the sheet and its shared texts, handlers that only count), the
// import alone, the settings-file import and the start-up of the main window,
// and prints every figure beside its target. CPU time and wall time are both
// given, the minimum and the median of the runs; other work on the machine
// blurs the medians more than the minimums. The runs of what is compared
// take turns (floor, import, export; fresh and full store), so that a change
// of load falls on both sides of a ratio; each shape starts with one round
// of them all that is not counted.
//
//   bench_export [--runs N] [--shape S] [--check-print] [records ...]
//       default: 5 runs of 1000 10000 100000, every shape; --shape S (1 to 4)
//       times that shape's export alone (for a profiler), without the targets;
//       --check-print times the check-print format alone, with its targets
//
// Each report has as many prior history entries as records (a quarter of its
// checks were sent before and are skipped), a "Custom Print Name As" column
// and one payee per 50 records; a third of its checks have cleared.

#include "benchsupport.h"
#include "foundation/outputfile.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "foundation/settingsfile.h"
#include "foundation/settingskeys.h"
#include "intake/reportimport.h"
#include "intake/summaryreview.h"
#include "platform/messagesink.h"
#include "run/exportrun.h"
#include "ui/dialogservices.h"
#include "ui/exportwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

const QString kAccount = QStringLiteral("Operating");
const QStringList kOtherAccounts = {QStringLiteral("Savings"), QStringLiteral("Payroll")};
const QString kAccountNumber = QStringLiteral("123456789");
const QString kCheckPrintFormat = QStringLiteral("Truist Bank - Integrated Payables Streamlined - Check Print");

class SilentSink : public MessageSink {
public:
    MessageAnswer show(const MessageRequest &request) override
    {
        if (request.icon != MessageIcon::Information) {
            std::fprintf(stderr, "message: %s\n", qUtf8Printable(request.text));
            ++failures;
        }
        return request.defaultButton;
    }
    int failures = 0;
};

// The main window with the account selected, the report and bank file named
// and the bank's fields filled in, as a user leaves it before pressing the
// button. It saves its values as the real window does: the account list,
// the account and each of the account's values under its own key.
class BenchWindow : public ExportRunWindow {
public:
    QString format;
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
    void saveAccountList() override
    {
        saveSetting(Setting::savedAccts, QStringList(kOtherAccounts + QStringList{kAccount}).join(u'|'));
    }
    void saveUserSettings() override
    {
        saveSetting(Setting::myAccount, kAccount);
        const std::pair<const SettingKey &, PrefValue> values[] = {
            {Setting::reportFileName, reportFileName},
            {Setting::bankList, format},
            {Setting::remoteID, ""},
            {Setting::batchID, ""},
            {Setting::bankID, "071000013"},
            {Setting::accountID, kAccountNumber},
            {Setting::accountNumber, ""},
            {Setting::bankCode, Setting::bankCode.defaultValue()},
            {Setting::includeAlphaNumericChecks, 0},
            {Setting::skipPriorChecks, 1},
            {Setting::fileName, fileName},
            {Setting::createReviewFile, 1},
        };
        for (const auto &[setting, value] : values)
            saveSetting(setting, kAccount, value);
    }
    QString bankFormatName() const override { return format; }
    QString fieldText(RunField field) const override
    {
        switch (field) {
        case RunField::ReportFileName:
            return reportFileName;
        case RunField::FileName:
            return fileName;
        case RunField::AccountID:
            return kAccountNumber;
        case RunField::BankID:
            return QStringLiteral("071000013");
        default:
            return QString();
        }
    }
    void setFieldText(RunField, const QString &) override {}
    bool fieldShown(RunField field) const override { return field == RunField::AccountID || field == RunField::BankID; }
    QString fieldCaption(RunField) const override { return QString(); }
    bool bankCodeEntrySelected() const override { return false; }
    bool skipPriorChecks() const override { return true; }
    bool createReviewFile() const override { return true; }
    bool contactReportsShown() const override { return format == kCheckPrintFormat; }
    void setFileControlNumbers(const QString &, const QString &) override {}
    void setCreateEnabled(bool) override {}
    void setBusy(bool) override {}
    void showSuccessMessage(const QString &) override { ++summaries; }
    int summaries = 0;
};

// An account's stored history: records entries, newest first, for check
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

// The settings store as the last export left it: three accounts, each with
// a history of records entries (none for 0).
bool storeAccounts(int records)
{
    QFile::remove(settingsFilePath(currentProduct.settingsAppName));
    const QString history = records > 0 ? priorHistory(records) : QString();
    QList<SettingPair> pairs{{Setting::myAccount.key(), kAccount}};
    for (const QString &account : kOtherAccounts + QStringList{kAccount}) {
        pairs.append({Setting::exportedTransactions.key(account), history});
        pairs.append({Setting::batchNum.key(account), QStringLiteral("6")});
        pairs.append({Setting::bankList.key(account), QStringLiteral("Regions Bank")});
        pairs.append({Setting::accountID.key(account), kAccountNumber});
    }
    return savePrefs(pairs);
}

// Minimum and median of repeated measurements.
struct Spread {
    QList<double> values;
    void add(double value) { values.append(value); }
    double min() const { return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double median() const
    {
        if (values.isEmpty())
            return 0;
        QList<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted.at(sorted.size() / 2);
    }
};

struct Timing {
    Spread cpu;
    Spread wall;
    double peakMiB = 0;
};

// Times work runs times; work returns false on a failure. With trackMemory,
// each run's peak memory above the resident size at its start is kept.
bool timeRuns(int runs, Timing &timing, const std::function<bool()> &prepare, const std::function<bool()> &work,
              bool trackMemory = false)
{
    for (int i = 0; i < runs; ++i) {
        if (prepare && !prepare())
            return false;
        qint64 baseKb = 0;
        if (trackMemory) {
            // Memory freed by the run before goes back first, so that it is
            // counted again when this run takes it.
            malloc_trim(0);
            resetPeakMemory();
            baseKb = statusKb("VmRSS");
        }
        const double cpu = cpuMs();
        const double wall = wallMs();
        if (!work())
            return false;
        timing.cpu.add(cpuMs() - cpu);
        timing.wall.add(wallMs() - wall);
        if (trackMemory)
            timing.peakMiB = qMax(timing.peakMiB, (statusKb("VmHWM") - baseKb) / 1024.0);
    }
    return true;
}

struct ExportShape {
    const char *label;
    QString format;
    bool sameDate;
    bool largeAmounts;
};

const ExportShape kShapes[] = {
    {"Regions Bank", QStringLiteral("Regions Bank"), false, false},
    {"Union Bank, one date", QStringLiteral("Union Bank - No Payee - Fixed Width"), true, false},
    {"trailer overflow", QStringLiteral("Harris Nesbitt - Issued Checks"), false, true},
    {"review rows", QStringLiteral("TowneBank - CSV"), false, false},
};

struct ShapeFigures {
    Timing tokenise;
    Timing exportRun;
    qint64 xmlBytes = 0;
    ExportResult result;
};

struct SizeFigures {
    int records = 0;
    Timing import;
    QList<ShapeFigures> shapes;
};

// One whole export of workbook in shape; false when a step failed.
bool exportOnce(const ExportShape &shape, const QString &workbook, const QString &folder, ExportResult &counts)
{
    const QString bankFile = folder + QStringLiteral("/bank.txt");
    BenchWindow window;
    window.format = shape.format;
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
    if (!createPositivePayFile(window, writers) || !result || window.summaries != 1 || !QFile::exists(bankFile))
        return false;
    counts = *result;
    return true;
}

// 0: every shape; else the one shape to time (1 for the first).
int g_onlyShape = 0;

bool measureSize(int records, int runs, const QString &folder, SizeFigures &size)
{
    size.records = records;
    for (const ExportShape &shape : kShapes) {
        if (g_onlyShape > 0 && &shape != &kShapes[g_onlyShape - 1])
            continue;
        ShapeFigures figures;
        ReportWorkbookShape workbookShape{records, qMax(8, records / 50), true};
        workbookShape.sameDate = shape.sameDate;
        // About 2.5 times what a total of 10 digits of cents holds, at any size.
        workbookShape.amountScale = shape.largeAmounts ? 200000.0 / records : 1;
        const QString workbook = folder + QStringLiteral("/report.xlsx");
        if (!makeReportWorkbook(workbook, workbookShape))
            return false;
        // One run of each in turn, so that a change in the machine's load
        // falls on the floor and on the export alike. A first round of each
        // is not counted: the process's first touch of memory, of the
        // workbook's file and of lazily set up state falls on whatever runs
        // first (the first shape's passes) and on none of the others.
        ReportTable table;
        for (int run = -1; run < runs; ++run) {
            Timing warmUp;
            if (!timeRuns(1, run < 0 ? warmUp : figures.tokenise, nullptr,
                          [&] { return (figures.xmlBytes = tokeniseWorkbook(workbook)) > 0; }))
                return false;
            if (&shape == &kShapes[0] && g_onlyShape == 0
                && !timeRuns(
                    1, run < 0 ? warmUp : size.import,
                    [&] {
                        table = ReportTable();
                        return true;
                    },
                    [&] { return importQboReport(workbook, table, ReportKind::TransactionDetail); }, true))
                return false;
            table = ReportTable();
            if (!timeRuns(
                    1, run < 0 ? warmUp : figures.exportRun, [&] { return storeAccounts(records); },
                    [&] { return exportOnce(shape, workbook, folder, figures.result); }, true))
                return false;
        }
        QFile::remove(workbook);
        size.shapes.append(figures);
    }
    return true;
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// ---- The check-print format ----

struct CheckPrintFigures {
    int records = 0;
    int vendors = 0;
    Timing regions;
    Timing checkPrint;
    // "Regions Bank" over a report of as many rows as the report and the
    // vendor list hold together (the rows the check print reads).
    Timing regionsAllRows;
    ExportResult result;
};

// The account as the check-print format needs it besides the store of
// storeAccounts: the company's address and the vendor list.
bool storeCheckPrintAccount(int records, const QString &vendorList)
{
    if (!storeAccounts(records))
        return false;
    const std::pair<const SettingKey &, QString> values[] = {
        {Setting::payer1, QStringLiteral("Bench Company Inc")}, {Setting::payerStreet1, QStringLiteral("1 Main St")},
        {Setting::payerCity, QStringLiteral("Austin")},         {Setting::payerState, QStringLiteral("TX")},
        {Setting::payerZIP, QStringLiteral("78701")},           {Setting::payerCountry, QStringLiteral("US")},
        {Setting::vendorContactReportFileName, vendorList},
    };
    for (const auto &[setting, value] : values)
        saveSetting(setting, kAccount, value);
    return true;
}

// The check-print export of a report of records checks paying as many
// payees as there are vendors (at most one per check), with a vendor list
// of vendors, and "Regions Bank" over the same report, in turns.
bool measureCheckPrint(int records, int vendors, int runs, const QString &folder, CheckPrintFigures &figures)
{
    figures.records = records;
    figures.vendors = vendors;
    const QString workbook = folder + QStringLiteral("/report.xlsx");
    const QString vendorList = folder + QStringLiteral("/vendors.xlsx");
    if (!makeReportWorkbook(workbook, ReportWorkbookShape{records, qMin(records, vendors), true})
        || !makeVendorListWorkbook(vendorList, vendors))
        return false;
    const QString allRows = folder + QStringLiteral("/all rows.xlsx");
    if (!makeReportWorkbook(allRows, ReportWorkbookShape{records + vendors, qMax(8, (records + vendors) / 50), true}))
        return false;
    const ExportShape regions = kShapes[0];
    const ExportShape checkPrint{"check print", kCheckPrintFormat, false, false};
    for (int run = -1; run < runs; ++run) {
        Timing warmUp;
        ExportResult regionsResult;
        if (!timeRuns(
                1, run < 0 ? warmUp : figures.regionsAllRows, [&] { return storeAccounts(records + vendors); },
                [&] { return exportOnce(regions, allRows, folder, regionsResult); }, true)
            || !timeRuns(
                1, run < 0 ? warmUp : figures.regions, [&] { return storeAccounts(records); },
                [&] { return exportOnce(regions, workbook, folder, regionsResult); }, true)
            || !timeRuns(
                1, run < 0 ? warmUp : figures.checkPrint, [&] { return storeCheckPrintAccount(records, vendorList); },
                [&] { return exportOnce(checkPrint, workbook, folder, figures.result); }, true))
            return false;
    }
    QFile::remove(workbook);
    QFile::remove(vendorList);
    QFile::remove(allRows);
    return true;
}

// Prints the check-print figures and their targets.
void printCheckPrint(const QList<CheckPrintFigures> &all)
{
    std::printf("\ncheck print against Regions Bank over the same report %*s cpu min  cpu med  wall min wall med\n", 3,
                "");
    for (const CheckPrintFigures &f : all) {
        std::printf("  %d records, %d vendors\n", f.records, f.vendors);
        const auto line = [](const char *label, const Timing &t) {
            std::printf("  %-54s %8.1f %8.1f  %8.1f %8.1f\n", label, t.cpu.min(), t.cpu.median(), t.wall.min(),
                        t.wall.median());
        };
        line("Regions Bank, whole export", f.regions);
        line("check print, whole export (vendor list read)", f.checkPrint);
        const QByteArray all = QStringLiteral("Regions Bank, a report of %1 rows").arg(f.records + f.vendors).toUtf8();
        line(all.constData(), f.regionsAllRows);
        const ExportResult &r = f.result;
        std::printf("  %-54s written %d, sent before %d, cleared %d, no address %d\n", "", r.exportedCount,
                    r.priorExportCount, r.clearedCount,
                    r.noStreetCount + r.noCityCount + r.noStateCount + r.noZipCount + r.invalidZipCount
                        + r.noCountryCount + r.disallowedCountryCount + r.noPayeeCount);
    }
    std::printf("\ntargets of the check print (min / median)\n");
    for (const CheckPrintFigures &f : all) {
        const double minRatio = f.checkPrint.cpu.min() / f.regions.cpu.min();
        const double medRatio = f.checkPrint.cpu.median() / f.regions.cpu.median();
        const QByteArray label
            = QStringLiteral("check print, %1 records, %2 vendors").arg(f.records).arg(f.vendors).toUtf8();
        std::printf("  %-42s at most 2 x Regions Bank, same report:     %6.2f / %6.2f  %s\n", label.constData(),
                    minRatio, medRatio, verdict(minRatio <= 2));
        const double allMin = f.checkPrint.cpu.min() / f.regionsAllRows.cpu.min();
        const double allMed = f.checkPrint.cpu.median() / f.regionsAllRows.cpu.median();
        std::printf("  %-42s at most 2 x Regions Bank, as many rows: %6.2f / %6.2f  %s\n", label.constData(), allMin,
                    allMed, verdict(allMin <= 2));
    }
}

// ---- The settings store ----

struct StoreFigures {
    Timing importEmpty;
    Timing importFull;
    Timing startFresh;
    Timing startFull;
    Spread startFreshProcess;
    Spread startFullProcess;
    Timing booksFresh;
    Timing booksFull;
};

// The books an export stores with the window's values in one commit: the
// account's history with this run's new entries (three quarters of the
// report's checks) in front of the stored one, the next batch number and the
// count of exports.
bool commitTheBooks(int records, const QString &storedHistory)
{
    QString added;
    for (int i = 0; i < records * 3 / 4; ++i)
        added += QStringLiteral("%1|007|01/05/2024|Payee %2,").arg(20000 + i).arg(i % 97);
    return savePrefs({{Setting::savedAccts.key(), QStringList(kOtherAccounts + QStringList{kAccount}).join(u'|')},
                      {Setting::fileName.key(kAccount), QStringLiteral("/tmp/bank.txt")},
                      {Setting::exportedTransactions.key(kAccount), added + storedHistory},
                      {Setting::batchNum.key(kAccount), QStringLiteral("7")},
                      {Setting::exportCount.key(), QStringLiteral("1")}});
}

// A settings file of the store with three accounts' histories of records
// entries each.
bool writeSettingsFile(const QString &path, int records)
{
    if (!storeAccounts(records))
        return false;
    exportSettings(path);
    return QFile::exists(path);
}

// Starts this program with --startup: one start-up of the main window in a
// process of its own, against the store as it stands.
bool timeStartUp(const QString &program, Timing &window, Spread &process)
{
    QProcess child;
    child.start(program, {QStringLiteral("--startup")});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() != 3)
        return false;
    window.cpu.add(parts.at(0).toDouble());
    window.wall.add(parts.at(1).toDouble());
    process.add(parts.at(2).toDouble());
    return true;
}

bool measureStore(int records, int runs, const QString &folder, const QString &program, StoreFigures &store)
{
    const QString emptyFile = folder + QStringLiteral("/empty.DAT");
    const QString fullFile = folder + QStringLiteral("/full.DAT");
    if (!writeSettingsFile(emptyFile, 0) || !writeSettingsFile(fullFile, records))
        return false;
    const auto freshStore = [] { return QFile::remove(settingsFilePath(currentProduct.settingsAppName)) || true; };
    for (int i = 0; i < runs; ++i) {
        if (!timeRuns(1, store.importEmpty, freshStore,
                      [&] { return importSettings(emptyFile) == QLatin1String("OK"); })
            || !timeRuns(1, store.importFull, freshStore,
                         [&] { return importSettings(fullFile) == QLatin1String("OK"); }))
            return false;
    }
    const QString stored = priorHistory(records);
    for (int i = 0; i < runs; ++i) {
        if (!timeRuns(1, store.booksFresh, freshStore, [&] { return commitTheBooks(records, QString()); })
            || !timeRuns(
                1, store.booksFull, [&] { return storeAccounts(records); },
                [&] { return commitTheBooks(records, stored); }))
            return false;
    }
    for (int i = 0; i < runs; ++i) {
        freshStore();
        if (!timeStartUp(program, store.startFresh, store.startFreshProcess) || !storeAccounts(records)
            || !timeStartUp(program, store.startFull, store.startFullProcess))
            return false;
    }
    return true;
}

// One start-up of the main window: prints the window's CPU and wall time
// and the process's CPU time, in milliseconds.
int startUpOnce(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SilentSink sink;
    setMessageSink(&sink);
    NullDialogServices services;
    const double cpu = cpuMs();
    const double wall = wallMs();
    {
        ExportWindow window(&services);
        window.Form_Load();
    }
    const double windowCpu = cpuMs() - cpu;
    const double windowWall = wallMs() - wall;
    std::printf("%.2f %.2f %.2f\n", windowCpu, windowWall, cpuMs());
    return sink.failures == 0 ? 0 : 1;
}

// ---- The report ----

void printTiming(const char *label, const Timing &t, double floorMs, double xmlMiB)
{
    std::printf("  %-28s %8.1f %8.1f  %8.1f %8.1f  %6.2f %6.2f  %5.2f", label, t.cpu.min(), t.cpu.median(),
                t.wall.min(), t.wall.median(), t.cpu.min() / floorMs, t.cpu.median() / floorMs,
                t.wall.median() / t.cpu.median());
    if (t.peakMiB > 0)
        std::printf("  %7.1f %5.2f", t.peakMiB, t.peakMiB / xmlMiB);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--startup") == 0)
        return startUpOnce(argc, argv);

    // A private settings store, cache and temporary folder: the benchmark never
    // touches the user's. The start-up runs inherit them.
    QTemporaryDir scratch;
    const QByteArray root = QFile::encodeName(scratch.path());
    QDir(scratch.path()).mkpath(QStringLiteral("config"));
    QDir(scratch.path()).mkpath(QStringLiteral("tmp"));
    QDir(scratch.path()).mkpath(QStringLiteral("home"));
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("TMPDIR", root + "/tmp");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("HOME", root + "/home");
    QCoreApplication app(argc, argv);
    SilentSink sink;
    setMessageSink(&sink);
    currentProduct = getProductInfo();

    int runs = 5;
    QList<int> sizes;
    bool checkPrintOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = qMax(1, QString::fromLocal8Bit(argv[++i]).toInt());
        else if (std::strcmp(argv[i], "--check-print") == 0)
            checkPrintOnly = true;
        else if (std::strcmp(argv[i], "--shape") == 0 && i + 1 < argc)
            g_onlyShape = qBound(1, QString::fromLocal8Bit(argv[++i]).toInt(), int(std::size(kShapes)));
        else
            sizes.append(QString::fromLocal8Bit(argv[i]).toInt());
    }
    if (sizes.isEmpty())
        sizes = {1000, 10000, 100000};

    std::printf("min / median of %d runs; times in ms; \"x tok\": CPU time over the tokenise pass of the same "
                "workbook;\n\"wall/cpu\": median wall over median CPU; peak: resident memory above the start, "
                "and over the XML read\n",
                runs);
    QList<CheckPrintFigures> checkPrint;
    if (g_onlyShape == 0) {
        for (const auto &[records, vendors] : {std::pair{100000, 2000}, std::pair{2000, 100000}}) {
            CheckPrintFigures figures;
            if (!measureCheckPrint(records, vendors, runs, scratch.path(), figures) || sink.failures != 0) {
                std::fprintf(stderr, "the check-print export of %d records and %d vendors failed\n", records, vendors);
                return 1;
            }
            checkPrint.append(figures);
        }
        if (checkPrintOnly) {
            printCheckPrint(checkPrint);
            return 0;
        }
    }
    QList<SizeFigures> all;
    for (int records : sizes) {
        SizeFigures size;
        if (records <= 0 || !measureSize(records, runs, scratch.path(), size) || sink.failures != 0) {
            std::fprintf(stderr, "the export of %d records failed\n", records);
            return 1;
        }
        std::printf("\n%d records%*s  cpu min  cpu med  wall min wall med  x tok  x tok  wall/  peak MiB x XML\n",
                    records, 19 - int(QString::number(records).size()), "");
        std::printf("  %-28s %8s %8s  %8s %8s  %6s %6s  %5s\n", "", "", "", "", "", "(min)", "(med)", "cpu");
        for (qsizetype i = 0; i < size.shapes.size(); ++i) {
            const ShapeFigures &shape = size.shapes.at(i);
            const double floorMs = shape.tokenise.cpu.min();
            const double xmlMiB = shape.xmlBytes / 1048576.0;
            std::printf("  %s (%.1f MiB of XML)\n", kShapes[g_onlyShape > 0 ? g_onlyShape - 1 : i].label, xmlMiB);
            printTiming("tokenise pass", shape.tokenise, floorMs, xmlMiB);
            if (i == 0 && g_onlyShape == 0)
                printTiming("import alone", size.import, floorMs, xmlMiB);
            printTiming("whole export", shape.exportRun, floorMs, xmlMiB);
            const ExportResult &r = shape.result;
            std::printf("  %-28s written %d, sent before %d, cleared %d, refused %d\n", "", r.exportedCount,
                        r.priorExportCount, r.clearedCount, r.otherReasonCount);
        }
        std::fflush(stdout);
        all.append(size);
    }

    if (g_onlyShape > 0)
        return 0;
    const SizeFigures &last = all.last();
    StoreFigures store;
    if (!measureStore(last.records, runs, scratch.path(), QCoreApplication::applicationFilePath(), store)
        || sink.failures != 0) {
        std::fprintf(stderr, "the settings store figures failed\n");
        return 1;
    }
    std::printf("\nsettings store with three accounts' histories of %d entries each\n", last.records);
    std::printf("  %-40s %8s %8s  %8s %8s\n", "", "cpu min", "cpu med", "wall min", "wall med");
    const auto storeLine = [](const char *label, const Timing &t) {
        std::printf("  %-40s %8.1f %8.1f  %8.1f %8.1f\n", label, t.cpu.min(), t.cpu.median(), t.wall.min(),
                    t.wall.median());
    };
    storeLine("settings-file import, no history", store.importEmpty);
    storeLine("settings-file import, the histories", store.importFull);
    storeLine("books commit of an export, fresh store", store.booksFresh);
    storeLine("books commit of an export, histories", store.booksFull);
    storeLine("start-up (window and Form_Load), fresh", store.startFresh);
    storeLine("start-up (window and Form_Load), histories", store.startFull);
    std::printf("  %-40s %8.1f %8.1f\n", "whole start-up process, fresh", store.startFreshProcess.min(),
                store.startFreshProcess.median());
    std::printf("  %-40s %8.1f %8.1f\n", "whole start-up process, histories", store.startFullProcess.min(),
                store.startFullProcess.median());

    std::printf("\ntargets at %d records (min / median)\n", last.records);
    for (qsizetype i = 0; i < last.shapes.size(); ++i) {
        const ShapeFigures &s = last.shapes.at(i);
        const double minRatio = s.exportRun.cpu.min() / s.tokenise.cpu.min();
        const double medRatio = s.exportRun.cpu.median() / s.tokenise.cpu.median();
        std::printf("  %-22s whole export at most 4 x tokenise: %5.2f / %5.2f  %s\n", kShapes[i].label, minRatio,
                    medRatio, verdict(minRatio <= 4));
        const double wallRatio = s.exportRun.wall.median() / s.exportRun.cpu.median();
        std::printf("  %-22s wall within 1.3 x CPU:             %5.2f          %s\n", kShapes[i].label, wallRatio,
                    verdict(wallRatio <= 1.3));
        const double peak = s.exportRun.peakMiB / (s.xmlBytes / 1048576.0);
        std::printf("  %-22s peak memory at most 2 x XML:       %5.2f          %s\n", kShapes[i].label, peak,
                    verdict(peak <= 2));
    }
    const ShapeFigures &regions = last.shapes.first();
    const double importMin = last.import.cpu.min() / regions.tokenise.cpu.min();
    const double importMed = last.import.cpu.median() / regions.tokenise.cpu.median();
    std::printf("  %-22s at most 1.5 x tokenise:            %5.2f / %5.2f  %s\n", "import alone", importMin, importMed,
                verdict(importMin <= 1.5));
    const double importPeak = last.import.peakMiB / (regions.xmlBytes / 1048576.0);
    std::printf("  %-22s peak memory at most 2 x XML:       %5.2f          %s\n", "import alone", importPeak,
                verdict(importPeak <= 2));
    const double unionRatio = last.shapes.at(1).exportRun.cpu.min() / regions.exportRun.cpu.min();
    std::printf("  %-22s at most 2 x Regions Bank:          %5.2f          %s\n", "Union Bank, one date", unionRatio,
                verdict(unionRatio <= 2));
    for (qsizetype s = 1; s < all.size(); ++s) {
        const SizeFigures &small = all.at(s - 1);
        const SizeFigures &large = all.at(s);
        const double rowsRatio = double(large.records) / small.records;
        for (qsizetype i = 0; i < large.shapes.size(); ++i) {
            const double timeRatio = large.shapes.at(i).exportRun.cpu.min() / small.shapes.at(i).exportRun.cpu.min();
            std::printf("  %-22s %6d -> %6d records (x%.0f), time x%6.2f (at most x%.1f)  %s\n", kShapes[i].label,
                        small.records, large.records, rowsRatio, timeRatio, rowsRatio * 1.1,
                        verdict(timeRatio <= rowsRatio * 1.1));
        }
    }
    const double importRatioMin = store.importFull.cpu.min() / store.importEmpty.cpu.min();
    const double importRatioWall = store.importFull.wall.median() / store.importEmpty.wall.median();
    std::printf("  %-22s at most 5 x an empty one:          %5.2f (wall median %5.2f)  %s\n", "settings-file import",
                importRatioMin, importRatioWall, verdict(importRatioMin <= 5 && importRatioWall <= 5));
    const double startRatio = store.startFull.cpu.min() / store.startFresh.cpu.min();
    const double startRatioWall = store.startFull.wall.median() / store.startFresh.wall.median();
    std::printf("  %-22s at most 1.5 x a fresh start:       %5.2f (wall median %5.2f)  %s\n", "start-up", startRatio,
                startRatioWall, verdict(startRatio <= 1.5 && startRatioWall <= 1.5));
    const double booksRatio = store.booksFull.cpu.min() / store.booksFresh.cpu.min();
    const double booksRatioWall = store.booksFull.wall.median() / store.booksFresh.wall.median();
    std::printf("  %-22s at most 2 x a fresh store's:       %5.2f (wall median %5.2f)  %s\n", "books commit",
                booksRatio, booksRatioWall, verdict(booksRatio <= 2 && booksRatioWall <= 2));
    printCheckPrint(checkPrint);
    return 0;
}
