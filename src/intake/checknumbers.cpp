#include "intake/checknumbers.h"

#include "foundation/textfilters.h"
#include "platform/regionalprofile.h"

bool readsAsCheckNumber(const QString &checkNumberCell)
{
    if (!readsAsNumber(checkNumberCell))
        return false;
    if (checkNumberCell.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return false;
    const qsizetype point = checkNumberCell.indexOf(QLatin1Char('.'));
    if (point < 0)
        return true;
    for (qsizetype i = point + 1; i < checkNumberCell.size(); ++i) {
        const QChar c = checkNumberCell.at(i);
        if (c.isDigit() && c != QLatin1Char('0'))
            return false;
    }
    return true;
}

bool isFractionalCheckNumber(const QString &checkNumberCell)
{
    return readsAsNumber(checkNumberCell) && !readsAsCheckNumber(checkNumberCell);
}

QString checkNumberDigits(const QString &checkNumberCell)
{
    if (readsAsCheckNumber(checkNumberCell)) {
        const qsizetype point = checkNumberCell.indexOf(QLatin1Char('.'));
        if (point >= 0)
            return digitsOnly(checkNumberCell.left(point), QString());
    }
    return digitsOnly(checkNumberCell, QString());
}
