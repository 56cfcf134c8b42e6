#pragma once
// What the main window calls of the dialogs and services around it: the
// builds-list download, the settings file, the instructions document, the web
// pages and the modal dialogs. The window is given one DialogServices; the
// program installs the real dialogs, tests install fakes.
//
// NullDialogServices does nothing visible: it is the window's default until
// the real dialogs are installed, and a base for fakes that override only what
// they record.

#include <QString>

class ExportWindow;
struct ProductInfo;

class DialogServices {
public:
    virtual ~DialogServices() = default;

    // Refreshes the stored builds list "currentbuilds.qvn" in the program's
    // own folder (currentBuildsFilePath) when it is missing or was not
    // downloaded today. True only when it downloaded the list in this call;
    // never shows a message.
    virtual bool downloadCurrentBuildsFile() = 0;

    // The settings file path the backup dialog proposes (folder and file name
    // settings joined; never fails).
    virtual QString getDefaultSettingsFilePath() = 0;
    // Writes every setting of the program to a settings file; reports the
    // outcome to the user itself. The caller has already asked before
    // replacing an existing file.
    virtual void exportSettings(const QString &path) = 0;
    // Reads a settings file into the store; reports the outcome to the user
    // itself. Returns "OK" or the failure's status text (callers may ignore it).
    virtual QString importSettings(const QString &path) = 0;

    // Opens a document of the program's folder with the desktop's application;
    // failures are reported by the service. The result is always false.
    virtual bool showWordDoc(const QString &documentName) = 0;
    // Opens the release notes of the product page in the browser.
    virtual void viewReleaseNotes() = 0;
    // Opens the support-request page for a product record in the browser.
    virtual void openSupportRequest(const ProductInfo &productInfo) = 0;

    // Modal dialogs. Each reads and writes the settings itself; the account
    // key is the account name that prefixes the per-account settings.
    // generalOptions: the account's time-stamp options.
    virtual void showGeneralOptions(const QString &accountKey) = 0;
    // myAbout: the About box.
    virtual void showAbout() = 0;
    // CustomFormat: edits the custom format named saveAsName, or creates one
    // when it is empty. Its Save and Delete set the window's bank list text and
    // call the window's manageBankList and bankList_Change before it closes.
    virtual void showCustomFormat(ExportWindow &window, const QString &saveAsName) = 0;
    // coInfo: the company (payer) address of an account.
    virtual void showCompanyInfo(const QString &accountKey) = 0;
    // additionalReportFiles: the contact-list reports of an account.
    virtual void showAdditionalReportFiles(const QString &accountKey) = 0;
    // priorExport: the export history kept under myAccount followed by settingName.
    virtual void showPriorExport(const QString &myAccount, const QString &settingName) = 0;
    // myAddAccount: asks for a new account name. Returns the text of its name
    // box after the dialog is hidden (empty when cancelled); the dialog keeps
    // the last confirmed name for its next showing. The caller trims it.
    virtual QString showAddAccount() = 0;
};

class NullDialogServices : public DialogServices {
public:
    bool downloadCurrentBuildsFile() override { return false; }
    QString getDefaultSettingsFilePath() override { return QString(); }
    void exportSettings(const QString &) override {}
    QString importSettings(const QString &) override { return QString(); }
    bool showWordDoc(const QString &) override { return false; }
    void viewReleaseNotes() override {}
    void openSupportRequest(const ProductInfo &) override {}
    void showGeneralOptions(const QString &) override {}
    void showAbout() override {}
    void showCustomFormat(ExportWindow &, const QString &) override {}
    void showCompanyInfo(const QString &) override {}
    void showAdditionalReportFiles(const QString &) override {}
    void showPriorExport(const QString &, const QString &) override {}
    QString showAddAccount() override { return QString(); }
};
