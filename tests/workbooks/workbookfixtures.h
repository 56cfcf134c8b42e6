#pragma once
// Workbooks for the tests, made when the tests run: real .xlsx files written by
// libxlsxwriter, and hand-made archives (XML zipped with libzip) for what that
// writer cannot produce (error cells, phonetic runs, "_xHHHH_" escapes, the
// 1904 date system, damaged and hostile files).

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One cell to write.
struct FixtureCell {
    enum class Kind { Absent, Blank, Text, Number, DateTime, Logical, FormulaText, RichText };
    Kind kind = Kind::Absent;
    QString text;         // Text; FormulaText: the formula's stored result
    QStringList runs;     // RichText: its runs, every second one bold
    double number = 0;    // Number; Logical: 0 or 1
    QDateTime when;       // DateTime
    QString format;       // number format code ("" for General)
    int formatIndex = -1; // a built-in number format by its index, instead of a code
};

FixtureCell textCell(const QString &text);
FixtureCell numberCell(double value, const QString &format = QString());
FixtureCell builtInFormatCell(double value, int formatIndex);
FixtureCell dateCell(const QDate &day, const QString &format = QStringLiteral("m/d/yyyy"));
FixtureCell dateTimeCell(const QDateTime &when, const QString &format);
FixtureCell logicalCell(bool value);
FixtureCell formulaTextCell(const QString &result);
FixtureCell richTextCell(const QStringList &runs);
FixtureCell blankCell(const QString &format);

// Cells from column 1 on; an Absent cell leaves its column without a cell.
using FixtureRow = QList<FixtureCell>;

struct FixtureSheet {
    QString name;
    QList<FixtureRow> rows; // from row 1 on; an empty row has no cells
};

// Writes a workbook with libxlsxwriter. activeSheet is 0-based; inlineStrings
// writes every text as an inline string instead of a shared one.
bool writeXlsxWorkbook(const QString &path, const QList<FixtureSheet> &sheets, int activeSheet = 0,
                       bool inlineStrings = false);

// A row that puts each cell under its title; titles without a cell stay empty.
FixtureRow rowByTitles(const QStringList &titles, const QHash<QString, FixtureCell> &cells);

// A report sheet laid out as QuickBooks Online exports one: the company line,
// the report name, the date range and a blank line above the title row, whose
// first column is empty; then the body rows as given.
QList<FixtureRow> qboReportRows(const QString &reportName, const QStringList &titles, const QList<FixtureRow> &body);

// The titles of a "Transaction Detail By Account" export, first column empty.
QStringList qboTransactionTitles();

// Archive entries: part name and content, in order.
using ArchiveEntries = QList<QPair<QString, QByteArray>>;

// Deflated entries, or stored ones when `stored` (much quicker to write).
bool writeZipArchive(const QString &path, const ArchiveEntries &entries, bool stored = false);
// The same archive in memory; empty when it could not be made.
QByteArray zipArchiveBytes(const ArchiveEntries &entries, bool stored = false);
// Replaces an entry's content (or adds the entry).
void setEntry(ArchiveEntries &entries, const QString &name, const QByteArray &content);

// A one-sheet workbook around hand-written XML: sheetData is the content of
// the sheet's <sheetData> element, sharedStrings the <si> items of the shared
// strings. Cell styles: s="0" General, s="1" built-in date format 14,
// s="2" "m/d/yyyy h:mm", s="3" built-in currency format 7, s="4" "#,##0.00".
ArchiveEntries handMadeWorkbook(const QByteArray &sheetData, const QByteArray &sharedStrings = QByteArray(),
                                bool date1904 = false);
// The part name of the hand-made workbook's sheet.
inline QString handMadeSheetPart()
{
    return QStringLiteral("xl/worksheets/sheet1.xml");
}
