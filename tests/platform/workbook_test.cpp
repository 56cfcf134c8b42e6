// The .xlsx reader: the active sheet's cells with their kinds and values, the
// used range from the cells present, and the refusal of damaged and hostile files.

#include "platform/workbook.h"
#include "testenv.h"
#include "workbookfixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>

#include <zip.h>

#include <cstring>

namespace {

// Holds everything one reading yields. opened and read are kept apart because some files fail at
// open and others only while their rows are read.
struct ReadResult {
    bool opened = false;
    bool read = false;
    int errorNumber = 0;
    QString errorDescription;
    QString sheetName;
    UsedRange range;
    QList<int> rows;                        // rows streamed, in order
    QMap<QPair<int, int>, CellValue> cells; // every cell of the streamed rows

    // Positions that were never streamed give a default-constructed CellValue, since QMap::value
    // returns one for a missing key.
    CellValue at(int row, int column) const { return cells.value({row, column}); }
};

// Streams the active sheet of a workbook the caller tried to open (opened:
// whether it did).
ReadResult readOpened(Workbook &book, bool opened)
{
    ReadResult result;
    result.opened = opened;
    if (result.opened) {
        const Worksheet sheet = book.activeSheet();
        result.sheetName = sheet.name();
        // readRows calls the handler once for each row holding cells and fills result.range with
        // the used range; returning true keeps it reading.
        result.read = sheet.readRows(
            [&](const SheetRow &row) {
                result.rows.append(row.row);
                // Columns 1 to columnCount are all stored, so cells also holds the empty cells
                // before and between the ones the sheet sets.
                for (int c = 1; c <= row.columnCount; ++c)
                    result.cells.insert({row.row, c}, row.cell(c));
                return true;
            },
            &result.range);
    }
    // The error fields are read after either path, so a failed open and a failed read report in
    // the same way.
    result.errorNumber = book.errorNumber();
    result.errorDescription = book.errorDescription();
    return result;
}

// Reads the file at path.
ReadResult readWorkbook(const QString &path)
{
    Workbook book;
    // open runs while the argument is evaluated, so readOpened receives a book that is already
    // open or has already failed.
    return readOpened(book, book.open(path));
}

QString scratchFile(const QString &name)
{
    return testScratchDir() + QLatin1Char('/') + name;
}

ReadResult readHandMade(const ArchiveEntries &entries, const QString &name = QStringLiteral("hand.xlsx"))
{
    const QString path = scratchFile(name);
    // EXPECT rather than ASSERT, because this helper returns a value; a failed write is reported
    // but the read still runs.
    EXPECT_TRUE(writeZipArchive(path, entries));
    return readWorkbook(path);
}

// Days since 30 December 1899, as a Date cell holds them.
double dateValue(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    // For example, dateValue(1900, 1, 1) is 2 and dateValue(2024, 1, 15) is 45306; a time of
    // 13:45:30 adds 49530 / 86400, about 0.5733.
    return double(QDate(1899, 12, 30).daysTo(QDate(year, month, day))) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// For every expected cell, the number must match within 1e-9 and the text must match exactly.
struct ExpectedCell {
    int column;
    CellKind kind;
    double number;
    QString text;
};

void expectRow(const ReadResult &result, int row, const QList<ExpectedCell> &expected)
{
    for (const ExpectedCell &want : expected) {
        // Each failure names the row and column where it was found.
        SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(row).arg(want.column).toStdString());
        const CellValue got = result.at(row, want.column);
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_NEAR(got.number, want.number, 1e-9);
        EXPECT_EQ(got.text, want.text);
    }
}

// Notes comes first and Report second, so Report is active only through the index the caller
// passes. Each Report row lists its cells from column A, and an empty FixtureCell leaves its
// column unset.
QList<FixtureSheet> realWorkbookSheets()
{
    FixtureSheet notes{QStringLiteral("Notes"), {{textCell(QStringLiteral("not the active sheet"))}}};
    FixtureSheet report{QStringLiteral("Report"), {}};
    // Two empty rows put the first cells on row 3, and the empty first cell makes B the first
    // column.
    report.rows.append(FixtureRow());
    report.rows.append(FixtureRow());
    // Going by the expectations, built-in format 7 reads as currency, and built-in format 14 reads
    // as a date like the custom date formats.
    report.rows.append(
        {FixtureCell(), textCell(QStringLiteral("Title")), numberCell(42),
         numberCell(-125.5, QStringLiteral("#,##0.00")), numberCell(1234.56789, QStringLiteral("$#,##0.00")),
         builtInFormatCell(99.99, 7), dateCell(QDate(2024, 1, 15)), builtInFormatCell(45306, 14),
         dateTimeCell(QDateTime(QDate(2024, 1, 15), QTime(13, 45, 30)), QStringLiteral("m/d/yyyy h:mm:ss AM/PM")),
         logicalCell(true), logicalCell(false), formulaTextCell(QStringLiteral("From formula")),
         richTextCell({QStringLiteral("Rich "), QStringLiteral("bold"), QStringLiteral(" text")}),
         blankCell(QStringLiteral("0.00"))});
    // Row 4 mixes date tokens with quoted, escaped and bracketed parts. Only real date tokens make
    // a date, only a currency symbol makes currency, and a negative serial stays a number.
    report.rows.append({FixtureCell(), numberCell(45306, QStringLiteral("[$-409]mmm d, yyyy")),
                        numberCell(3, QStringLiteral("#,##0 \"days\"")), numberCell(4, QStringLiteral("[Red]0.00")),
                        numberCell(5, QStringLiteral("0.0\\h")),
                        numberCell(6.25, QStringLiteral("[$\u20ac-2] #,##0.00")),
                        numberCell(7.5, QStringLiteral("\"$\"#,##0.00")), numberCell(-3, QStringLiteral("m/d/yyyy"))});
    // Rows 5 and 6 hold no cells and are never streamed; row 7 has "far" in column 20, which sets
    // both the last row and the last column.
    report.rows.append(FixtureRow());
    report.rows.append(FixtureRow());
    FixtureRow far;
    for (int c = 1; c < 20; ++c)
        far.append(FixtureCell());
    far.append(textCell(QStringLiteral("far")));
    report.rows.append(far);
    return {notes, report};
}

} // namespace

