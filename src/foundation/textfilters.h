#pragma once
// Filters that bank writers and check tests apply to report cells: accent
// folding and keeping only the characters a bank file accepts.

#include <QString>

// The replacement of one accented character ("" when it has none).
QString getAccentReplacement(QChar c);
QString getAccentReplacement(const QString &character);

// Every character replaced by its accent replacement where it has one.
QString removeAccents(const QString &text);

// Folds accents of the trimmed text, keeps letters, digits, blanks and the
// characters of allowedChars; then, when removeChars is not empty, trims and
// drops the characters of removeChars.
QString cleanTextWithoutAccents(const QString &text, const QString &allowedChars, const QString &removeChars);

// Folded letters and blanks only, case kept.
QString lettersAndSpacesOnly(const QString &text);

// Digits and the characters of allowedChars only (no folding).
QString digitsOnly(const QString &text, const QString &allowedChars);

// A letter for these filters: its upper-case form is one of A-Z.
bool isFilterLetter(QChar c);
bool isFilterDigit(QChar c);
