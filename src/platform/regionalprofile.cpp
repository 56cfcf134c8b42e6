#include "platform/regionalprofile.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <string>
#include <cmath>

namespace {

const RegionalProfile g_unitedStates = unitedStatesProfile();
// Null means the United States profile; setRegionalProfile stores the pointer without copying the
// profile.
const RegionalProfile *g_profile = nullptr;

// dateTimeToText writes only the time of a value on this day, so this date stands for a time with
// no date.
const QDate kSerialDayZero(1899, 12, 30);

// Appends value with at least width digits, zero-filled.
void appendNumber(QString &out, int value, int width)
{
    // Negative values are padded by QString::arg, since the digit loop below only handles values
    // of zero or more.
    if (value < 0) {
        out += QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
        return;
    }
    // Twelve places hold the at most ten digits of a non-negative int; they are collected last
    // digit first and written reversed, so 7 with width 2 gives "07".
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i)
        out += QLatin1Char('0');
    while (n > 0)
        out += QLatin1Char(digits[--n]);
}

// Length of the run of equal characters that starts at `pos`.
qsizetype runLength(QStringView pattern, qsizetype pos)
{
    // At least 1, counting the character at pos itself; "yyyy/" at 0 gives 4.
    qsizetype n = 1;
    while (pos + n < pattern.size() && pattern.at(pos + n) == pattern.at(pos))
        ++n;
    return n;
}

void appendMonthName(QString &out, int month, bool full)
{
    const QStringList &names = regionalProfile().monthNames;
    // A month outside the profile's names adds nothing; a short name is the first three letters of
    // the full one.
    if (month < 1 || month > names.size())
        return;
    const QString &name = names.at(month - 1);
    out += full ? QStringView(name) : QStringView(name).left(3);
}

// Writes a date and time with a pattern of d, M, y (date) and, when
// `withTime`, h, H, m, s and "AM/PM" (time) letters; other characters stand
// for themselves.
QString formatPattern(const QDate &date, const QTime &time, QStringView pattern, bool withTime)
{
    const RegionalProfile &profile = regionalProfile();
    const QLatin1String ampm("AM/PM");
    // Only "AM/PM" in a time pattern switches "h" to a 12-hour clock; without it both h and H give
    // 0 to 23.
    const bool twelveHour = withTime && pattern.contains(ampm);
    QString out;
    out.reserve(pattern.size() + 8);
    qsizetype pos = 0;
    while (pos < pattern.size()) {
        // Matched before the letter runs, so that the M inside "AM/PM" is not taken as a month
        // while a time is written.
        if (twelveHour && pattern.mid(pos).startsWith(ampm)) {
            out += time.hour() < 12 ? profile.amDesignator : profile.pmDesignator;
            pos += ampm.size();
            continue;
        }
        const QChar c = pattern.at(pos);
        const qsizetype n = runLength(pattern, pos);
        const bool timeLetter
            = c == QLatin1Char('h') || c == QLatin1Char('H') || c == QLatin1Char('m') || c == QLatin1Char('s');
        // In a date alone the time letters are copied as they stand; "m" always means minutes,
        // months being "M".
        if (timeLetter && !withTime) {
            out += pattern.mid(pos, n);
            pos += n;
            continue;
        }
        switch (c.unicode()) {
        case 'd':
            // One letter writes no padding, two or more write two digits: day 5 gives "5" with d
            // and "05" with dd.
            appendNumber(out, date.day(), n >= 2 ? 2 : 1);
            break;
        case 'M':
            // Three M give the first three letters of the month name, four or more the full name,
            // one or two the number.
            if (n >= 3)
                appendMonthName(out, date.month(), n >= 4);
            else
                appendNumber(out, date.month(), n == 2 ? 2 : 1);
            break;
        case 'y':
            // Four or more y write the whole year; fewer write its last two digits, so 2024 gives
            // "24".
            if (n >= 4)
                appendNumber(out, date.year(), 4);
            else
                appendNumber(out, date.year() % 100, 2);
            break;
        case 'h':
        case 'H': {
            int hour = time.hour();
            // On a 12-hour clock hour 0 becomes 12 and 13 to 23 become 1 to 11: 13:05 with "h"
            // gives "1".
            if (c == QLatin1Char('h') && twelveHour) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            appendNumber(out, hour, n >= 2 ? 2 : 1);
            break;
        }
        case 'm':
            appendNumber(out, time.minute(), n >= 2 ? 2 : 1);
            break;
        case 's':
            appendNumber(out, time.second(), n >= 2 ? 2 : 1);
            break;
        // Any other run, such as separators or spaces, is copied unchanged.
        default:
            out += pattern.mid(pos, n);
            break;
        }
        pos += n;
    }
    return out;
}