TEST(WorkbookReader, readsEveryKindOfValueFromTheActiveSheetOfARealWorkbook)
{
    const QString path = scratchFile(QStringLiteral("real.xlsx"));
    // The 1 makes the second sheet, Report, active, so the text on Notes must not be read.
    ASSERT_TRUE(writeXlsxWorkbook(path, realWorkbookSheets(), 1));
    const ReadResult result = readWorkbook(path);
    ASSERT_TRUE(result.opened) << result.errorDescription.toStdString();
    ASSERT_TRUE(result.read) << result.errorDescription.toStdString();
    EXPECT_EQ(result.sheetName, QStringLiteral("Report"));

    // Serial 45306 and the date cell for 15 January 2024 both give this same value.
    const double day = dateValue(2024, 1, 15);
    expectRow(result, 3,
              {{1, CellKind::Empty, 0, {}},
               {2, CellKind::Text, 0, QStringLiteral("Title")},
               {3, CellKind::Number, 42, {}},
               {4, CellKind::Number, -125.5, {}},
               {5, CellKind::Currency, 1234.56789, {}}, // as the sheet holds it, never rounded
               {6, CellKind::Currency, 99.99, {}},
               {7, CellKind::Date, day, {}},
               {8, CellKind::Date, day, {}},
               {9, CellKind::Date, dateValue(2024, 1, 15, 13, 45, 30), {}},
               {10, CellKind::Logical, 1, {}},
               {11, CellKind::Logical, 0, {}},
               {12, CellKind::Text, 0, QStringLiteral("From formula")},
               {13, CellKind::Text, 0, QStringLiteral("Rich bold text")},
               {14, CellKind::Empty, 0, {}}});
    expectRow(result, 4,
              {{2, CellKind::Date, day, {}},
               {3, CellKind::Number, 3, {}},
               {4, CellKind::Number, 4, {}},
               {5, CellKind::Number, 5, {}},
               {6, CellKind::Currency, 6.25, {}},
               {7, CellKind::Currency, 7.5, {}},
               // A negative serial is no date a cell can show: it stays a number.
               {8, CellKind::Number, -3, {}}});
    EXPECT_EQ(result.at(7, 20).text, QStringLiteral("far"));

    // The used range comes from the cells present (the styled blank N3
    // included), not from row 1 or column A.
    EXPECT_EQ(result.rows, (QList<int>{3, 4, 7}));
    EXPECT_EQ(result.range.firstRow, 3);
    EXPECT_EQ(result.range.firstColumn, 2);
    EXPECT_EQ(result.range.lastRow, 7);
    EXPECT_EQ(result.range.lastColumn, 20);
}

TEST(WorkbookReader, readsInlineStrings)
{
    const QString path = scratchFile(QStringLiteral("inline.xlsx"));
    // Leading, trailing and doubled spaces and non-ASCII letters must come back as written.
    FixtureSheet sheet{QStringLiteral("Sheet1"),
                       {{textCell(QStringLiteral("Vendor")), textCell(QStringLiteral(" Bill  Street "))},
                        {textCell(QStringLiteral("Caf\u00e9 \u00d6l")), numberCell(12)}}};
    ASSERT_TRUE(writeXlsxWorkbook(path, {sheet}, 0, true));
    ASSERT_TRUE(readFileBytes(path).size() > 0);
    const ReadResult result = readWorkbook(path);
    ASSERT_TRUE(result.read) << result.errorDescription.toStdString();
    expectRow(
        result, 1,
        {{1, CellKind::Text, 0, QStringLiteral("Vendor")}, {2, CellKind::Text, 0, QStringLiteral(" Bill  Street ")}});
    expectRow(result, 2, {{1, CellKind::Text, 0, QStringLiteral("Caf\u00e9 \u00d6l")}, {2, CellKind::Number, 12, {}}});
}

