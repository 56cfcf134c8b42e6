#pragma once
// Filters that bank writers and check tests apply to report cells: accent
// folding and keeping only the characters a bank file accepts.

#include <QString>

// The replacement of one accented character ("" when it has none).
QString getAccentReplacement(QChar c);
QString getAccentReplacement(const QString &character);

// Every character replaced by its accent replacement where it has one.
QString removeAccents(const QString &text);

// Keeps, of the trimmed text, letters A-Z and a-z, digits, blanks and the
// characters of allowedChars (accented letters only when listed there); then,
// when removeChars is not empty, trims and drops the characters of
// removeChars. Blanks left at an end by the dropping stay when removeChars is
// empty.
QString cleanText(const QString &text, const QString &allowedChars, const QString &removeChars);

// cleanText of the text with its accents folded first.
QString cleanTextWithoutAccents(const QString &text, const QString &allowedChars, const QString &removeChars);

// Folded letters and blanks only, case kept.
QString lettersAndSpacesOnly(const QString &text);

// Digits and the characters of allowedChars only (no folding).
QString digitsOnly(const QString &text, const QString &allowedChars);

// A letter for these filters: its upper-case form is one of A-Z.
bool isFilterLetter(QChar c);
bool isFilterDigit(QChar c);
