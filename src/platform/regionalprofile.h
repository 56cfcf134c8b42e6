#pragma once
// The regional profile: the one place where cell values become text and where
// texts are read back as numbers and dates. The program always works with the
// United States profile, whatever the machine's locale, so that bank files and
// review files never change with the machine; tests may install another one.
//
// Both directions use it everywhere:
//   numberToText(-125.5)                        "-125.5"
//   dateToText(QDate(2024, 1, 5))               "1/5/2024"
//   dateTimeToText(5 Jan 2024 14:30)            "1/5/2024 2:30:00 PM"
//   readNumber("($1,234.50)")                   -1234.5
//   readDate("Jan 5, 2024"), readDate("2024-01-05"), readDate("1/5/24")
//                                               5 January 2024
//   formatDate(QDate(2024, 1, 5), "MM/dd/yyyy") "01/05/2024"
//
// Reading never raises and never guesses: a text that does not follow the
// rules below is "not a number" or "not a date".

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

struct RegionalProfile {
    // Short date as cells show it: d, dd, M, MM, yy, yyyy and literal
    // characters. "/" is always the character "/" itself.
    QString shortDatePattern;
    // The separator typed between the numeric parts of a date ("-" and "/"
    // are read too).
    QString dateSeparator;
    // Time of day as cells show it: h, hh (12-hour when "AM/PM" is present,
    // else 24-hour), H, HH (24-hour), mm, ss and "AM/PM".
    QString timePattern;
    QChar decimalPoint;
    QChar thousandsSeparator;
    QString currencySign;
    QStringList monthNames; // January .. December; their first three letters are read too
    QString amDesignator;
    QString pmDesignator;
    // A two-digit year yy reads as the year ending in yy that is at most this
    // one and more than 100 years before it (2029: 00-29 are 2000-2029, 30-99
    // are 1930-1999).
    int twoDigitYearMax = 2029;
};

// The United States profile: "M/d/yyyy", "/", "h:mm:ss AM/PM", ".", ",", "$",
// English month names, AM and PM, two-digit years up to 2029.
RegionalProfile unitedStatesProfile();

// The installed profile; the United States one until another is installed.
const RegionalProfile &regionalProfile();
// Installs a profile (nullptr restores the United States one). The caller
// keeps ownership. For tests.
void setRegionalProfile(const RegionalProfile *profile);

// ---- Values to text ----

// A number as plain decimal text, as the program's cells hold numbers: up to
// 15 significant digits, no thousands separator, no currency sign, trailing
// zeros dropped ("1234.5", "-0.1", "100"); exponent form only for very large
// or very small magnitudes ("1E+15", "1E-05"). Zero is "0"; a value that is
// not finite gives "".
QString numberToText(double value);

// A date in the short date pattern ("1/5/2024"); "" for an invalid date.
QString dateToText(const QDate &date);

// A date and time as a cell holds it: the short date, and when the value has a
// time of day, a blank and the time ("1/5/2024 2:30:00 PM"). A value on day 0
// of the serial calendar (30 December 1899) is a bare time ("2:30:00 PM");
// "" for an invalid value. The date and time are taken as they are held, with
// no conversion between time zones.
QString dateTimeToText(const QDateTime &value);

// A date written with a pattern: d, dd, M, MM, MMM, MMMM (profile month
// names), yy, yyyy; every other character stands for itself ("/" included).
// "" for an invalid date.
QString formatDate(const QDate &date, const QString &pattern);

// ---- Text to values ----

// "Reads as a number". After removing surrounding blanks, the text is:
//   [one sign][currency sign] digits [. digits] [exponent] [one sign]
// where the sign ("+" or "-") stands either first (before or after the
// currency sign) or last, never both; the digits before the decimal point may
// hold thousands separators, each between two digits ("1,234,567"; their
// grouping is not checked: "12,34" is 1234); there is at least one digit before or after the single decimal
// point; the exponent is "E" or "e", an optional sign and digits. Instead of a
// sign, parentheses around the whole make the number negative
// ("($1,234.50)"). Refused: the empty text, a lone sign, point, currency sign
// or separator, letters, two points, a separator not between digits (",12",
// "1,,2", "1,.5"), blanks
// inside, and a value beyond the range of a double.
bool readsAsNumber(const QString &text);
// The number a text reads as; nothing when it does not read as a number.
// Zero is always +0.
std::optional<double> readNumber(const QString &text);

// "Reads as a date". After removing surrounding blanks, the text is a date,
// optionally followed by blanks and a time of day:
//   numeric    month/day/year in the order of the short date pattern, the
//              parts joined by "/", "-" or the date separator (the same one
//              twice): "1/5/2024", "01-05-24"; or year first with a four-digit
//              year: "2024-01-05", "2024/1/5"
//   month name "Jan 5, 2024", "January 5 2024", "5 January 2024",
//              "05-Jan-24", "5 Jan. 2024" (full English name or its first
//              three letters, any case)
//   time       "14:30", "2:30 PM", "2:30:00 pm" (hours 0-23, or 1-12 with
//              AM/PM; minutes and seconds two digits)
// Month and day have one or two digits, the year two or four (a four-digit
// year from 100 to 9999); the day must exist in its month. A bare time, a bare
// number, a date without a year and any other form is not a date.
bool readsAsDate(const QString &text);
// The date a text reads as (its time of day is dropped); nothing when it does
// not read as a date.
std::optional<QDate> readDate(const QString &text);
// The date and time a text reads as (midnight when it has no time). The value
// is a wall-clock time held as UTC so that no daylight-saving gap can move it:
// compare its date() with currentDate() rather than the value with
// currentDateTime().
std::optional<QDateTime> readDateTime(const QString &text);