TEST(WorkbookReader, readsHandMadeCellsOfEveryStoredForm)
{
    // The second item is rich text with a phonetic run, whose text must not join the cell's text.
    // The third mixes escapes: _x005F_ is an escaped underscore, so the _x0041_ after it stays
    // literal; a lone _x0041_ becomes "A"; and _x00zz_, which is not hex, stays as written.
    const QByteArray sharedStrings
        = "<si><t>Plain</t></si>"
          "<si><r><t>Ri</t></r><r><rPr><b/></rPr><t>ch</t></r>"
          "<rPh sb=\"0\" eb=\"2\"><t>\xe3\x83\xaa\xe3\x83\x83</t></rPh><phoneticPr fontId=\"1\"/></si>"
          "<si><t>Under_x005F_x0041_score _x0041_ _x00zz_</t></si>";
    // Going by the expectations below, styles 1 and 2 are date formats, 3 is currency, and 0 and 4
    // are plain. The inline cell joins its runs, keeps its trailing space and drops its phonetic
    // run.
    const QByteArray sheetData
        = "<row r=\"1\">"
          "<c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
          "<c r=\"C1\" t=\"inlineStr\"><is><r><t>In</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">line </t></r>"
          "<rPh sb=\"0\" eb=\"1\"><t>ph</t></rPh></is></c>"
          "<c r=\"D1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c><c r=\"E1\" t=\"e\"><v>#N/A</v></c>"
          "<c r=\"F1\" t=\"str\"><f>A1</f><v>Line_x000D__x000A_two</v></c>"
          "<c r=\"G1\" t=\"b\"><v>1</v></c><c r=\"H1\" t=\"s\"><v>2</v></c></row>"
          "<row r=\"2\">"
          "<c r=\"A2\" s=\"1\"><v>0.5</v></c><c r=\"B2\" s=\"1\"><v>1</v></c><c r=\"C2\" s=\"1\"><v>59</v></c>"
          "<c r=\"D2\" s=\"1\"><v>61</v></c><c r=\"E2\" s=\"2\"><v>45306.5</v></c>"
          "<c r=\"F2\" s=\"3\"><v>12.345678</v></c><c r=\"G2\" s=\"4\"><v>1234.5</v></c>"
          "<c r=\"H2\" t=\"d\" s=\"1\"><v>2024-01-15T00:00:00</v></c><c r=\"I2\" s=\"0\"><v>1E-3</v></c><c r=\"J2\"><v></v></c></row>"
          // Rows and cells may leave out their references.
          "<row><c><v>7</v></c><c t=\"s\"><v>0</v></c></row>"
          "<row r=\"5\"><c r=\"K5\" s=\"1\"><f>TODAY()</f></c></row>";
    const ReadResult result = readHandMade(handMadeWorkbook(sheetData, sharedStrings));
    ASSERT_TRUE(result.read) << result.errorDescription.toStdString();

    // Error cells give their cached value as text, ignoring the formula. A str formula gives its
    // cached result with _x000D__x000A_ turned into CR LF, and a boolean 1 gives Logical 1.
    expectRow(result, 1,
              {{1, CellKind::Text, 0, QStringLiteral("Plain")},
               {2, CellKind::Text, 0, QStringLiteral("Rich")},
               {3, CellKind::Text, 0, QStringLiteral("Inline ")},
               {4, CellKind::Error, 0, QStringLiteral("#DIV/0!")},
               {5, CellKind::Error, 0, QStringLiteral("#N/A")},
               {6, CellKind::Text, 0, QStringLiteral("Line\r\ntwo")},
               {7, CellKind::Logical, 1, {}},
               {8, CellKind::Text, 0, QStringLiteral("Under_x0041_score A _x00zz_")}});
    // Serial 1 maps to 1900-01-01, a value of 2, and serial 61 maps to 1 March. 0.5 with a date
    // style is a time alone, t="d" reads an ISO date, 1E-3 is read as 0.001, and an empty value is
    // Empty.
    expectRow(result, 2,
              {{1, CellKind::Date, 0.5, {}},
               {2, CellKind::Date, dateValue(1900, 1, 1), {}},
               {3, CellKind::Date, dateValue(1900, 2, 28), {}},
               {4, CellKind::Date, dateValue(1900, 3, 1), {}},
               {5, CellKind::Date, dateValue(2024, 1, 15, 12), {}},
               {6, CellKind::Currency, 12.345678, {}},
               {7, CellKind::Number, 1234.5, {}},
               {8, CellKind::Date, dateValue(2024, 1, 15), {}},
               {9, CellKind::Number, 0.001, {}},
               {10, CellKind::Empty, 0, {}}});
    // The row without r follows row 2 and so becomes row 3, and its cells without r take columns 1
    // and 2 in order.
    expectRow(result, 3, {{1, CellKind::Number, 7, {}}, {2, CellKind::Text, 0, QStringLiteral("Plain")}});
    // A formula with no cached value reads as Empty.
    EXPECT_EQ(result.at(5, 11).kind, CellKind::Empty);
    EXPECT_EQ(result.rows, (QList<int>{1, 2, 3, 5}));
    // The declared dimension says A1; the cells say A1:K5.
    EXPECT_EQ(result.range.lastRow, 5);
    EXPECT_EQ(result.range.lastColumn, 11);
}

