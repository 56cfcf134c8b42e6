#pragma once
// Reading a report sheet into a ReportTable: the title row is found by a few
// key titles below any header lines, the required columns are checked (the
// user is told which are missing), and the title row and every record row
// (key column not empty) are copied as cell texts. Transaction report titles
// are then made canonical.

#include "intake/reporttable.h"
#include "platform/workbook.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One column named by one or more alternative titles separated by "|", such
// as "Num|#|Transaction number". A cell satisfies it when its text, upper-cased
// and stripped of blanks at both ends, equals an alternative upper-cased; an
// empty alternative matches nothing.
using ColumnRule = QString;

// The cells of one sheet row from column 1 on, as the title search sees them:
// the cell's text, or nothing for a cell whose value cannot be turned into
// text (an error value).
using RowCells = QList<std::optional<QString>>;

// A cell's value as a report table holds it: text unchanged; numbers (also
// currency amounts) in plain decimal form; dates in the short date format with
// the time when it has one; logical values "True" or "False"; empty cells and
// error values "".
QString cellValueText(const CellValue &cell);

// The required columns and the title-row keys of a kind, in message order.
// Kinds other than the four reports leave both lists untouched.
void getReportColumnRules(ReportKind kind, QList<ColumnRule> &requiredColumns, QList<ColumnRule> &titleRowKeys);

bool rowHasColumn(const RowCells &rowCells, const ColumnRule &rule);
// True when every rule is satisfied by some cell.
bool rowHasAllColumns(const RowCells &rowCells, const QList<ColumnRule> &rules);
// True when no rule is missing; missingColumns receives those no cell satisfies.
bool listMissingColumns(const RowCells &rowCells, const QList<ColumnRule> &rules, QList<ColumnRule> &missingColumns);
// The sheet column (from 1) of the first cell whose text, upper-cased and
// stripped of blanks, equals the title upper-cased and stripped of blanks; 0 when none does.
int findTitleCellColumn(const RowCells &rowCells, const QString &title);

// Reads the sheet into table. keyColumnTitle may hold alternatives separated by
// "|"; reportName names the report in the messages. On a report that fails
// validation the validation message is shown, on a damaged sheet the
// workbook-opening message; both return false and leave table as it was.
bool readReportTable(const Worksheet &sheet, ReportKind kind, ReportTable &table, const QString &keyColumnTitle,
                     const QString &reportName);

// Gives the transaction report's alternative titles their canonical ones
// ("Date", "Document Number", "Amount", "Cleared", "Description",
// "Custom Print Name As"); other kinds are left as they are.
void normalizeReportTitles(ReportTable &table, ReportKind kind);
