/*
 * Turns values into single cells of the review file by blanking separators and control characters,
 * and puts an apostrophe before report text that starts like a formula.
 */
#include "intake/reviewcells.h"

#include "foundation/controlchars.h"
#include "platform/regionalprofile.h"

QString reviewCell(const QString &text)
{
    QString cell = text;
    for (QChar &c : cell) {
        if (isControlChar(c) || c == u',')
            c = u' ';
    }
    return cell;
}

QString reviewReportCell(const QString &text)
{
    const QString cell = reviewCell(text);
    // Returning here keeps front() from reading an empty string.
    if (cell.isEmpty())
        return cell;
    const QChar first = cell.front();
    const bool formulaStart = first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'"';
    // A signed number such as "-12.50" reads as a number, so it gets no apostrophe.
    if (formulaStart && !readsAsNumber(cell))
        return QLatin1Char('\'') + cell;
    return cell;
}
