#include "foundation/textutil.h"

#include <algorithm>

QString trimBlanks(const QString &text)
{
    const QStringView whole(text);
    const QStringView trimmed = blankTrimmed(whole);
    return text.mid(trimmed.data() - whole.data(), trimmed.size());
}

QStringView blankTrimmed(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.sliced(start, end - start);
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