// ---- Numbers ----

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

void appendDigits(std::string &out, QStringView digits)
{
    for (QChar c : digits)
        out += char(c.unicode());
}

// Digits before the decimal point, optionally grouped by thousands
// separators ("1,234,567": 1-3 digits, then groups of exactly 3); appends the
// bare digits to `digits`.
bool readIntegerPart(QStringView part, QChar separator, std::string &digits)
{
    qsizetype start = 0;
    // With ",", "1,234" gives the groups "1" and "234" and appends "1234"; "1,,2" fails on its
    // empty group, while an empty part with no separator is accepted and appends nothing.
    for (int group = 0;; ++group) {
        qsizetype end = part.indexOf(separator, start);
        const bool last = end < 0;
        if (last)
            end = part.size();
        const QStringView digitsOfGroup = part.mid(start, end - start);
        if (!allDigits(digitsOfGroup))
            return false;
        // Without any separator the part is one run of digits of any length;
        // a separator stands between two digits, whatever the groups' sizes.
        if (!(group == 0 && last) && digitsOfGroup.isEmpty())
            return false;
        appendDigits(digits, digitsOfGroup);
        if (last)
            return true;
        // Past the separator itself.
        start = end + 1;
    }
}

// The text without the blanks at both ends (trimBlanks without a copy).
QStringView withoutBlanks(QStringView text)
{
    // Only spaces count as blanks; tabs and line feeds stay part of the text.
    while (!text.isEmpty() && text.front() == QLatin1Char(' '))
        text = text.mid(1);
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    return text;
}

// ---- Dates ----

// A run of at most 9 ASCII digits as a number.
int fieldNumber(QStringView digits)
{
    // Every caller passes at most four digits, so the value cannot overflow an int.
    int value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - '0');
    return value;
}

// The year of a two- or four-digit year field; 0 when it is neither.
int yearOf(QStringView field)
{
    if (field.size() == 4) {
        const int year = fieldNumber(field);
        // Four digits below 100, as in "0099", read as no year.
        return year >= 100 ? year : 0;
    }
    if (field.size() == 2) {
        // Two digits take the century of twoDigitYearMax, or the one before when that would pass
        // it: with 2029, "29" is 2029 and "30" is 1930.
        const int max = regionalProfile().twoDigitYearMax;
        int year = max - max % 100 + fieldNumber(field);
        if (year > max)
            year -= 100;
        return year;
    }
    return 0;
}

