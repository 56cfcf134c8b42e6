#pragma once
// Finding a report column by its title, and the date layouts that bank
// formats choose by number.

#include "intake/reporttable.h"

#include <QDate>
#include <QString>

// The column (from 1) whose title in row 1 equals `title`, blanks at both
// ends and letter case ignored on both sides; the leftmost one when several
// do; 0 when none does (also for an empty table).
int getColumnIndex(const QString &title, const ReportTable &table);

// A date layout, 1 to 21 (see getDateFormatText); no other value names one.
using DateFormatCode = int;

// `date` written in the layout of `code`: MM and DD two-digit month and day,
// M the month without a leading zero, YY the last two digits of the year,
// YYYY the four-digit year; "-" and "/" stand for themselves whatever the
// machine's locale. "" for any other code or an invalid date.
QString formatDateByCode(const QDate &date, DateFormatCode code);

// The layout's pattern text, "MMDDYY" (1) to "M/DD/YY" (21); "" for any other
// code.
QString getDateFormatText(DateFormatCode code);
