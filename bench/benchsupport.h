#pragma once
// What the benchmarks share: report workbooks made the way QuickBooks Online
// lays one out, the floor of every import (inflating the sheet's XML alone),
// the process's CPU time and its peak memory.

#include <QString>

// How the report workbook is made.
struct ReportWorkbookShape {
    int records = 100000;
    // Distinct payees: each record pays one of them in turn.
    int payees = 8;
    // Adds a "Custom Print Name As" column; every third payee has a print name.
    bool printNameColumn = false;
    // Every check on one date (a single run of group records).
    bool sameDate = false;
    // Every amount multiplied by this.
    double amountScale = 1;
};

// Writes the workbook in a child process, so that making it leaves nothing in
// this process's memory figures. Check numbers run from 10000 on.
bool makeReportWorkbook(const QString &path, const ReportWorkbookShape &shape);

// The name of payee number `payee` of the report workbook.
QString benchPayeeName(int payee);

// Writes a "Vendor Contact List" workbook of the first `vendors` payees, each
// with a United States address, last payee first (so that the report's
// payees stand at the list's end), in a child process.
bool makeVendorListWorkbook(const QString &path, int vendors);

// Inflates the active sheet's XML into a throw-away buffer, as the floor of
// any reading of it; returns its size, 0 on failure.
qint64 inflateSheet(const QString &path);

// The tokenise pass: inflates the sheet's XML and the shared texts and runs
// them through expat with handlers that only count, as the floor of any
// reading of the workbook; returns the bytes of XML read, 0 on failure.
qint64 tokeniseWorkbook(const QString &path);

// The process's CPU time in milliseconds.
double cpuMs();
// The monotonic wall clock in milliseconds.
double wallMs();

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM").
qint64 statusKb(const char *field);

// Starts a new peak-memory measurement at the current resident size.
void resetPeakMemory();