// 1-12 for a month name or its first three letters (any case), else 0.
int monthOf(QStringView name)
{
    const QStringList &names = regionalProfile().monthNames;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QStringView full = names.at(i);
        // The first three letters are accepted as well, so both "Sep" and "September" give 9.
        if (name.compare(full, Qt::CaseInsensitive) == 0 || name.compare(full.left(3), Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

std::optional<QDate> makeDate(int year, int month, int day)
{
    // Years below 100 are refused, so the 0 that yearOf returns for a bad field never makes a
    // date.
    if (year < 100 || year > 9999 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

// Which of day, month and year the short date pattern names first, second
// and third ("dmy", "mdy", "ymd").
void fieldOrder(char order[3])
{
    // Takes the first d, m and y, in any case and each only once, so "M/d/yyyy" gives "mdy"; a
    // pattern lacking one of the three falls back to "mdy".
    int found = 0;
    for (QChar c : regionalProfile().shortDatePattern) {
        const char16_t f = c.toLower().unicode();
        if ((f == u'd' || f == u'm' || f == u'y') && found < 3
            && std::find(order, order + found, char(f)) == order + found)
            order[found++] = char(f);
    }
    if (found < 3) {
        order[0] = 'm';
        order[1] = 'd';
        order[2] = 'y';
    }
}

bool isDateSeparator(QChar separator)
{
    // Slash and hyphen are always accepted; the profile's own separator only when it is a single
    // character.
    const QString &own = regionalProfile().dateSeparator;
    return separator == QLatin1Char('/') || separator == QLatin1Char('-')
        || (own.size() == 1 && own.at(0) == separator);
}

// End of the run of ASCII digits that starts at from.
qsizetype digitRunEnd(QStringView text, qsizetype from)
{
    while (from < text.size() && isAsciiDigit(text.at(from)))
        ++from;
    return from;
}

// Three runs of digits joined by the same separator twice ("1/5/2024").
std::optional<QDate> readNumericDate(QStringView text)
{
    // One line feed may close the text (as "$" in a pattern allows).
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // For "1/5/2024", end1 is 1 with separator "/", end2 is 3, and end3 is 8, the end of the text.
    const qsizetype end1 = digitRunEnd(text, 0);
    if (end1 == 0 || end1 >= text.size())
        return std::nullopt;
    const QChar separator = text.at(end1);
    const qsizetype end2 = digitRunEnd(text, end1 + 1);
    if (end2 == end1 + 1 || end2 >= text.size() || text.at(end2) != separator)
        return std::nullopt;
    const qsizetype end3 = digitRunEnd(text, end2 + 1);
    // Both separators must be the same and the third run must reach the end, so "1/5-2024" and
    // "1/5/2024x" fail.
    if (end3 == end2 + 1 || end3 != text.size() || !isDateSeparator(separator))
        return std::nullopt;
    const QStringView fields[3] = {text.left(end1), text.mid(end1 + 1, end2 - end1 - 1), text.mid(end2 + 1)};
    // A day or month field of more than two digits reads as 0, which makeDate refuses.
    const auto dayOrMonth = [](QStringView f) { return f.size() <= 2 ? fieldNumber(f) : 0; };
    // A four-digit first field is always read as year, month, day, as in "2024-01-05", whatever
    // order the profile gives.
    if (fields[0].size() == 4)
        return makeDate(yearOf(fields[0]), dayOrMonth(fields[1]), dayOrMonth(fields[2]));
    char order[3];
    fieldOrder(order);
    int year = 0, month = 0, day = 0;
    // With the order "mdy" and twoDigitYearMax 2029, "1/5/24" reads as January 5, 2024.
    for (int i = 0; i < 3; ++i) {
        switch (order[i]) {
        case 'y':
            year = yearOf(fields[i]);
            break;
        case 'm':
            month = dayOrMonth(fields[i]);
            break;
        default:
            day = dayOrMonth(fields[i]);
            break;
        }
    }
    return makeDate(year, month, day);
}

std::optional<QDate> readNamedMonthDate(QStringView view)
{
    // Both forms hold a month name.
    if (std::none_of(view.begin(), view.end(), [](QChar c) { return c.isLetter() && c.unicode() < 128; }))
        return std::nullopt;
    // Month first matches "Jan. 5, 2024" or "January 5 24"; day first matches "5-Jan-2024" or "5
    // January 2024". A three-digit year matches neither.
    static const QRegularExpression monthFirst(
        QStringLiteral("^([A-Za-z]+)\\.? +([0-9]{1,2})(?:, *| +)([0-9]{2}|[0-9]{4})$"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^([0-9]{1,2})(?: +|-)([A-Za-z]+)\\.?(?: +|-)([0-9]{2}|[0-9]{4})$"));
    const QString text = view.toString();
    QRegularExpressionMatch m = monthFirst.match(text);
    // An unknown word gives month 0 from monthOf, which makeDate refuses.
    if (m.hasMatch())
        return makeDate(yearOf(m.capturedView(3)), monthOf(m.capturedView(1)), fieldNumber(m.capturedView(2)));
    m = dayFirst.match(text);
    if (m.hasMatch())
        return makeDate(yearOf(m.capturedView(3)), monthOf(m.capturedView(2)), fieldNumber(m.capturedView(1)));
    return std::nullopt;
}

// Cuts a trailing time of day off `text`. False when the text ends in
// something shaped like a time that is not a valid one.
bool takeTime(QString &text, QTime &time)
{
    static const QRegularExpression shape(
        QStringLiteral(" +([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?(?: *([A-Za-z]+))?$"));
    const QRegularExpressionMatch m = shape.match(text);
    // A text with no trailing time reads as midnight, but only when it holds no colon at all; a
    // colon elsewhere means a malformed time, and the whole text is refused.
    time = QTime(0, 0);
    if (!m.hasMatch())
        return !text.contains(QLatin1Char(':'));
    int hour = fieldNumber(m.capturedView(1));
    const int minute = fieldNumber(m.capturedView(2));
    const int second = fieldNumber(m.capturedView(3));
    const QString designator = m.captured(4);
    // With a designator the hour must be 1 to 12: "12 AM" becomes 0, "12 PM" stays 12 and "1 PM"
    // becomes 13. Any word other than the two designators is refused.
    if (!designator.isEmpty()) {
        const RegionalProfile &profile = regionalProfile();
        const bool am = designator.compare(profile.amDesignator, Qt::CaseInsensitive) == 0;
        const bool pm = designator.compare(profile.pmDesignator, Qt::CaseInsensitive) == 0;
        if ((!am && !pm) || hour < 1 || hour > 12)
            return false;
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // Without a designator the 24-hour limits apply, so "24:00" fails here.
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    time = QTime(hour, minute, second);
    // The cut starts at the blanks before the time, so the date part is left without them.
    text.truncate(m.capturedStart(0));
    return true;
}

} // namespace

RegionalProfile unitedStatesProfile()
{
    // The twelve names are indexed 0 to 11 for months 1 to 12 by both monthOf and appendMonthName.
    RegionalProfile p;
    p.shortDatePattern = QStringLiteral("M/d/yyyy");
    p.dateSeparator = QStringLiteral("/");
    p.timePattern = QStringLiteral("h:mm:ss AM/PM");
    p.decimalPoint = QLatin1Char('.');
    p.thousandsSeparator = QLatin1Char(',');
    p.currencySign = QStringLiteral("$");
    p.monthNames = {
        QStringLiteral("January"),   QStringLiteral("February"), QStringLiteral("March"),    QStringLiteral("April"),
        QStringLiteral("May"),       QStringLiteral("June"),     QStringLiteral("July"),     QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("October"),  QStringLiteral("November"), QStringLiteral("December"),
    };
    p.amDesignator = QStringLiteral("AM");
    p.pmDesignator = QStringLiteral("PM");
    p.twoDigitYearMax = 2029;
    return p;
}

const RegionalProfile &regionalProfile()
{
    // While installed, the profile must stay alive; passing nullptr to setRegionalProfile restores
    // the United States one.
    return g_profile ? *g_profile : g_unitedStates;
}

void setRegionalProfile(const RegionalProfile *profile)
{
    g_profile = profile;
}

QString numberToText(double value)
{
    // Infinity and NaN give an empty text.
    if (!std::isfinite(value))
        return QString();
    // This also writes negative zero as "0".
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    // Fifteen significant digits give "0.1" for 0.1 rather than its longer exact expansion, and
    // 1e20 gives "1e+20", written "1E+20" below.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    const qsizetype size = result.ptr - buffer;
    // Only the point is localised; no thousands separators are written.
    const char16_t point = regionalProfile().decimalPoint.unicode();
    QString text(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < size; ++i) {
        const char c = buffer[i];
        out[i] = c == '.' ? point : c == 'e' ? u'E' : char16_t(c);
    }
    return text;
}

QString dateToText(const QDate &date)
{
    return formatDate(date, regionalProfile().shortDatePattern);
}

QString dateTimeToText(const QDateTime &value)
{
    if (!value.isValid())
        return QString();
    const QDate date = value.date();
    const QTime time = value.time();
    const QString timeText = formatPattern(date, time, regionalProfile().timePattern, true);
    // A value on serial day zero is written as its time alone, and a value at midnight as its date
    // alone.
    if (date == kSerialDayZero)
        return timeText;
    if (time == QTime(0, 0))
        return dateToText(date);
    return dateToText(date) + QLatin1Char(' ') + timeText;
}

QString formatDate(const QDate &date, const QString &pattern)
{
    if (!date.isValid())
        return QString();
    // The time is left invalid because time letters are copied, not read, when withTime is false.
    return formatPattern(date, QTime(), pattern, false);
}

bool readsAsNumber(const QString &text)
{
    return readNumber(text).has_value();
}

std::optional<double> readNumber(const QString &text)
{
    const RegionalProfile &profile = regionalProfile();
    QStringView s = withoutBlanks(text);
    bool negative = false;
    bool parentheses = false;
    // Parentheses mean negative, as in "(12.50)"; a sign inside them makes the text no number.
    if (s.size() >= 2 && s.front() == QLatin1Char('(') && s.back() == QLatin1Char(')')) {
        s = s.mid(1, s.size() - 2);
        parentheses = true;
        negative = true;
    }

    // A sign and a currency sign in front, in either order; or a sign last.
    qsizetype begin = 0;
    qsizetype end = s.size();
    bool signSeen = false;
    bool currencySeen = false;
    // At most one sign and one currency sign, either first, so "-$5" and "$-5" both read -5.
    for (;;) {
        if (!signSeen && begin < end && isSign(s.at(begin))) {
            signSeen = true;
            negative = s.at(begin) == QLatin1Char('-');
            ++begin;
        } else if (!currencySeen && !profile.currencySign.isEmpty() && s.mid(begin).startsWith(profile.currencySign)) {
            currencySeen = true;
            begin += profile.currencySign.size();
        } else {
            break;
        }
    }
    // A trailing sign counts only when no sign came first: "5-" reads -5.
    if (!signSeen && end > begin && isSign(s.at(end - 1))) {
        signSeen = true;
        negative = s.at(end - 1) == QLatin1Char('-');
        --end;
    }
    if (parentheses && signSeen)
        return std::nullopt;
    const QStringView body = s.mid(begin, end - begin);

    // Mantissa and exponent.
    const qsizetype exponentAt = body.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    const QStringView mantissa = exponentAt < 0 ? body : body.left(exponentAt);
    const QStringView exponent = exponentAt < 0 ? QStringView() : body.mid(exponentAt + 1);
    if (exponentAt >= 0) {
        const QStringView expDigits = !exponent.isEmpty() && isSign(exponent.front()) ? exponent.mid(1) : exponent;
        if (expDigits.isEmpty() || !allDigits(expDigits))
            return std::nullopt;
    }
    // Only the first decimal point splits the mantissa; a second one falls into the fraction,
    // which then fails allDigits.
    const qsizetype point = mantissa.indexOf(profile.decimalPoint);
    const QStringView integerPart = point < 0 ? mantissa : mantissa.left(point);
    const QStringView fraction = point < 0 ? QStringView() : mantissa.mid(point + 1);

    // The number in plain C notation: digits, point, fraction, exponent.
    std::string plain;
    plain.reserve(std::size_t(body.size()) + 2);
    if (!readIntegerPart(integerPart, profile.thousandsSeparator, plain) || !allDigits(fraction))
        return std::nullopt;
    // A digit is needed before or after the point: "" and "." are refused, while ".5" becomes
    // "0.5".
    if (plain.empty() && fraction.isEmpty())
        return std::nullopt;
    if (plain.empty())
        plain += '0';
    if (!fraction.isEmpty()) {
        plain += '.';
        appendDigits(plain, fraction);
    }
    if (exponentAt >= 0) {
        plain += 'e';
        // The exponent's first character, a sign or its first digit, then the rest of its digits.
        plain += char(exponent.front().unicode());
        appendDigits(plain, exponent.mid(1));
    }
    double value = 0;
    bool ok = false;
    if (exponentAt < 0 && plain.size() <= 40) {
        // Between 1e-40 and 1e40 every correctly rounding reader gives the
        // same double; this one needs no conversion to a QString.
        const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
        ok = result.ec == std::errc() && result.ptr == plain.data() + plain.size();
    } else {
        value = QString::fromLatin1(plain.data(), qsizetype(plain.size())).toDouble(&ok); // C locale
    }
    // Results that overflow, such as "1E999", give no number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Zero is returned without a sign, so "-0" reads as 0, not as negative zero.
    if (value == 0)
        return 0.0;
    return negative ? -value : value;
}

namespace {

// The date and the time of day a text reads as; false when it is no date.
bool readDateAndTime(const QString &text, QDate &date, QTime &time)
{
    QStringView s = withoutBlanks(text);
    QString rest; // the text without its time, when it has one
    // A text with no time reads as midnight.
    time = QTime(0, 0);
    // Only a text with a colon can end in a time of day.
    if (s.contains(QLatin1Char(':'))) {
        rest = s.toString();
        if (!takeTime(rest, time))
            return false;
        s = rest;
    }
    // Numeric forms are tried before the named-month forms.
    std::optional<QDate> found = readNumericDate(s);
    if (!found)
        found = readNamedMonthDate(s);
    if (!found)
        return false;
    date = *found;
    return true;
}

} // namespace

bool readsAsDate(const QString &text)
{
    QDate date;
    QTime time;
    return readDateAndTime(text, date, time);
}

std::optional<QDate> readDate(const QString &text)
{
    QDate date;
    QTime time;
    if (!readDateAndTime(text, date, time))
        return std::nullopt;
    return date;
}

std::optional<QDateTime> readDateTime(const QString &text)
{
    QDate date;
    QTime time;
    if (!readDateAndTime(text, date, time))
        return std::nullopt;
    // The time is taken as UTC, so no time zone or daylight-saving shift moves it.
    return QDateTime(date, time, Qt::UTC);
}
