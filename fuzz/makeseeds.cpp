// Writes the fuzz targets' seed corpora: small real workbooks (written by
// libxlsxwriter and by hand), the worksheet parts inside them, delimited
// files and settings keys. The seeds are kept in tests/fuzz/seeds; after a
// change here, write them anew from the fuzz build folder:
//
//   build-fuzz/fuzz/fuzz_make_seeds tests/fuzz/seeds   (FOLDER/<target>/<seed>)

#include "workbookfixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cstdio>
#include <functional>

namespace {

QString g_root;

bool writeSeed(const QString &target, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(g_root + QLatin1Char('/') + target);
    QFile file(g_root + QLatin1Char('/') + target + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every worksheet part of an archive, as seeds of the sheet target.
bool extractSheets(const QString &path, const QString &seedName)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return false;
    bool ok = true;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
        if (!name.startsWith(QLatin1String("xl/worksheets/sheet")))
            continue;
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        QByteArray content;
        char buffer[4096];
        zip_int64_t got;
        while (file && (got = zip_fread(file, buffer, sizeof buffer)) > 0)
            content.append(buffer, qsizetype(got));
        if (file)
            zip_fclose(file);
        ok = ok
            && writeSeed(QStringLiteral("sheetxml"), seedName + QLatin1Char('-') + QFileInfo(name).baseName(), content);
    }
    zip_discard(archive);
    return ok;
}

// A workbook seed of the archive target and its sheets as seeds of the
// sheet target; a deflated workbook of several parts is a seed of the parts
// target as well.
bool workbookSeed(const QString &name, const std::function<bool(const QString &)> &write, bool severalParts = false)
{
    const QString path = g_root + QStringLiteral("/scratch.xlsx");
    if (!write(path))
        return false;
    const QByteArray bytes = readAll(path);
    const bool ok = writeSeed(QStringLiteral("workbook"), name + QStringLiteral(".xlsx"), bytes)
        && extractSheets(path, name)
        && (!severalParts || writeSeed(QStringLiteral("workbookparts"), name + QStringLiteral(".xlsx"), bytes));
    QFile::remove(path);
    return ok;
}

QList<FixtureRow> transactionBody(int records)
{
    const QStringList titles = qboTransactionTitles();
    QList<FixtureRow> body{{textCell(QStringLiteral("Checking"))}};
    for (int i = 0; i < records; ++i) {
        body.append(rowByTitles(
            titles,
            {{"Date", dateCell(QDate(2024, 1, 2).addDays(i), QStringLiteral("mm/dd/yyyy"))},
             {"Transaction Type", textCell(i % 3 ? QStringLiteral("Check") : QStringLiteral("Deposit"))},
             {"Num", i % 4 ? textCell(QString::number(1001 + i)) : numberCell(1001 + i)},
             {"Name", textCell(i % 2 ? QStringLiteral("Acme, Inc.") : QStringLiteral("J\u00f6rg & Co <x>"))},
             {"Memo/Description", textCell(i == 2 ? QStringLiteral("VOID: 12.50") : QStringLiteral("Rent"))},
             {"Clr", i % 2 ? textCell(QStringLiteral("R")) : FixtureCell()},
             {"Amount", numberCell(i % 3 ? -125.5 * (i + 1) : 80.0, QStringLiteral("#,##0.00"))},
             {"Balance", numberCell(1000 - i, QStringLiteral("$#,##0.00"))}}));
    }
    FixtureRow total = rowByTitles(titles, {{"Amount", numberCell(-900, QStringLiteral("#,##0.00"))}});
    total[0] = textCell(QStringLiteral("Total for Checking"));
    body.append(total);
    return body;
}

bool writeWorkbookSeeds()
{
    const QString report = QStringLiteral("Transaction Detail by Account");
    const FixtureSheet transactions{report, qboReportRows(report, qboTransactionTitles(), transactionBody(6))};
    const QStringList vendorTitles
        = {QStringLiteral("Vendor"),     QStringLiteral("Bill Street"), QStringLiteral("Bill City"),
           QStringLiteral("Bill State"), QStringLiteral("Bill ZIP"),    QStringLiteral("Bill Country")};
    const FixtureSheet vendors{
        QStringLiteral("Vendor Contact List"),
        qboReportRows(QStringLiteral("Vendor Contact List"), vendorTitles,
                      {{textCell(QStringLiteral("Acme, Inc.")), textCell(QStringLiteral("1 Main St")),
                        textCell(QStringLiteral("Springfield")), textCell(QStringLiteral("IL")),
                        textCell(QStringLiteral("01234")), textCell(QStringLiteral("USA"))}})};
    const FixtureSheet kinds{
        QStringLiteral("Kinds"),
        {{textCell(QStringLiteral("Title")), numberCell(42), numberCell(-125.5, QStringLiteral("#,##0.00")),
          builtInFormatCell(99.99, 7), dateCell(QDate(2024, 1, 15)), builtInFormatCell(45306, 14),
          dateTimeCell(QDateTime(QDate(2024, 1, 15), QTime(13, 45, 30)), QStringLiteral("m/d/yyyy h:mm:ss AM/PM")),
          logicalCell(true), formulaTextCell(QStringLiteral("From formula")),
          richTextCell({QStringLiteral("Rich "), QStringLiteral("bold")}), blankCell(QStringLiteral("0.00")),
          numberCell(6.25, QStringLiteral("[$\u20ac-2] #,##0.00")), numberCell(-3, QStringLiteral("m/d/yyyy"))}}};

    const QByteArray handSheet
        = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><r><t>In</t></r>"
          "<r><rPr><b/></rPr><t xml:space=\"preserve\">line &amp; &#x41;&#66;</t></r><rPh sb=\"0\" eb=\"1\"><t>ph</t></rPh></is></c>"
          "<c r=\"C1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c><c r=\"D1\" t=\"str\"><f>A1</f><v>Line_x000D__x000A_two</v></c>"
          "<c r=\"E1\" t=\"b\"><v>1</v></c><c r=\"F1\" t=\"d\" s=\"1\"><v>2024-01-15T00:00:00</v></c></row>"
          "<row r=\"2\"><c r=\"A2\" s=\"1\"><v>59</v></c><c r=\"B2\" s=\"2\"><v>45306.5</v></c>"
          "<c r=\"C2\" s=\"3\"><v>12.345678</v></c><c r=\"D2\" s=\"4\"><v>1E-3</v></c><c r=\"E2\"><v></v></c></row>"
          "<row><c><v>7</v></c><c t=\"s\"><v>1</v></c></row>"
          "<row r=\"5\"><c r=\"K5\" s=\"1\"><f>TODAY()</f></c></row>";
    const QByteArray handStrings = "<si><t>Plain</t></si><si><r><t>Ri</t></r><r><rPr><b/></rPr><t>ch _x0041_</t></r>"
                                   "<rPh sb=\"0\" eb=\"2\"><t>\xe3\x83\xaa</t></rPh></si>";

    return workbookSeed(
               QStringLiteral("transactions"),
               [&](const QString &path) { return writeXlsxWorkbook(path, {transactions}); }, true)
        && workbookSeed(QStringLiteral("transactions-inline"),
                        [&](const QString &path) { return writeXlsxWorkbook(path, {transactions}, 0, true); })
        && workbookSeed(
               QStringLiteral("vendors-second-sheet"),
               [&](const QString &path) {
                   return writeXlsxWorkbook(path, {kinds, vendors}, 1);
               },
               true)
        && workbookSeed(
               QStringLiteral("kinds"), [&](const QString &path) { return writeXlsxWorkbook(path, {kinds}); }, true)
        && workbookSeed(
               QStringLiteral("three-sheets"),
               [&](const QString &path) {
                   return writeXlsxWorkbook(path, {vendors, transactions, kinds}, 1);
               },
               true)
        && workbookSeed(
               QStringLiteral("handmade"),
               [&](const QString &path) { return writeZipArchive(path, handMadeWorkbook(handSheet, handStrings)); })
        && workbookSeed(QStringLiteral("handmade-1904"),
                        [&](const QString &path) {
                            return writeZipArchive(path, handMadeWorkbook(handSheet, handStrings, true));
                        })
        && workbookSeed(
               QStringLiteral("doctype"),
               [&](const QString &path) {
                   // A sheet with a document type declaration, which the
                   // reader refuses before it reads an entity of it.
                   ArchiveEntries entries = handMadeWorkbook(handSheet, handStrings);
                   setEntry(entries, handMadeSheetPart(),
                            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                            "<!DOCTYPE worksheet [<!ENTITY payee \"Acme Supply\">]>"
                            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                            "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&payee;</t></is></c>"
                            "</row></sheetData></worksheet>");
                   return writeZipArchive(path, entries);
               },
               true);
}

bool writeTextSeeds()
{
    // Delimited files: the first byte picks the delimiter (0 tab, 1 comma, 2 "#").
    const bool delimited
        = writeSeed(QStringLiteral("delimited"), QStringLiteral("builds-list"),
                    QByteArray("\x00", 1)
                        + "Product\tBuild\tDate\r\nMORVESSA\t2.52\t1/5/2024\r\nOTHER\t1.07\t12/1/2023\r\n")
        && writeSeed(QStringLiteral("delimited"), QStringLiteral("joined-record"),
                     QByteArray("\x01", 1) + "a, b ,c\r\nd,e\nstill e\r\nf\r\n\r\n1,2,3,\r\n,,\r")
        && writeSeed(QStringLiteral("delimited"), QStringLiteral("hash"),
                     QByteArray("\x02", 1) + "#x#y#\r\n\xe9#\x80#\r\n");
    // Settings keys, as FuzzedDataProvider takes them apart: two texts that
    // end at a backslash and another character (a doubled backslash is one),
    // the value, and at the end the flag byte (0: UTF-8, 1: Latin-1).
    auto keys = [](QByteArray first, QByteArray second, const QByteArray &value) {
        return first.replace("\\", "\\\\") + "\\;" + second.replace("\\", "\\\\") + "\\;" + value + QByteArray(1, '\0');
    };
    const bool settings = writeSeed(QStringLiteral("settingskey"), QStringLiteral("slashes"),
                                    keys("Custom Format: Pay/roll", "C:\\Users\\me", "100% sure"))
        && writeSeed(QStringLiteral("settingskey"), QStringLiteral("escapes"),
                     keys("%2F not a slash", " blanks ", "line1\r\nline2"))
        && writeSeed(QStringLiteral("settingskey"), QStringLiteral("ini-syntax"),
                     keys("key=with;odd#chars[]", "Caf\xc3\xa9 \xe2\x82\xac", "@Variant(x), a"));
    // Settings files: what exportSettings writes (Windows-1252, CR LF), and
    // one with damaged lines and the records an import passes over.
    const QByteArray title = "\"QVN Settings File\",\"QVN Vorlith - QB Online\"\r\n";
    const bool settingsFiles
        = writeSeed(QStringLiteral("settingsfile"), QStringLiteral("exported"),
                    title
                        + "\"Product Ver\",\"2.52\"\r\n\"Custom Format: Pay/roll\",\"a, b\"\r\n"
                          "\"outputfileName\",\"C:\\Users\\me\\out.txt\"\r\n"
                          "\"memo\",\"line1Chr(13)Chr(10)line2 Chr(34)Caf\xe9"
                          "Chr(34)\"\r\n\"empty\",\"\"\r\n")
        && writeSeed(QStringLiteral("settingsfile"), QStringLiteral("damaged-lines"),
                     title
                         + "\"lastVer\",\"1.0\"\r\n\"defaultSettingsFileFolder\",\"/x/\"\r\n"
                           " \"padded\" , \"v\" \r\n\"no comma\" \"v\"\r\n\"k\",\"v\",\"w\"\r\n"
                           "\"lf\nkey\",\"lf\nvalue\"\r\"cr only\",\"\x81\x9d\"")
        // The books a restore merges with the stored ones: histories (a key
        // given twice merges with what the first stored), batch numbers and
        // the export count, numbers and not.
        && writeSeed(
              QStringLiteral("settingsfile"), QStringLiteral("books"),
              title
                  + "\"MainexportedTransactions\",\"503|008|01/06/2024|Acme  Inc|VOID,501|007|01/05/2024|Bob,\"\r\n"
                    "\"MainbatchNum\",\"8\"\r\n\"exportCount\",\"12\"\r\n"
                    "\"MainexportedTransactions\",\"501|007|01/05/2024|Bob,499|006|12/28/2023|Old,\"\r\n"
                    "\"MainbatchNum\",\"7\"\r\n\"exportCount\",\"x\"\r\n"
                    "\"Acme/West\\1%exportedTransactions\",\",1004|005|12/28/2023|Old,,\"\r\n"
                    "\"Acme/West\\1%batchNum\",\"-3\"\r\n\"Acme/West\\1%batchNum\",\"1E+3\"\r\n");
    // Export histories, as FuzzedDataProvider takes them apart: the stored
    // text up to a backslash and another character, then check numbers and
    // payees (from the front) and the choices (from the back).
    const bool histories
        = writeSeed(QStringLiteral("history"), QStringLiteral("stored"),
                    "503|008|01/06/2024|Acme  Inc|VOID,503|008|01/06/2024|Acme  Inc,,501|007|01/05/2024|Bob,"
                    "12|001|x,|,junk,\\;501\\;Acme, Inc.\\;12|3\\;Pay|ee\\;"
                        + QByteArray("\x00\x01\x02\x03\x05\x07\x0b", 7))
        && writeSeed(QStringLiteral("history"), QStringLiteral("empty-stored"),
                     "\\;1001\\;Someone\\;1001\\;" + QByteArray("\x00\x01\x00\x02\x03\x00\x04\x01", 8));
    // Two histories to merge, as FuzzedDataProvider takes them apart: the
    // newer and the older text, each up to a backslash and another
    // character, then (from the back) which entries of the newer one go
    // where into the older one.
    const bool merges = writeSeed(QStringLiteral("historymerge"), QStringLiteral("backup-and-books"),
                                  "503|008|01/06/2024|Acme  Inc|VOID,501|007|01/05/2024|Bob,\\;"
                                  "501|007|01/05/2024|Bob,499|006|12/28/2023|Old,499|006|12/28/2023|Old,\\;"
                                      + QByteArray("\x00\x01\x02\x03\x01\x00", 6))
        && writeSeed(QStringLiteral("historymerge"), QStringLiteral("commas-and-empties"),
                     ",,12|001|x,|,,junk\\;12|001|x,,,|,13|001|y\\;" + QByteArray("\x02\x00\x01", 3));
    return delimited && settings && settingsFiles && histories && merges;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(g_root) || !writeWorkbookSeeds() || !writeTextSeeds()) {
        std::fprintf(stderr, "could not write the seeds into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
