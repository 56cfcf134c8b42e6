#pragma once
// Small text rules shared by the whole program.

#include <QString>

// Removes leading and trailing blanks (the space character) only; tabs and
// other white space stay.
QString trimBlanks(const QString &text);