TEST(WorkbookReader, aRowHoldsNoCellLeftFromAnEarlierReadingOrWorkbook)
{
    // The wide sheet sets A1, B1, Z1 and A2; the narrow one sets only C1, so stale A1 or B1 values
    // would show in its streamed row 1.
    const QByteArray wide = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a</t></is></c><c r=\"B1\"><v>2</v></c>"
                            "<c r=\"Z1\" t=\"b\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>3</v></c></row>";
    const QByteArray narrow = "<row r=\"1\"><c r=\"C1\"><v>4</v></c></row>";
    // Every cell of a streamed row but the ones the sheet sets is empty.
    const auto expectOnly = [](const ReadResult &result, const QList<QPair<int, int>> &set) {
        ASSERT_TRUE(result.read) << result.errorDescription.toStdString();
        for (auto it = result.cells.cbegin(); it != result.cells.cend(); ++it)
            EXPECT_EQ(it->isEmpty(), !set.contains(it.key())) << it.key().first << ", " << it.key().second;
    };
    const QString widePath = scratchFile(QStringLiteral("wide.xlsx"));
    const QString narrowPath = scratchFile(QStringLiteral("narrow.xlsx"));
    ASSERT_TRUE(writeZipArchive(widePath, handMadeWorkbook(wide), true));
    ASSERT_TRUE(writeZipArchive(narrowPath, handMadeWorkbook(narrow), true));
    Workbook first;
    ASSERT_TRUE(first.open(widePath));
    // The same open book is read twice, so the second reading must also start from clean rows.
    for (int reading = 0; reading < 2; ++reading)
        expectOnly(readOpened(first, true), {{1, 1}, {1, 2}, {1, 26}, {2, 1}});
    first.close();
    Workbook second;
    const ReadResult result = readOpened(second, second.open(narrowPath));
    expectOnly(result, {{1, 3}});
    // Row 1 of the narrow sheet streams columns A to C: two empty cells and then the 4.
    EXPECT_EQ(result.cells.size(), 3);
}

TEST(WorkbookReader, readsDatesOfThe1904DateSystem)
{
    // Going by the expected dates, the final true switches to the 1904 system. Serial 0 is 1
    // January 1904, 1462 days after the base, so 43844 becomes 45306 (15 January 2024), and .25
    // adds six hours.
    const ReadResult result = readHandMade(
        handMadeWorkbook("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>0</v></c><c r=\"B1\" s=\"1\"><v>43844</v></c>"
                         "<c r=\"C1\" s=\"2\"><v>43844.25</v></c></row>",
                         QByteArray(), true));
    ASSERT_TRUE(result.read) << result.errorDescription.toStdString();
    expectRow(result, 1,
              {{1, CellKind::Date, dateValue(1904, 1, 1), {}},
               {2, CellKind::Date, dateValue(2024, 1, 15), {}},
               {3, CellKind::Date, dateValue(2024, 1, 15, 6), {}}});
}

