#include "foundation/textutil.h"

#include <algorithm>
#include <charconv>

QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

bool isBlank(const QString &text)
{
    return trimBlanks(text).isEmpty();
}

QString collapseRuns(const QString &text, QChar c)
{
    // A text without a run is shared, not copied.
    const QChar doubled[2] = {c, c};
    qsizetype from = text.indexOf(QStringView(doubled, 2));
    if (from < 0)
        return text;
    QString out(text.size(), Qt::Uninitialized);
    QChar *const begin = out.data();
    const QChar *in = text.constData();
    const QChar *const end = in + text.size();
    // Everything before the first run, and its first character, as it is.
    std::copy(in, in + from + 1, begin);
    QChar *to = begin + from + 1;
    for (in += from + 1; in != end; ++in) {
        if (*in == c && to[-1] == c)
            continue;
        *to++ = *in;
    }
    out.truncate(to - begin);
    return out;
}

QString centsAmountText(qint64 cents)
{
    // Work on the magnitude as unsigned so that the most negative value has one.
    const bool negative = cents < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    // Made in one text: sign, whole units, point, two digits of cents.
    char buffer[32];
    char *end = buffer;
    if (negative)
        *end++ = '-';
    end = std::to_chars(end, buffer + sizeof buffer - 3, magnitude / 100).ptr;
    *end++ = '.';
    *end++ = char('0' + magnitude % 100 / 10);
    *end++ = char('0' + magnitude % 10);
    return QString::fromLatin1(buffer, end - buffer);
}
