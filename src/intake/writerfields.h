#pragma once
// Small helpers that bank writers share to turn report cells into field
// values.

#include "intake/reporttable.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// The payee's print name when the report carries one, else the name itself.
// The first report row whose "Name" equals nameCell (exact) decides: its
// "Custom Print Name As" (or, without that column, "Custom Print Vendor Name
// As"), then its "Custom Print Customer Name As"; when both are empty the
// result is nameCell without surrounding blanks. A print name is returned
// unchanged.
QString getPayeeName(const QString &nameCell, const ReportTable &reportTable);

// Trimmed, upper-cased, then only the letters A-Z and blanks kept.
QString upperCaseLettersAndSpaces(const QString &text);

// The amount of a voided check as its memo states it after the void mark
// ("VOID: 1,250.00" gives 1250, "Voided - (75.10)" gives 75.1): the word after
// the mark must read as a number with exactly two decimals once "-", "(" and
// ")" are dropped. Never negative; 0 for any memo it cannot read.
double getVoidedAmount(const QString &memo);

// The memo with every run of blanks made one blank and the void-mark spellings
// "VOIDED -", "VOID -", "VOIDED :", "VOID :" and "VOIDED:" (any case) written
// "VOID:". Not trimmed.
QString normalizeVoidMark(const QString &memo);
// True for a first word of a normalised memo that marks a void: "VOID",
// "VOIDED" or "VOID:" in any case.
bool isVoidWord(const QString &word);
// True when the first word of the normalised memo is a void word. Only a memo
// that starts with "VOID" (any case) can give one, so no other memo is
// normalised.
bool memoMarksVoid(const QString &memo);
// The one void rule of the bank files, the history and the review files: a
// row is a void when its memo marks it (memoMarksVoid) and its amount is
// zero (whole cents 0). A row with any other amount is money paid out, an
// issued check at its report amount, whatever its memo says ("Void fill
// packaging" at -50.00); an amount that does not read is no void either.
bool isVoidRow(const QString &memo, const std::optional<Cents> &amount);
// A void's amount as the bank files and the review files write it:
// getVoidedAmount of its memo in whole cents (nothing when they do not fit).
std::optional<Cents> voidedCents(const QString &memo);

// The last day of the month of dateValue, with the same time of day.
QDate lastDayOfMonth(const QDate &dateValue);
QDateTime lastDayOfMonth(const QDateTime &dateValue);

// 1 for 1 January up to 365 or 366 for 31 December. A time of day counts as a
// fraction of a day and the difference is rounded half to even, so a time
// after noon gives the next day's number.
int dayOfYear(const QDate &dateValue);
int dayOfYear(const QDateTime &dateValue);

// The next file control number: the global setting lastFCN (default the
// last width characters of the table's default) plus 1, or today's serial day number when
// the stored value is no number; cut to its last width characters, stored
// back and returned. Not zero-filled.
QString makeFileControlNumber(int width);
