#include "ui/programdialogservices.h"

#include "foundation/settingsfile.h"
#include "ui/aboutdialog.h"
#include "ui/buildsdownload.h"
#include "ui/companyinfodialog.h"
#include "ui/webpages.h"
#include "ui/worddoclaunch.h"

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

bool ProgramDialogServices::downloadCurrentBuildsFile()
{
    return ::downloadCurrentBuildsFile();
}

bool ProgramDialogServices::showWordDoc(const QString &documentName)
{
    return ::showWordDoc(documentName);
}

void ProgramDialogServices::viewReleaseNotes()
{
    ::viewReleaseNotes();
}

void ProgramDialogServices::openSupportRequest(const ProductInfo &productInfo)
{
    ::openSupportRequest(productInfo);
}

void ProgramDialogServices::showAbout()
{
    ::showAbout(m_parent);
}
