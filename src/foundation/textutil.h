#pragma once
// Small text rules shared by the whole program.

#include <QString>

// The line break of the program's messages and files.
inline const QString kCrLf = QStringLiteral("\r\n");

// Removes leading and trailing blanks (the space character) only; tabs and
// other white space stay.
QString trimBlanks(const QString &text);
// The same as a view into text, nothing copied.
QStringView blankTrimmed(QStringView text);

// Every run of c made one c ("a,,,b" gives "a,b" for the comma), as
// replacing the doubled character by one again and again would.
QString collapseRuns(const QString &text, QChar c);

// True when text holds nothing but blanks (the space character).
bool isBlank(const QString &text);