TEST(WorkbookReader, aChartSheetReadsAsASheetWithoutRows)
{
    ArchiveEntries entries = handMadeWorkbook("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    // Changing the relationship type from worksheet to chartsheet makes the active sheet a chart
    // sheet, even though its part still holds a row.
    for (auto &entry : entries) {
        if (entry.first == QLatin1String("xl/_rels/workbook.xml.rels"))
            entry.second.replace("/worksheet\"", "/chartsheet\"");
    }
    const ReadResult result = readHandMade(entries);
    // A chart sheet is read without error but gives no rows and an empty range.
    EXPECT_TRUE(result.read);
    EXPECT_TRUE(result.rows.isEmpty());
    EXPECT_TRUE(result.range.isEmpty());
}

TEST(WorkbookReader, stopsWhenTheRowHandlerSaysSo)
{
    const QString path = scratchFile(QStringLiteral("stop.xlsx"));
    ASSERT_TRUE(writeZipArchive(path,
                                handMadeWorkbook("<row r=\"1\"><c><v>1</v></c></row>"
                                                 "<row r=\"2\"><c><v>2</v></c></row>"
                                                 "<row r=\"3\"><c><v>3</v></c></row>")));
    Workbook book;
    ASSERT_TRUE(book.open(path));
    QList<int> seen;
    EXPECT_TRUE(book.activeSheet().readRows([&](const SheetRow &row) {
        seen.append(row.row);
        // The handler returns true after row 1 and false after row 2, so row 3 is never delivered.
        // A stop asked for by the handler still counts as success, with error number 0.
        return row.row < 2;
    }));
    EXPECT_EQ(seen, (QList<int>{1, 2}));
    EXPECT_EQ(book.errorNumber(), 0);
}

TEST(WorkbookReader, classifiesNumberFormats)
{
    const struct {
        int id;
        const char *code;
        NumberFormatClass expected;
    } cases[] = {
        {0, "", NumberFormatClass::Plain},
        {2, "", NumberFormatClass::Plain},
        {5, "", NumberFormatClass::Currency},
        {8, "", NumberFormatClass::Currency},
        {9, "", NumberFormatClass::Plain},
        {13, "", NumberFormatClass::Plain},
        {14, "", NumberFormatClass::Date},
        {22, "", NumberFormatClass::Date},
        {23, "", NumberFormatClass::Plain},
        {44, "", NumberFormatClass::Currency},
        {45, "", NumberFormatClass::Date},
        {47, "", NumberFormatClass::Date},
        {48, "", NumberFormatClass::Plain},
        {164, "General", NumberFormatClass::Plain},
        {164, "yyyy-mm-dd", NumberFormatClass::Date},
        {164, "DD/MM/YYYY", NumberFormatClass::Date},
        {164, "[h]:mm:ss", NumberFormatClass::Date},
        {164, "[h]", NumberFormatClass::Plain},
        {164, "hh:mm AM/PM", NumberFormatClass::Date},
        {164, "0.00E+00", NumberFormatClass::Plain},
        {164, "#,##0.00_);[Red](#,##0.00)", NumberFormatClass::Plain},
        {164, "0 \"days\"", NumberFormatClass::Plain},
        {164, "0\\d", NumberFormatClass::Plain},
        {164, "* #,##0", NumberFormatClass::Plain},
        {164, "$#,##0.00", NumberFormatClass::Currency},
        {164, "[$USD] #,##0", NumberFormatClass::Currency},
        {164, "[$-409]#,##0.00", NumberFormatClass::Plain},
        {164, "[$-409]mmmm d, yyyy", NumberFormatClass::Date},
        {164, "\"$\"#,##0.00", NumberFormatClass::Currency},
        {14, "0.00", NumberFormatClass::Plain}, // a workbook's own code for a built-in id wins
    };
    // With no code, a built-in id is classified by the id alone. In custom codes, date tokens
    // inside quotes or after a backslash do not count, "[h]" alone stays plain while "[h]:mm:ss"
    // is a date, and a currency symbol makes currency while the tag "[$-409]" alone does not.
    for (const auto &c : cases) {
        EXPECT_EQ(numberFormatClass(c.id, QString::fromUtf8(c.code)), c.expected) << c.id << " " << c.code;
    }
}

TEST(WorkbookReader, mapsSerialNumbersOfBothDateSystems)
{
    const struct {
        double serial;
        bool date1904;
        double expected;
    } cases[] = {
        {0.25, false, 0.25}, // a time of day alone
        {1, false, dateValue(1900, 1, 1)},
        {59, false, dateValue(1900, 2, 28)},
        {60, false, dateValue(1900, 2, 28)}, // the phantom 29 February 1900
        {61, false, dateValue(1900, 3, 1)},
        {45306.75, false, dateValue(2024, 1, 15, 18)},
        {0, true, dateValue(1904, 1, 1)},
        {43844, true, dateValue(2024, 1, 15)},
    };
    // Serials from 1 to 59 gain one day, because the 1900 system counts a 29 February 1900 that no
    // calendar has: 59 gives 60, which is 28 February, and 60 falls on that same day. From 61 on,
    // the value equals the serial. The 1904 system adds 1462, so 43844 gives 45306.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(serialToDateValue(c.serial, c.date1904), c.expected) << c.serial;
}

namespace {

// Streams size zero bytes into an archive entry without holding them.
struct ZeroSource {
    zip_uint64_t size;
    zip_uint64_t given = 0;
};

zip_int64_t zeroSourceCallback(void *state, void *data, zip_uint64_t length, zip_source_cmd_t cmd)
{
    auto *source = static_cast<ZeroSource *>(state);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        // Opening starts again from zero, so libzip can read the source more than once.
        source->given = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Each read hands out at most what is left. Once given reaches size, this returns 0, which
        // libzip takes as the end of the data.
        const zip_uint64_t n = qMin(length, source->size - source->given);
        std::memset(data, 0, n);
        source->given += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        // Reporting the size lets libzip know the entry's uncompressed length before it reads the
        // entry.
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        stat->size = source->size;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The list of supported commands ends with -1, as zip_source_make_command_bitmap expects.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_FREE, -1);
    default:
        // Every other command is refused.
        return -1;
    }
}

