#pragma once
// Reads a workbook file the way the program does and checks what the reader
// promises about every row and cell it hands out; shared by the archive and
// the sheet-part fuzz targets.

#include "intake/reporttable.h"

#include <QByteArray>

class Workbook;

// Opens a workbook archive held in memory the way the program opens a
// workbook file: its bytes become a file in memory, opened by its path.
bool openWorkbookBytes(Workbook &workbook, const QByteArray &archive);

// Opens the workbook archive held in memory, streams its active sheet twice (both passes
// must agree), then reads it as a report of the given kind. Aborts through
// FUZZ_CHECK when a promise is broken; refusing the file is no failure.
void readAndCheckWorkbook(const QByteArray &archive, ReportKind kind);
// The same for a workbook the caller has opened (opened: whether it did);
// closes it.
void checkWorkbook(Workbook &workbook, bool opened, ReportKind kind);
