#pragma once
// The dialogs and services the program gives its main window. Each dialog or
// service joins here as it is built; the others still do nothing visible.

#include "ui/dialogservices.h"

#include <QPointer>

class AddAccountDialog;
class QWidget;

class ProgramDialogServices : public NullDialogServices {
public:
    ProgramDialogServices();
    ~ProgramDialogServices() override;

    // The window the modal dialogs are centred on (the main window).
    void setParentWindow(QWidget *parent) { m_parent = parent; }

    QString getDefaultSettingsFilePath() override;
    void exportSettings(const QString &path) override;
    QString importSettings(const QString &path) override;
    void showCompanyInfo(const QString &accountKey) override;
    void showAdditionalReportFiles(const QString &accountKey) override;
    void showGeneralOptions(const QString &accountKey) override;
    void showPriorExport(const QString &myAccount, const QString &settingName) override;
    // One Add Account dialog serves every showing: it keeps the name last
    // added. It belongs to the parent window once it has one.
    QString showAddAccount() override;
    void showCustomFormat(ExportWindow &window, const QString &saveAsName) override;

    bool downloadCurrentBuildsFile() override;
    bool showWordDoc(const QString &documentName) override;
    void viewReleaseNotes() override;
    void openSupportRequest(const ProductInfo &productInfo) override;
    void showAbout() override;

private:
    QWidget *m_parent = nullptr;
    QPointer<AddAccountDialog> m_addAccount;
};
