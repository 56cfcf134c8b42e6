#pragma once
// How values become cells of the summary review file: a comma-separated file
// whose cells are never quoted, opened in spreadsheets by the user.

#include <QString>

// A value as one cell: every control character (isControlChar) and ","
// become a blank, so no value can open a further cell or line or end the file.
QString reviewCell(const QString &text);

// A report cell as one cell (reviewCell), with an apostrophe in front when it
// begins with "=", "+", "-", "@" or a double quote and does not read as a
// number, so that a
// spreadsheet shows it as text instead of running it as a formula.
QString reviewReportCell(const QString &text);
