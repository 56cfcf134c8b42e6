/*
 * RecordingServices stands in for the window's dialogs and services. Each override appends its
 * name and arguments to calls, so tests can filter and compare the sequence. Some overrides first
 * run a hook the test set, then return a fixed answer. Two helpers put a builds file and account
 * settings in place before a window loads.
 */
#include "windowtestsupport.h"

#include "foundation/filepaths.h"
#include "foundation/productinfo.h"
#include "checkreportworkbook.h"
#include "foundation/prefs.h"
#include "testenv.h"

#include <QDir>

bool RecordingServices::downloadCurrentBuildsFile()
{
    calls << "downloadCurrentBuildsFile";
    if (onDownload)
        onDownload();
    // Always reports failure, even when onDownload has written a builds file.
    return false;
}

QString RecordingServices::getDefaultSettingsFilePath()
{
    calls << "getDefaultSettingsFilePath";
    if (onDefaultSettingsPath)
        onDefaultSettingsPath();
    return defaultSettingsPath;
}

void RecordingServices::exportSettings(const QString &path)
{
    calls << "exportSettings(" + path + ")";
}

QString RecordingServices::importSettings(const QString &path)
{
    calls << "importSettings(" + path + ")";
    if (onImport)
        onImport(path);
    return "OK";
}

bool RecordingServices::showWordDoc(const QString &documentName)
{
    calls << "showWordDoc(" + documentName + ")";
    return false;
}

void RecordingServices::viewReleaseNotes()
{
    calls << "viewReleaseNotes()";
}

void RecordingServices::openSupportRequest(const ProductInfo &productInfo)
{
    calls << "openSupportRequest(" + productInfo.productTitle + ")";
}

void RecordingServices::showGeneralOptions(const QString &accountKey)
{
    calls << "showGeneralOptions(" + accountKey + ")";
}

void RecordingServices::showAbout()
{
    calls << "showAbout()";
}

void RecordingServices::showCustomFormat(ExportWindow &, const QString &saveAsName)
{
    calls << "showCustomFormat(" + saveAsName + ")";
}

void RecordingServices::showCompanyInfo(const QString &accountKey)
{
    calls << "showCompanyInfo(" + accountKey + ")";
}

void RecordingServices::showAdditionalReportFiles(const QString &accountKey)
{
    calls << "showAdditionalReportFiles(" + accountKey + ")";
}

void RecordingServices::showPriorExport(const QString &myAccount, const QString &settingName)
{
    calls << "showPriorExport(" + myAccount + "," + settingName + ")";
}

QString RecordingServices::showAddAccount()
{
    calls << "showAddAccount()";
    // Answers are used up front to back; once none are left an empty string stands for a cancelled
    // dialog.
    return addAccountAnswers.isEmpty() ? QString() : addAccountAnswers.takeFirst();
}

void writeBuildsList(const QByteArray &content)
{
    writeFileBytes(currentBuildsFilePath(), content);
}

// If the workbook cannot be written, the function returns empty before any setting is stored.
QString storeMainAndOtherAccounts(const QString &name)
{
    const QString folder = testScratchDir() + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    const QString report = folder + QStringLiteral("/Transactions.xlsx");
    if (!writeTransactionReportWorkbook(report))
        return QString();
    // Keys are the account name followed by the field, e.g. "MainbankList". "Other" is the
    // selected account and has no settings of its own.
    savePref("savedAccts", "|Main|Other");
    savePref("myAccount", "Other");
    savePref("MainreportFileName", report);
    savePref("MainbankList", "Regions Bank");
    savePref("MainaccountID", "12345678");
    savePref("MainfileName", folder + QStringLiteral("/regions.txt"));
    return folder;
}