// A workbook with one further entry that unpacks to more than 1 GiB.
bool writeBombWorkbook(const QString &path)
{
    const ArchiveEntries entries = handMadeWorkbook("<row r=\"1\"><c><v>1</v></c></row>");
    // A normal workbook is written first and then reopened to add the large entry.
    if (!writeZipArchive(path, entries))
        return false;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), 0, &error);
    if (!archive)
        return false;
    // 2^30 + 1 bytes, one byte more than 1 GiB.
    ZeroSource zeros{(zip_uint64_t(1) << 30) + 1};
    // zeros lives in this function's frame and is read only while zip_close writes the archive, so
    // it must stay alive until that call returns.
    zip_source_t *source = zip_source_function(archive, zeroSourceCallback, &zeros);
    const zip_int64_t index = zip_file_add(archive, "xl/media/padding.bin", source, 0);
    // If adding fails, the archive does not own the source, so the source is freed here and the
    // archive is dropped unwritten.
    if (index < 0) {
        zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    // Deflating a long run of zeros, even at level 1, keeps the file small: under the 8 MiB the
    // test checks.
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    return zip_close(archive) == 0;
}

} // namespace

TEST(WorkbookReader, refusesDamagedAndHostileFilesWithAMessage)
{
    const QString realPath = scratchFile(QStringLiteral("whole.xlsx"));
    ASSERT_TRUE(writeXlsxWorkbook(realPath, realWorkbookSheets(), 1));
    // whole is a sound workbook; its first half becomes the truncated case.
    const QByteArray whole = readFileBytes(realPath);

    // A document type declaration with nested entities. The expected description names the
    // declaration itself, so any declaration is refused, whatever it declares.
    const QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [<!ENTITY lol \"lol\">"
                              "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">]>"
                              "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                              "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&lol2;</t></is></c></row>"
                              "</sheetData></worksheet>";
    ArchiveEntries withDtd = handMadeWorkbook(QByteArray());
    setEntry(withDtd, handMadeSheetPart(), laughs);
    ArchiveEntries dtdInWorkbookPart = handMadeWorkbook(QByteArray());
    // A declaration that names an outside file, placed in the workbook part rather than in the
    // sheet.
    setEntry(dtdInWorkbookPart, QStringLiteral("xl/workbook.xml"),
             "<?xml version=\"1.0\"?><!DOCTYPE workbook SYSTEM \"file:///etc/passwd\"><workbook/>");
    ArchiveEntries notAWorkbook;
    // A valid archive that holds no workbook parts.
    notAWorkbook.append({QStringLiteral("word/document.xml"), "<document/>"});

    // Two MiB of one letter, beyond the length of cell text the reader accepts.
    const QByteArray longText(2 * 1024 * 1024, 'x');

    // In order: an unclosed second cell; row 3 before row 2; A4 inside row 3; shared index 5 when
    // only one text exists; "12abc" in B1; and XFE, one column past XFD, the last column (16384).
    const struct {
        const char *name;
        QByteArray bytes;     // the file as it is, or
        ArchiveEntries parts; // the archive to make
        int number;
        const char *description;
    } cases[] = {
        {"plain text", "Date,Num,Name\r\n1/2/2024,101,Someone\r\n", {}, 1004, "not an Excel workbook"},
        {"truncated archive", whole.left(whole.size() / 2), {}, 1004, "not an Excel workbook"},
        {"archive of another kind", {}, notAWorkbook, 1004, "not an Excel workbook"},
        {"document type declaration in the sheet", {}, withDtd, 1004, "document type declaration"},
        {"document type declaration in the workbook part", {}, dtdInWorkbookPart, 1004, "document type declaration"},
        {"malformed sheet XML",
         {},
         handMadeWorkbook("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v></row>"),
         1004,
         "damaged"},
        {"rows out of order",
         {},
         handMadeWorkbook("<row r=\"3\"><c r=\"A3\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v></c></row>"),
         1004,
         "row 2 out of order"},
        {"cell outside its row",
         {},
         handMadeWorkbook("<row r=\"3\"><c r=\"A4\"><v>1</v></c></row>"),
         1004,
         "bad cell reference"},
        {"shared string that does not exist",
         {},
         handMadeWorkbook("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>5</v></c></row>", "<si><t>only</t></si>"),
         1004,
         "row 1, column 1"},
        {"number that is no number",
         {},
         handMadeWorkbook("<row r=\"1\"><c r=\"B1\"><v>12abc</v></c></row>"),
         1004,
         "row 1, column 2"},
        {"cell beyond the last column",
         {},
         handMadeWorkbook("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"),
         1004,
         "bad cell reference"},
        {"cell text of megabytes",
         {},
         handMadeWorkbook("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + longText + "</t></is></c></row>"),
         1004,
         "too long"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = scratchFile(QStringLiteral("refused%1.xlsx").arg(++n));
        // Cases without parts are written as their raw bytes; the rest are zipped from their
        // parts.
        if (c.parts.isEmpty())
            ASSERT_TRUE(writeFileBytes(path, c.bytes));
        else
            ASSERT_TRUE(writeZipArchive(path, c.parts));
        const ReadResult result = readWorkbook(path);
        // A file may be refused at open or while its rows are read. Either way, each damage
        // reports 1004, with a description that names the damage, or names the row and column for
        // a bad cell value.
        EXPECT_FALSE(result.opened && result.read);
        EXPECT_EQ(result.errorNumber, c.number);
        EXPECT_TRUE(result.errorDescription.contains(QLatin1String(c.description)))
            << result.errorDescription.toStdString();
    }
    const QString empty = scratchFile(QStringLiteral("empty.xlsx"));
    ASSERT_TRUE(writeFileBytes(empty, QByteArray()));
    // A file of zero bytes is refused with the same number.
    EXPECT_EQ(readWorkbook(empty).errorNumber, 1004);

    const ReadResult missing = readWorkbook(scratchFile(QStringLiteral("no such file.xlsx")));
    EXPECT_FALSE(missing.opened);
    // A missing file fails at open with its own number, 53, unlike the 1004 of a file that exists
    // but is refused.
    EXPECT_EQ(missing.errorNumber, 53);
}

TEST(WorkbookReader, refusesAnArchiveThatUnpacksToMoreThanOneGibibyte)
{
    const QString path = scratchFile(QStringLiteral("bomb.xlsx"));
    ASSERT_TRUE(writeBombWorkbook(path));
    // The file stays under 8 MiB even though its entry unpacks to over 1 GiB, and it is refused at
    // open, before any row is read.
    EXPECT_LT(QFile(path).size(), 8 * 1024 * 1024);
    const ReadResult result = readWorkbook(path);
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.errorNumber, 1004);
    EXPECT_TRUE(result.errorDescription.contains(QLatin1String("more than 1 GiB")))
        << result.errorDescription.toStdString();
}

// The limit of 50 million cells counts the cells present: two cells at the
// sheet's opposite corners are read, at the cost of two cells. A row reaches
// its reader as its cells from column A on, so rows that together span more
// than 50 million are refused: 3,100 rows of one cell at the last column.
TEST(WorkbookReader, countsTheCellsPresentNotTheAreaTheySpan)
{
    // Each row has one cell in XFD, column 16384. Because a row reaches the handler from column A,
    // every row counts 16384 cells: 3051 rows make 49,987,584, and a 3052nd row would bring the
    // total to 50,003,968, over 50 million.
    QByteArray farRight;
    for (int row = 1; row <= 3100; ++row)
        farRight += "<row r=\"" + QByteArray::number(row) + "\"><c r=\"XFD" + QByteArray::number(row) + "\"/></row>";
    const QString farRightPath = scratchFile(QStringLiteral("far right.xlsx"));
    ASSERT_TRUE(writeZipArchive(farRightPath, handMadeWorkbook(farRight)));
    Workbook book;
    ASSERT_TRUE(book.open(farRightPath));
    int rows = 0;
    // The handler always returns true, so only the limit stops the reading, and readRows then
    // returns false.
    EXPECT_FALSE(book.activeSheet().readRows([&](const SheetRow &) { return ++rows > 0; }));
    EXPECT_EQ(rows, 3051); // 3,052 rows span 50,003,968 cells
    EXPECT_EQ(book.errorNumber(), 1004);
    EXPECT_TRUE(book.errorDescription().contains(QLatin1String("span more than 50 million cells")))
        << book.errorDescription().toStdString();

    // Peak memory is reset here so that the bound below covers only this reading.
    resetPeakMemory();
    const ReadResult result = readHandMade(handMadeWorkbook("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                                                            "<row r=\"1048576\"><c r=\"XFD1048576\" s=\"4\"/></row>"),
                                           QStringLiteral("corners.xlsx"));
    // The corner cells span 16384 × 1048576 positions; staying under 100 MiB shows that the reader
    // holds only the cells present.
    EXPECT_LT(peakMemoryBytes(), qint64(100) * 1024 * 1024);
    ASSERT_TRUE(result.opened && result.read) << result.errorDescription.toStdString();
    EXPECT_EQ(result.rows, QList<int>({1, 1048576}));
    EXPECT_EQ(result.at(1, 1).number, 1);
    // The corner cell has a style but no value: it reads as empty, yet it still sets the last row
    // and column.
    EXPECT_TRUE(result.at(1048576, 16384).isEmpty());
    EXPECT_EQ(result.range.firstRow, 1);
    EXPECT_EQ(result.range.firstColumn, 1);
    EXPECT_EQ(result.range.lastRow, 1048576);
    EXPECT_EQ(result.range.lastColumn, 16384);
}

// A sheet can use at most one shared text and one cell format per cell it
// holds, and the shared texts and cell formats serve all the workbook's
// sheets: a small file claiming millions of them is refused before they cost
// memory, and a workbook whose sheets do use thousands is read, whichever of
// its sheets is active.
TEST(WorkbookReader, readsNoMoreSharedTextsOrCellFormatsThanItsSheetsCanUseInAProcessOfItsOwn)
{
    // It measures the whole process's peak memory.
    if (!inAProcessOfItsOwn())
        return;
    // 6000 rows, each with one shared-text cell pointing at its own text, so there are exactly as
    // many texts as cells using them.
    QByteArray usedCells;
    QByteArray usedStrings;
    for (int i = 0; i < 6000; ++i) {
        usedCells
            += QStringLiteral("<row r=\"%1\"><c r=\"A%1\" t=\"s\"><v>%2</v></c></row>").arg(i + 1).arg(i).toUtf8();
        usedStrings += "<si><t>payee " + QByteArray::number(i) + "</t></si>";
    }
    ArchiveEntries manyFormats = handMadeWorkbook("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>");
    // One cell, but 20,000 cell formats, far more than that cell can use.
    setEntry(manyFormats, QStringLiteral("xl/styles.xml"),
             "<styleSheet><cellXfs>" + QByteArray("<xf numFmtId=\"0\"/>").repeated(20000) + "</cellXfs></styleSheet>");

    const struct {
        const char *name;
        QString file;         // a kept test workbook, or
        ArchiveEntries parts; // the archive to make
        bool read;
    } cases[] = {
        {"49 million shared texts in a 2 MB file", QStringLiteral("workbooks/many-shared-strings.xlsx"), {}, false},
        {"20,000 cell formats for one cell", QString(), manyFormats, false},
        {"6,000 shared texts, each used", QString(), handMadeWorkbook(usedCells, usedStrings), true},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // For the built cases, the path from testDataPath is replaced by a scratch file just
        // below.
        QString path = testDataPath(c.file);
        if (c.file.isEmpty()) {
            path = scratchFile(QStringLiteral("records%1.xlsx").arg(++n));
            ASSERT_TRUE(writeZipArchive(path, c.parts));
        }
        resetPeakMemory();
        const ReadResult result = readWorkbook(path);
        // The bound holds for the refused files as well, so their counts are checked before their
        // records are loaded.
        EXPECT_LT(peakMemoryBytes(), qint64(200) * 1024 * 1024);
        EXPECT_EQ(result.opened && result.read, c.read) << result.errorDescription.toStdString();
        if (c.read) {
            // Row 6000 uses text 5999, the last one, so every shared text was loaded.
            EXPECT_EQ(result.at(6000, 1).text, QStringLiteral("payee 5999"));
        } else {
            EXPECT_EQ(result.errorNumber, 1004);
            EXPECT_TRUE(result.errorDescription.contains(QLatin1String("more shared texts or cell formats")))
                << result.errorDescription.toStdString();
        }
    }
    // A small report beside a sheet of 20,000 notes, each a shared text.
    FixtureSheet report{QStringLiteral("Report"), {{textCell(QStringLiteral("Name")), numberCell(-12.5)}}};
    FixtureSheet notes{QStringLiteral("Notes"), {}};
    for (int i = 0; i < 20000; ++i)
        notes.rows.append({textCell(QStringLiteral("note %1").arg(i))});
    const QString twoSheets = scratchFile(QStringLiteral("report and notes.xlsx"));
    ASSERT_TRUE(writeXlsxWorkbook(twoSheets, {report, notes}));
    const ReadResult withNotes = readWorkbook(twoSheets);
    ASSERT_TRUE(withNotes.opened && withNotes.read) << withNotes.errorDescription.toStdString();
    // With no active index given, the first sheet, Report, is the one read.
    EXPECT_EQ(withNotes.sheetName, QStringLiteral("Report"));
    EXPECT_EQ(withNotes.at(1, 1).text, QStringLiteral("Name"));
    EXPECT_EQ(withNotes.at(1, 2).number, -12.5);
}
