/*
 * Implements the record primitives: fills and cuts that count characters, amount text taken from
 * Cents, dates and times built token by token from a pattern, and per-character filters. fillParts
 * walks a pattern left to right and tries each part's token at each position. appendPart writes a
 * matched part's value zero-filled to its width, keeping only the last digits of a longer value.
 * Every filter here maps one character to at most one, so a later fill or cut still counts the
 * same characters the caller sees.
 */
#include "writers/recordfields.h"
#include "foundation/textutil.h"

#include "foundation/controlchars.h"
#include "intake/writerfields.h"
#include "platform/cents.h"
#include "platform/textcodec.h"

#include <charconv>

namespace {

// A date or time part: the token that stands for it and its value,
// zero-filled to width digits (a longer one keeps its last digits).
struct Part {
    QLatin1String token;
    int value;
    int width;
};

void appendPart(QString &out, const Part &part)
{
    // 16 bytes hold every int's decimal digits and sign, so to_chars always has room here.
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, part.value).ptr;
    const int size = int(end - buffer);
    // Example: a year of 2025 with width 2 has size 4, gets no zeros and keeps the last two digits
    // "25"; a month of 7 with width 2 gets one "0", giving "07".
    for (int i = size; i < part.width; ++i)
        out.append(QLatin1Char('0'));
    out.append(QLatin1String(buffer + qMax(0, size - part.width), end));
}

// pattern with every token of parts replaced by its value, the first token
// that matches at a position winning (list longer tokens first); every other
// character stands for itself.
QString fillParts(const QString &pattern, std::initializer_list<Part> parts)
{
    QString out;
    out.reserve(pattern.size() + 4);
    for (qsizetype i = 0; i < pattern.size();) {
        const Part *match = nullptr;
        for (const Part &part : parts) {
            // The first token that matches wins, so "YYYY" must be listed before "YY" and "DDD"
            // before "DD"; otherwise "YYYY" would be read as two two-digit years.
            if (QStringView(pattern).mid(i).startsWith(part.token)) {
                match = &part;
                break;
            }
        }
        if (match) {
            appendPart(out, *match);
            i += match->token.size();
        } else {
            // A character that starts no token is copied and the scan moves on by one, so "/" in
            // "MM/DD/YYYY" is written as it is.
            out.append(pattern.at(i++));
        }
    }
    return out;
}

} // namespace

namespace {

// The last n characters of n fill characters followed by value.
QString filledInFront(const QString &value, int n, QLatin1Char fill)
{
    // A negative n acts as 0 and gives an empty text.
    const qsizetype width = qMax(n, 0);
    if (value.size() >= width)
        return value.right(width);
    QString out(width, fill);
    // The value goes at the end of the fill, which is what right-aligns it: "123" in 6 copies to
    // index 3 of "000000".
    std::copy(value.cbegin(), value.cend(), out.begin() + (width - value.size()));
    return out;
}

} // namespace

QString zeroFill(const QString &value, int n)
{
    return filledInFront(value, n, QLatin1Char('0'));
}

QString blankFill(const QString &value, int n)
{
    const qsizetype width = qMax(n, 0);
    // A value at least n long is cut at its end and gets no fill.
    if (value.size() >= width)
        return value.left(width);
    QString out(width, QLatin1Char(' '));
    std::copy(value.cbegin(), value.cend(), out.begin());
    return out;
}

QString rightAlign(const QString &value, int n)
{
    return filledInFront(value, n, QLatin1Char(' '));
}

QString cutFirst(const QString &value, int n)
{
    return value.left(qMax(n, 0));
}

QString cutLast(const QString &value, int n)
{
    return value.right(qMax(n, 0));
}

QString centsText(qint64 cents)
{
    return Cents(cents).digitsText();
}

QString amountText(qint64 cents)
{
    return Cents(cents).amountText();
}

QString dollarText(qint64 cents)
{
    QString text = amountText(cents);
    // Example: 123450 gives "1234.50", then one zero is chopped to "1234.5"; 10000 gives "100.00",
    // then "100." and then "100" once the point is chopped below. Because the loop needs a point,
    // it never chops the zeros of the dollars.
    while (text.endsWith(QLatin1Char('0')) && text.contains(QLatin1Char('.')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString formatDateParts(const QDate &date, const QString &pattern)
{
    if (!date.isValid())
        return QString();
    // Date tokens are tried in this order so the longer of "YYYY"/"YY" and "DDD"/"DD" matches
    // first.
    return fillParts(pattern,
                     {{QLatin1String("YYYY"), date.year(), 4},
                      {QLatin1String("YY"), date.year(), 2},
                      {QLatin1String("MM"), date.month(), 2},
                      {QLatin1String("DDD"), dayOfYear(date), 3},
                      {QLatin1String("DD"), date.day(), 2}});
}

QString formatTimeParts(const QTime &time, const QString &pattern)
{
    if (!time.isValid())
        return QString();
    // In a time pattern "MM" is the minute, because only time parts are offered here.
    return fillParts(pattern,
                     {{QLatin1String("HH"), time.hour(), 2},
                      {QLatin1String("MM"), time.minute(), 2},
                      {QLatin1String("SS"), time.second(), 2}});
}

QString fieldSafeText(const QString &text)
{
    QString out = text;
    // Each control character is replaced by a blank rather than removed, so the text keeps its
    // length.
    for (QChar &c : out) {
        if (isControlChar(c))
            c = QLatin1Char(' ');
    }
    return out;
}

QString upperCase(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        const QChar upper = c.toUpper();
        // The capital is taken when Windows-1252 can hold it, or when the original could not be
        // held either, so nothing that encoded before is lost by upper-casing.
        if (windows1252Code(upper) >= 0 || windows1252Code(c) < 0)
            c = upper;
    }
    return out;
}

std::function<QString(const QString &)> cutAndTrim(int n)
{
    // The order matters: make safe, then cut to n, then trim, so a line break that lands at the
    // cut becomes a blank that the trim removes.
    return [n](const QString &text) { return trimBlanks(cutFirst(fieldSafeText(text), n)); };
}

QString withoutCharacters(const QString &text, const QString &characters)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Each character of text is tested against the whole set, so the order of characters does
        // not matter and a repeated one costs nothing more.
        if (!characters.contains(c))
            out.append(c);
    }
    return out;
}
