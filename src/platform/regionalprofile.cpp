#include "platform/regionalprofile.h"

#include "foundation/textutil.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace {

const RegionalProfile g_unitedStates = unitedStatesProfile();
const RegionalProfile *g_profile = nullptr;

const QDate kSerialDayZero(1899, 12, 30);

QString zeroPadded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Length of the run of equal characters that starts at `pos`.
qsizetype runLength(const QString &pattern, qsizetype pos)
{
    qsizetype n = 1;
    while (pos + n < pattern.size() && pattern.at(pos + n) == pattern.at(pos))
        ++n;
    return n;
}

QString monthName(int month, bool full)
{
    const QStringList &names = regionalProfile().monthNames;
    if (month < 1 || month > names.size())
        return QString();
    const QString &name = names.at(month - 1);
    return full ? name : name.left(3);
}

// Writes a date and time with a pattern of d, M, y (date) and, when
// `withTime`, h, H, m, s and "AM/PM" (time) letters; other characters stand
// for themselves.
QString formatPattern(const QDate &date, const QTime &time, const QString &pattern, bool withTime)
{
    const RegionalProfile &profile = regionalProfile();
    const QString ampm = QStringLiteral("AM/PM");
    const bool twelveHour = pattern.contains(ampm);
    QString out;
    qsizetype pos = 0;
    while (pos < pattern.size()) {
        if (withTime && pattern.mid(pos, ampm.size()) == ampm) {
            out += time.hour() < 12 ? profile.amDesignator : profile.pmDesignator;
            pos += ampm.size();
            continue;
        }
        const QChar c = pattern.at(pos);
        const qsizetype n = runLength(pattern, pos);
        const bool timeLetter = c == QLatin1Char('h') || c == QLatin1Char('H') || c == QLatin1Char('m')
            || c == QLatin1Char('s');
        if (timeLetter && !withTime) {
            out += pattern.mid(pos, n);
            pos += n;
            continue;
        }
        switch (c.unicode()) {
        case 'd':
            out += n >= 2 ? zeroPadded(date.day(), 2) : QString::number(date.day());
            break;
        case 'M':
            if (n >= 4)
                out += monthName(date.month(), true);
            else if (n == 3)
                out += monthName(date.month(), false);
            else
                out += n == 2 ? zeroPadded(date.month(), 2) : QString::number(date.month());
            break;
        case 'y':
            out += n >= 4 ? zeroPadded(date.year(), 4) : zeroPadded(date.year() % 100, 2);
            break;
        case 'h':
        case 'H': {
            int hour = time.hour();
            if (c == QLatin1Char('h') && twelveHour) {
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += n >= 2 ? zeroPadded(hour, 2) : QString::number(hour);
            break;
        }
        case 'm':
            out += n >= 2 ? zeroPadded(time.minute(), 2) : QString::number(time.minute());
            break;
        case 's':
            out += n >= 2 ? zeroPadded(time.second(), 2) : QString::number(time.second());
            break;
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

// Digits before the decimal point, optionally grouped by thousands
// separators; appends the bare digits to `digits`.
bool readIntegerPart(const QString &part, QChar separator, QString &digits)
{
    if (!part.contains(separator)) {
        for (QChar c : part) {
            if (!isAsciiDigit(c))
                return false;
        }
        digits += part;
        return true;
    }
    const QStringList groups = part.split(separator);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString &group = groups.at(i);
        const bool sizeOk = i == 0 ? group.size() >= 1 && group.size() <= 3 : group.size() == 3;
        if (!sizeOk)
            return false;
        for (QChar c : group) {
            if (!isAsciiDigit(c))
                return false;
        }
        digits += group;
    }
    return true;
}

bool allDigits(const QString &text)
{
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

// ---- Dates ----

int fieldNumber(const QString &digits)
{
    return digits.toInt();
}

// The year of a two- or four-digit year field; 0 when it is neither.
int yearOf(const QString &field)
{
    if (field.size() == 4) {
        const int year = fieldNumber(field);
        return year >= 100 ? year : 0;
    }
    if (field.size() == 2) {
        const int max = regionalProfile().twoDigitYearMax;
        int year = max - max % 100 + fieldNumber(field);
        if (year > max)
            year -= 100;
        return year;
    }
    return 0;
}

// 1-12 for a month name or its first three letters (any case), else 0.
int monthOf(const QString &name)
{
    const QStringList &names = regionalProfile().monthNames;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &full = names.at(i);
        if (name.compare(full, Qt::CaseInsensitive) == 0 || name.compare(full.left(3), Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

std::optional<QDate> makeDate(int year, int month, int day)
{
    if (year < 100 || year > 9999 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

// Which of day, month and year the short date pattern names first, second
// and third ("dmy", "mdy", "ymd").
QString fieldOrder()
{
    QString order;
    for (QChar c : regionalProfile().shortDatePattern) {
        const QChar f = c.toLower();
        if ((f == QLatin1Char('d') || f == QLatin1Char('m') || f == QLatin1Char('y')) && !order.contains(f))
            order += f;
    }
    return order.size() == 3 ? order : QStringLiteral("mdy");
}

bool isDateSeparator(const QString &separator)
{
    return separator == QLatin1String("/") || separator == QLatin1String("-")
        || separator == regionalProfile().dateSeparator;
}

std::optional<QDate> readNumericDate(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^([0-9]+)([^0-9])([0-9]+)\\2([0-9]+)$"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch() || !isDateSeparator(m.captured(2)))
        return std::nullopt;
    const QString fields[3] = {m.captured(1), m.captured(3), m.captured(4)};
    const auto dayOrMonth = [](const QString &f) { return f.size() <= 2 ? fieldNumber(f) : 0; };
    if (fields[0].size() == 4)
        return makeDate(yearOf(fields[0]), dayOrMonth(fields[1]), dayOrMonth(fields[2]));
    const QString order = fieldOrder();
    int year = 0, month = 0, day = 0;
    for (int i = 0; i < 3; ++i) {
        switch (order.at(i).unicode()) {
        case 'y': year = yearOf(fields[i]); break;
        case 'm': month = dayOrMonth(fields[i]); break;
        default: day = dayOrMonth(fields[i]); break;
        }
    }
    return makeDate(year, month, day);
}

std::optional<QDate> readNamedMonthDate(const QString &text)
{
    static const QRegularExpression monthFirst(
        QStringLiteral("^([A-Za-z]+)\\.? +([0-9]{1,2})(?:, *| +)([0-9]{2}|[0-9]{4})$"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^([0-9]{1,2})(?: +|-)([A-Za-z]+)\\.?(?: +|-)([0-9]{2}|[0-9]{4})$"));
    QRegularExpressionMatch m = monthFirst.match(text);
    if (m.hasMatch())
        return makeDate(yearOf(m.captured(3)), monthOf(m.captured(1)), fieldNumber(m.captured(2)));
    m = dayFirst.match(text);
    if (m.hasMatch())
        return makeDate(yearOf(m.captured(3)), monthOf(m.captured(2)), fieldNumber(m.captured(1)));
    return std::nullopt;
}

// Cuts a trailing time of day off `text`. False when the text ends in
// something shaped like a time that is not a valid one.
bool takeTime(QString &text, QTime &time)
{
    static const QRegularExpression shape(
        QStringLiteral(" +([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?(?: *([A-Za-z]+))?$"));
    const QRegularExpressionMatch m = shape.match(text);
    time = QTime(0, 0);
    if (!m.hasMatch())
        return !text.contains(QLatin1Char(':'));
    int hour = fieldNumber(m.captured(1));
    const int minute = fieldNumber(m.captured(2));
    const int second = m.captured(3).isEmpty() ? 0 : fieldNumber(m.captured(3));
    const QString designator = m.captured(4);
    if (!designator.isEmpty()) {
        const RegionalProfile &profile = regionalProfile();
        const bool am = designator.compare(profile.amDesignator, Qt::CaseInsensitive) == 0;
        const bool pm = designator.compare(profile.pmDesignator, Qt::CaseInsensitive) == 0;
        if ((!am && !pm) || hour < 1 || hour > 12)
            return false;
        hour = hour % 12 + (pm ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59)
        return false;
    time = QTime(hour, minute, second);
    text.truncate(m.capturedStart(0));
    return true;
}

} // namespace

RegionalProfile unitedStatesProfile()
{
    RegionalProfile p;
    p.shortDatePattern = QStringLiteral("M/d/yyyy");
    p.dateSeparator = QStringLiteral("/");
    p.timePattern = QStringLiteral("h:mm:ss AM/PM");
    p.decimalPoint = QLatin1Char('.');
    p.thousandsSeparator = QLatin1Char(',');
    p.currencySign = QStringLiteral("$");
    p.monthNames = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
        QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December"),
    };
    p.amDesignator = QStringLiteral("AM");
    p.pmDesignator = QStringLiteral("PM");
    p.twoDigitYearMax = 2029;
    return p;
}

const RegionalProfile &regionalProfile()
{
    return g_profile ? *g_profile : g_unitedStates;
}

void setRegionalProfile(const RegionalProfile *profile)
{
    g_profile = profile;
}

QString numberToText(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer).toUpper();
    text.replace(QLatin1Char('.'), regionalProfile().decimalPoint);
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
    return formatPattern(date, QTime(), pattern, false);
}

bool readsAsNumber(const QString &text)
{
    return readNumber(text).has_value();
}

std::optional<double> readNumber(const QString &text)
{
    const RegionalProfile &profile = regionalProfile();
    QString s = trimBlanks(text);
    bool negative = false;
    bool parentheses = false;
    if (s.size() >= 2 && s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
        s = s.mid(1, s.size() - 2);
        parentheses = true;
        negative = true;
    }

    // A sign and a currency sign in front, in either order; or a sign last.
    qsizetype begin = 0;
    qsizetype end = s.size();
    bool signSeen = false;
    bool currencySeen = false;
    for (;;) {
        if (!signSeen && begin < end && isSign(s.at(begin))) {
            signSeen = true;
            negative = s.at(begin) == QLatin1Char('-');
            ++begin;
        } else if (!currencySeen && !profile.currencySign.isEmpty()
                   && QStringView(s).mid(begin).startsWith(profile.currencySign)) {
            currencySeen = true;
            begin += profile.currencySign.size();
        } else {
            break;
        }
    }
    if (!signSeen && end > begin && isSign(s.at(end - 1))) {
        signSeen = true;
        negative = s.at(end - 1) == QLatin1Char('-');
        --end;
    }
    if (parentheses && signSeen)
        return std::nullopt;
    const QString body = s.mid(begin, end - begin);

    // Mantissa and exponent.
    qsizetype exponentAt = body.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    const QString mantissa = exponentAt < 0 ? body : body.left(exponentAt);
    QString exponent = exponentAt < 0 ? QString() : body.mid(exponentAt + 1);
    if (exponentAt >= 0) {
        const QString expDigits = !exponent.isEmpty() && isSign(exponent.at(0)) ? exponent.mid(1) : exponent;
        if (expDigits.isEmpty() || !allDigits(expDigits))
            return std::nullopt;
    }
    const qsizetype point = mantissa.indexOf(profile.decimalPoint);
    const QString integerPart = point < 0 ? mantissa : mantissa.left(point);
    const QString fraction = point < 0 ? QString() : mantissa.mid(point + 1);
    QString digits;
    if (!readIntegerPart(integerPart, profile.thousandsSeparator, digits) || !allDigits(fraction))
        return std::nullopt;
    if (digits.isEmpty() && fraction.isEmpty())
        return std::nullopt;

    QString plain = (digits.isEmpty() ? QStringLiteral("0") : digits) + QLatin1Char('.') + fraction;
    if (exponentAt >= 0)
        plain += QLatin1Char('e') + exponent;
    bool ok = false;
    double value = plain.toDouble(&ok); // C locale
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    if (value == 0)
        return 0.0;
    return negative ? -value : value;
}

bool readsAsDate(const QString &text)
{
    return readDateTime(text).has_value();
}

std::optional<QDate> readDate(const QString &text)
{
    const std::optional<QDateTime> value = readDateTime(text);
    if (!value)
        return std::nullopt;
    return value->date();
}

std::optional<QDateTime> readDateTime(const QString &text)
{
    QString s = trimBlanks(text);
    QTime time;
    if (!takeTime(s, time))
        return std::nullopt;
    std::optional<QDate> date = readNumericDate(s);
    if (!date)
        date = readNamedMonthDate(s);
    if (!date)
        return std::nullopt;
    return QDateTime(*date, time, Qt::UTC);
}
