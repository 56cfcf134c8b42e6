#include "ui/buildsdownload.h"

#include "foundation/productinfo.h"
#include "foundation/settingskeys.h"
#include "platform/clock.h"
#include "platform/regionalprofile.h"
#include "platform/settingsstore.h"
#include "ui/makersite.h"

#include <QFileInfo>

namespace {
DownloadLimits g_limits;
}

qint64 dateSerial(const QDate &date)
{
    return QDate(1899, 12, 30).daysTo(date);
}

bool downloadFileFromURL(const QString &url, const QString &localPath)
{
    return downloadToFile(url, localPath, g_limits) == DownloadOutcome::Saved;
}

bool downloadCurrentBuildsFile()
{
    QString stored;
    const QString dayKey = Setting::LastBuildFileDLDateSerial.key();
    if (settingsStore().read(kSharedSettingsAppName, kPrefsSection, dayKey, stored) != SettingRead::Found) {
        stored = Setting::LastBuildFileDLDateSerial.defaultValue().toText();
    }
    const qint64 today = dateSerial(currentDate());
    const QString localPath = currentBuildsFilePath();
    if (localPath.isEmpty())
        return false;

    const std::optional<double> storedDay = readNumber(stored);
    const bool due = !QFileInfo(localPath).isFile() || !storedDay || *storedDay != double(today);
    if (!due)
        return false;
    if (!downloadFileFromURL(makerSiteAddress() + QStringLiteral("/assets/currentbuilds.txt"), localPath))
        return false;
    settingsStore().write(kSharedSettingsAppName, kPrefsSection, dayKey, QString::number(today));
    return true;
}

void setBuildsDownloadLimitsForTests(const DownloadLimits &limits)
{
    g_limits = limits;
}
