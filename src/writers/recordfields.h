#pragma once
// The primitives every bank record is made of: fills and cuts, amounts in
// whole cents and as "0.00" text, dates and times by parts, and the rule that
// keeps cell text from adding or splitting a field or a record.
//
//   zeroFill("123", 6)        "000123"      the last 6 of 6 zeros + value
//   zeroFill("12345678", 6)   "345678"
//   blankFill("Acme", 6)      "Acme  "      the first 6 of value + 6 blanks
//   rightAlign("12.50", 8)    "   12.50"
//   amountText(12550)         "125.50"      never "-0.00"
//   dollarText(123450)        "1234.5"      no trailing zeros, no point for whole dollars
//   formatDateParts(7/4/2025, "MMDDYY")  "070425"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <QTime>

#include <optional>

// The last n characters of n "0" characters followed by value: right-aligned,
// zero-filled; a longer value loses its leading characters. A minus sign
// stays where the value has it (-12345 in 10 gives "0000-12345").
QString zeroFill(const QString &value, int n);
// The first n characters of value followed by n blanks: left-aligned,
// blank-filled; a longer value loses its end.
QString blankFill(const QString &value, int n);
// The last n characters of n blanks followed by value: right-aligned with
// blanks; a longer value loses its leading characters.
QString rightAlign(const QString &value, int n);
// The first (last) n characters of value, no fill: a shorter value stays
// shorter.
QString cutFirst(const QString &value, int n);
QString cutLast(const QString &value, int n);

// Amounts are whole cents (platform/cents.h: Cents::fromAmount is the one
// conversion from an amount).
// Whole cents as plain decimal digits, a leading "-" when negative.
QString centsText(qint64 cents);
// Whole cents as "0.00" text: at least one digit before the point, exactly
// two after it, no thousands separator, "-" in front when negative. Zero is
// "0.00", never "-0.00".
QString amountText(qint64 cents);

// Whole cents as plain dollar text: "-" in front when negative, the dollars
// (at least one digit, no thousands separator), and a point with the cents
// only when there are any, without a trailing zero: 123450 "1234.5", 10000
// "100", 7 "0.07", 0 "0".
QString dollarText(qint64 cents);

// A date by parts: "YYYY" the year in four digits, "YY" its last two, "MM"
// the month and "DD" the day with a leading zero, "DDD" the day of the year
// (Julian day, 001 to 366); every other character stands for itself
// ("MM/DD/YYYY", "YYDDD"). "" for an invalid date.
QString formatDateParts(const QDate &date, const QString &pattern);
// A time of day by parts: "HH" the hour 00-23, "MM" the minute, "SS" the
// second; every other character stands for itself. "" for an invalid time.
QString formatTimeParts(const QTime &time, const QString &pattern);

// Text as a field may hold it: CR, LF, Tab and every other control
// character (U+0000-U+001F, U+007F-U+009F, the line and paragraph
// separators U+2028 and U+2029) become a blank, so that no cell text can
// split a record or add a field.
QString fieldSafeText(const QString &text);

// Every character replaced by its own capital, one for one, so that widths
// and cuts hold ("cory's café" gives "CORY'S CAFÉ"): a letter never becomes
// two ("ß" stays) and a letter whose capital Windows-1252 cannot hold stays
// as it is ("µ"), so upper case never writes a "?" that was a letter.
// Nothing else is removed or changed.
QString upperCase(const QString &text);
// The text without any of the characters of characters.
QString withoutCharacters(const QString &text, const QString &characters);
// "Cut to n, trimmed": the first n characters, then the blanks at both ends
// removed. The text is made field-safe first, so that a Tab or line break
// cut at the end becomes a blank that is trimmed, never one left behind.
// A transform for TextSource::then: payeeWithoutCommas().then(cutAndTrim(30)).
std::function<QString(const QString &)> cutAndTrim(int n);
