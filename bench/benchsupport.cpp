/*
 * Builds the benchmark's workbooks and measures the floors and figures the benchmarks compare
 * against. Each workbook maker assembles fixture rows with rowByTitles and qboReportRows, then
 * writes them with writeXlsxWorkbook inside a forked child, and the child's exit status becomes
 * the result. inflateSheet and tokeniseWorkbook open the archive with libzip and read entries in
 * 64 KiB chunks; tokeniseWorkbook also feeds every chunk to expat, whose counting handlers share
 * one TokenCounts across both entries. The clock helpers and the /proc helpers read figures of the
 * calling process only.
 */
#include "benchsupport.h"

#include "workbookfixtures.h"

#include <QFile>

#include <sys/wait.h>
#include <unistd.h>
#include <expat.h>
#include <zip.h>

#include <ctime>
#include <functional>
#include <vector>

namespace {

// Runs make in a child process: true when it returned true.
bool inChildProcess(const std::function<bool()> &make)
{
    // The child leaves through _exit, so it skips atexit handlers and stdio flushing and cannot
    // disturb state the parent still owns.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(make() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal, or one that exits non-zero, gives false, just as a failed fork
    // does.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

QString benchPayeeName(int payee)
{
    static const QStringList names = {"Acme Paper Co.", "Northwind Freight", "City Water",      "Jane Roe",
                                      "Fabrikam Tools", "Contoso Leasing",   "Blue Yonder Air", "Litware Inc."};
    // The first eight payees have fixed names and any later one is numbered, e.g. 3 gives "Jane
    // Roe" and 9 gives "Payee 9".
    return payee < names.size() ? names.at(payee) : QStringLiteral("Payee %1").arg(payee);
}

bool makeVendorListWorkbook(const QString &path, int vendors)
{
    return inChildProcess([&] {
        const QStringList titles
            = {"Vendor", "Company name", "Bill Street", "Bill City", "Bill State", "Bill ZIP", "Bill Country", "Phone"};
        QList<FixtureRow> body;
        // Counts down, so row order is payee vendors-1 first and payee 0 last; the phone suffix
        // wraps at 10000, e.g. 12345 gives 555-2345.
        for (int i = vendors - 1; i >= 0; --i) {
            body.append(rowByTitles(titles,
                                    {{"Vendor", textCell(benchPayeeName(i))},
                                     {"Company name", textCell(benchPayeeName(i) + QStringLiteral(" LLC"))},
                                     {"Bill Street", textCell(QStringLiteral("%1 Main St").arg(i + 1))},
                                     {"Bill City", textCell("Springfield")},
                                     {"Bill State", textCell("IL")},
                                     {"Bill ZIP", textCell("62701")},
                                     {"Bill Country", textCell("United States")},
                                     {"Phone", textCell(QStringLiteral("(217) 555-%1").arg(i % 10000))}}));
        }
        const QString name = QStringLiteral("Vendor Contact List");
        return writeXlsxWorkbook(path, {{name, qboReportRows(name, titles, body)}});
    });
}

bool makeReportWorkbook(const QString &path, const ReportWorkbookShape &shape)
{
    // The same fork-and-wait pattern as inChildProcess, written out inline.
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        QStringList titles = qboTransactionTitles();
        if (shape.printNameColumn)
            titles.insert(titles.indexOf(QStringLiteral("Name")) + 1, QStringLiteral("Custom Print Name As"));
        const QString money = QStringLiteral("#,##0.00;-#,##0.00");
        QList<FixtureRow> body;
        const int perAccount = 20000;
        double balance = 1000000;
        for (int i = 0; i < shape.records; ++i) {
            // An account header row opens every 20000 records: record 0 opens "Checking 1" and
            // record 20000 opens "Checking 2".
            if (i % perAccount == 0)
                body.append({textCell(QStringLiteral("Checking %1").arg(i / perAccount + 1))});
            // Always negative before scaling, from -1 to -5000.99: i = 0 gives -1, and i = 1 gives
            // -(7919 / 100) - 1 = -80.19.
            const double amount = (-((i * 7919) % 500000) / 100.0 - 1) * shape.amountScale;
            balance += amount;
            // qMax keeps the modulo off zero when payees is zero or negative.
            const int payee = i % qMax(1, shape.payees);
            const QString name = benchPayeeName(payee);
            QHash<QString, FixtureCell> cells{
                {"Date", dateCell(QDate(2024, 1, 1).addDays(shape.sameDate ? 0 : i % 365), "mm/dd/yyyy")},
                {"Transaction Type", textCell(i % 10 == 0 ? "Bill Payment (Check)" : "Check")},
                {"Num", textCell(QString::number(10000 + i))},
                {"Name", textCell(name)},
                {"Memo/Description", textCell(QStringLiteral("Invoice %1").arg(i % 5000))},
                {"Split", textCell("Office Expenses")},
                {"Clr", i % 3 == 0 ? textCell("R") : FixtureCell()},
                {"Amount", numberCell(amount, money)},
                {"Balance", numberCell(balance, money)}};
            // Only payees whose number is a multiple of 3 get a print name, written as the
            // upper-cased payee name.
            if (shape.printNameColumn && payee % 3 == 0)
                cells.insert(QStringLiteral("Custom Print Name As"), textCell(name.toUpper()));
            body.append(rowByTitles(titles, cells));
            // A total row closes each full account and also the last, partial one, e.g. 25000
            // records give totals after records 19999 and 24999.
            if (i % perAccount == perAccount - 1 || i == shape.records - 1) {
                FixtureRow total = rowByTitles(titles, {{"Amount", numberCell(balance, money)}});
                // The Amount cell carries the running balance; the first column is overwritten
                // with the total's label.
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

// Reads only the first worksheet. A missing entry gives 0, and a read error ends the loop as the
// end of data does.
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

namespace {

// Shared by both entries of one workbook, so its counts add up across the sheet and the shared
// texts.
struct TokenCounts {
    qint64 elements = 0;
    qint64 textBytes = 0;
};

void XMLCALL countStart(void *data, const XML_Char *, const XML_Char **)
{
    ++static_cast<TokenCounts *>(data)->elements;
}

void XMLCALL countEnd(void *, const XML_Char *) {}

// expat may split one text into several calls, so this is a running length and not a count of
// texts.
void XMLCALL countText(void *data, const XML_Char *, int length)
{
    static_cast<TokenCounts *>(data)->textBytes += length;
}

// Inflates one entry through expat; the bytes read, -1 on a failure.
qint64 tokeniseEntry(zip_t *archive, const char *name, TokenCounts &counts)
{
    zip_file_t *file = zip_fopen(archive, name, 0);
    if (!file)
        return -1;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &counts);
    XML_SetElementHandler(parser, countStart, countEnd);
    XML_SetCharacterDataHandler(parser, countText);
    qint64 total = 0;
    bool ok = true;
    std::vector<char> buffer(1 << 16);
    zip_int64_t got;
    // Stops at the first chunk expat rejects; the final call below runs only if every chunk
    // parsed.
    while (ok && (got = zip_fread(file, buffer.data(), buffer.size())) > 0) {
        total += got;
        ok = XML_Parse(parser, buffer.data(), int(got), XML_FALSE) == XML_STATUS_OK;
    }
    // The final call lets expat report a document that ends early, such as an unclosed element.
    ok = ok && XML_Parse(parser, nullptr, 0, XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    zip_fclose(file);
    return ok ? total : -1;
}

} // namespace

qint64 tokeniseWorkbook(const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return 0;
    TokenCounts counts;
    const qint64 sheet = tokeniseEntry(archive, "xl/worksheets/sheet1.xml", counts);
    // A workbook written with inline texts has no shared texts.
    const qint64 texts = zip_name_locate(archive, "xl/sharedStrings.xml", 0) >= 0
        ? tokeniseEntry(archive, "xl/sharedStrings.xml", counts)
        : 0;
    zip_discard(archive);
    // Zero unless the sheet parsed with some bytes, the shared texts were absent or parsed, and at
    // least one element was seen; otherwise the sum, e.g. 1000 + 200 gives 1200.
    return sheet > 0 && texts >= 0 && counts.elements > 0 ? sheet + texts : 0;
}

double wallMs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // e.g. 2 s and 500000000 ns give 2500.0 ms.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double cpuMs()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // For "VmHWM", a line "VmHWM:   12345 kB" trims to "12345 kB", and its first word gives 12345.
    // The result is -1 when the file won't open or the field is absent.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void resetPeakMemory()
{
    // On Linux, writing 5 here resets VmHWM to the current resident size. A failed open is
    // silently ignored.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}
