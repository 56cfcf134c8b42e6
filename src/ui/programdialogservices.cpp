#include "ui/programdialogservices.h"

#include "foundation/settingsfile.h"
#include "ui/aboutdialog.h"
#include "ui/addaccountdialog.h"
#include "ui/buildsdownload.h"
#include "ui/companyinfodialog.h"
#include "ui/contactreportsdialog.h"
#include "ui/customformatdialog.h"
#include "ui/exporthistorydialog.h"
#include "ui/optionsdialog.h"
#include "ui/webpages.h"
#include "ui/worddoclaunch.h"

ProgramDialogServices::ProgramDialogServices() = default;

ProgramDialogServices::~ProgramDialogServices()
{
    // Gone already when its parent window was destroyed first.
    delete m_addAccount;
}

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

void ProgramDialogServices::showCustomFormat(ExportWindow &window, const QString &saveAsName)
{
    ::showCustomFormat(window, saveAsName);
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

void ProgramDialogServices::showAdditionalReportFiles(const QString &accountKey)
{
    ::showAdditionalReportFiles(accountKey, m_parent);
}

void ProgramDialogServices::showGeneralOptions(const QString &accountKey)
{
    ::showGeneralOptions(accountKey, m_parent);
}

void ProgramDialogServices::showPriorExport(const QString &myAccount, const QString &settingName)
{
    ::showPriorExport(myAccount, settingName, m_parent);
}

QString ProgramDialogServices::showAddAccount()
{
    if (!m_addAccount)
        m_addAccount = new AddAccountDialog(m_parent);
    return ::showAddAccount(*m_addAccount);
}
