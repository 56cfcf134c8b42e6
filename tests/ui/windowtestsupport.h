#pragma once
// Fakes for the main window's tests.

#include "ui/dialogservices.h"

#include <QStringList>

#include <functional>

// Records every call of the window into the dialogs and services.
class RecordingServices : public NullDialogServices {
public:
    QStringList calls;
    std::function<void()> onDownload;
    std::function<void()> onDefaultSettingsPath;
    QString defaultSettingsPath;
    // Names the Add Account dialog gives, in order; "" (cancel) when none is left.
    QStringList addAccountAnswers;
    std::function<void(const QString &)> onImport;

    bool downloadCurrentBuildsFile() override;
    QString getDefaultSettingsFilePath() override;
    void exportSettings(const QString &path) override;
    QString importSettings(const QString &path) override;
    bool showWordDoc(const QString &documentName) override;
    void viewReleaseNotes() override;
    void openSupportRequest(const ProductInfo &productInfo) override;
    void showGeneralOptions(const QString &accountKey) override;
    void showAbout() override;
    void showCustomFormat(ExportWindow &window, const QString &saveAsName) override;
    void showCompanyInfo(const QString &accountKey) override;
    void showAdditionalReportFiles(const QString &accountKey) override;
    void showPriorExport(const QString &myAccount, const QString &settingName) override;
    QString showAddAccount() override;
};

// Writes the stored builds list that the product record reads.
void writeBuildsList(const QByteArray &content);

// Stores two accounts, "Main" (a transaction report, Regions Bank, an account
// number and a bank file) and "Other", the one shown; the files go into the
// folder name of the test's scratch folder, which is returned. "" when the
// report could not be written.
QString storeMainAndOtherAccounts(const QString &name);
