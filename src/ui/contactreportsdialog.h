#pragma once
// The contact reports dialog (the form `additionalReportFiles`, "Name Contact
// Reports"): the paths of one account's vendor (required), customer and
// employee contact-list workbooks, which the check-print bank format reads
// for the payee addresses.

#include "platform/filedialogs.h"
#include "ui/accountsettingsdialog.h"

class QLineEdit;

class ContactReportsDialog : public AccountSettingsDialog {
    Q_OBJECT
public:
    explicit ContactReportsDialog(QWidget *parent = nullptr);

    // The account whose paths are shown and stored; set before showing.
    QString accountKey;

    // Browse: picks a file for the button's own text box through the file
    // dialog shown as a Save dialog, starting in the folder of the file the
    // box names when that file exists.
    void vendorContactReportSelectReport_Click();
    void customerContactReportSelectReport_Click();
    void employeeContactReportSelectReport_Click();

    QLineEdit *vendorContactReportFileName;
    QLineEdit *customerContactReportFileName;
    QLineEdit *employeeContactReportFileName;
    QPushButton *vendorContactReportSelectReport;
    QPushButton *customerContactReportSelectReport;
    QPushButton *employeeContactReportSelectReport;
    QPushButton *cancelClose;
    QPushButton *saveSettings;

    // The file dialog the three "Browse" buttons share for this showing.
    FileDialogSetup dlgOpenReport;

protected:
    void load() override;
    // Trims the three paths in their boxes, requires the vendor list and that
    // every named file exists, then stores the three paths.
    bool save() override;

private:
    void browse(QLineEdit *box);
};

// Shows the dialog modally for an account, centred on parent.
void showAdditionalReportFiles(const QString &accountKey, QWidget *parent);
