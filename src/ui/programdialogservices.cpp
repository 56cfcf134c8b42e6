#include "ui/programdialogservices.h"

#include "foundation/settingsfile.h"
#include "ui/companyinfodialog.h"

QString ProgramDialogServices::getDefaultSettingsFilePath()
{
    return ::getDefaultSettingsFilePath();
}

void ProgramDialogServices::exportSettings(const QString &path)
{
    ::exportSettings(path);
}

QString ProgramDialogServices::importSettings(const QString &path)
{
    return ::importSettings(path);
}

void ProgramDialogServices::showCompanyInfo(const QString &accountKey)
{
    ::showCompanyInfo(accountKey, m_parent);
}
