#pragma once
// Importing a QuickBooks Online report workbook (.xlsx) into a ReportTable:
// the only way report data enters the program. Every failure is shown to the
// user here; the caller only learns false.

#include "intake/reporttable.h"
#include "platform/workbook.h"

#include <QString>

// Reads the active sheet of the workbook at workbookPath into table as a report
// of the given kind and gives a transaction report its canonical titles.
// table is replaced only when the report passes validation. Always closes the
// workbook; the file is never written.
bool importQboReport(const QString &workbookPath, ReportTable &table, ReportKind kind);

// Checks the path and opens the workbook; shows its own messages. True when a
// workbook was opened.
bool openWorkbook(Workbook &workbook, const QString &workbookPath);

// The name of the spreadsheet program's version, for message titles. The
// program reads workbooks itself, so there is no version to name: "".
QString getExcelVersionName();

// The message of a workbook that cannot be opened or read: "Error Opening
// Workbook!" with the error number and description, titled with the
// product's title: the program reads workbooks itself, no spreadsheet
// program is involved.
void showWorkbookOpenError(int errorNumber, const QString &errorDescription);

// The report name used in messages ("Transaction Detail By Account") and the
// title of the key column ("Transaction Type") of a kind; "" for other kinds.
QString reportNameOf(ReportKind kind);
QString keyColumnTitleOf(ReportKind kind);
