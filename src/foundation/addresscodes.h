#pragma once
// Address helpers for payer and payee addresses: state, province and
// territory codes of the United States, Canada and Australia, ISO 3166-1
// alpha-2 country codes, and United States ZIP codes. None of them keeps state
// or fails: unrecognised input gives False, "" or the input back, as stated.

#include <QString>

// True when `stateCode`, upper-cased (not trimmed), is a code of
// `countryCode`: "US" (the states, DC, the territories and AA, AP, AE), "CA"
// (provinces and territories) or "AU" (states, territories and "AUS"). The
// country code is compared exactly: "us" or " US" is no known country.
bool isValidStateCode(const QString &stateCode, const QString &countryCode);

// The code of a state name, abbreviation or code of the three countries
// ("n.y." and " New York " give "NY", "Québec" gives "QC", "Western
// Australia" gives "WA"): points removed, outer blanks removed, case ignored.
// An unrecognised text comes back exactly as passed.
QString getStateCode(const QString &stateText);

// `countryName` unchanged when it is not empty (one blank is not empty);
// otherwise the country that the state text (upper-cased, not trimmed) points
// to: "United States", "Canada", "Australia", "Brazil", "United Kingdom",
// "New Zealand", "South Africa", "Spain" or "Ireland"; "" when none.
// "WA" and "NT" give "United States" and "Canada".
QString getCountryFromState(const QString &stateText, const QString &countryName);

// A country as typed, tidied: runs of blanks made single, outer blanks
// removed; a common alias ("USA", "uk", "Antigua") becomes the country's name
// ("United States", "United Kingdom", "Antigua And Barbuda"), any other text
// keeps its case.
QString normalizeCountryName(const QString &countryText);

// The two-letter ISO 3166-1 code of a country name or alias, in any case and
// with any blanks around it ("us", "England", "Côte d'Ivoire"); "" when the
// country is not recognised.
QString getCountryCode(const QString &countryText);

// The digits of a ZIP text as NNNNN or NNNNN-NNNN; "" unless exactly 5 or 9
// digits are found (blanks, dashes and letters are dropped first).
QString formatUSZipCode(const QString &zipText);

// True when the text, with only its digits and dashes kept, is NNNNN,
// NNNNNNNNN or NNNNN-NNNN.
bool isValidZipCode(const QString &zipText);

// The text with only its digits and dashes kept: returned as it is when it
// holds a dash, NNNNN as it is, NNNNNNNNN as NNNNN-NNNN, anything else "".
QString formatZipCode(const QString &zipText);
