#pragma once
// When a report's amount is zero and its check number a check number.

#include <QString>

// An amount is zero when its whole cents (the amount times 100, rounded half
// to even) are 0: -0.004 is a zero amount, never a check of 0.00.
bool isZeroAmount(double amount);

// A check number cell that reads as a number and is a whole number written
// without an exponent: "2034", "2034.0" and "2,034" are; "2034.5", "1E+20"
// and "A12" are not.
bool readsAsCheckNumber(const QString &checkNumberCell);

// A cell that reads as a number but is no whole check number ("2034.5",
// "1E+20"): it is no check number, whatever the alphanumeric option says.
bool isFractionalCheckNumber(const QString &checkNumberCell);

// The digits of the check number: "2034.0" gives "2034" (a whole number's
// zero fraction is no part of it), "A-12" gives "12".
QString checkNumberDigits(const QString &checkNumberCell);
