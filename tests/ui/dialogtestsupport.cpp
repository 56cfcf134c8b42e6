#include "dialogtestsupport.h"

#include "foundation/prefs.h"

QStringList storedSettings()
{
    QStringList lines;
    const QList<SettingPair> pairs = listPrefs().value();
    for (const SettingPair &pair : pairs)
        lines << pair.key + QLatin1Char('=') + pair.value;
    lines.sort();
    return lines;
}
