#pragma once
// When a report's check number is a check number. (An amount is zero when
// its whole cents are 0: Cents, platform/cents.h.)

#include <QString>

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
