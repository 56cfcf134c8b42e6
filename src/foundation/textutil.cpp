#include "foundation/textutil.h"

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

QString collapseRuns(const QString &text, QChar c)
{
    QString out;
    out.reserve(text.size());
    for (QChar x : text) {
        if (x == c && !out.isEmpty() && out.back() == c)
            continue;
        out.append(x);
    }
    return out;
}
