#pragma once
// The export history dialog (the form `priorExport`, "Previously Exported
// Transaction History"): one account's history of exported checks, one entry
// a line, from which the user deletes the checks to export again.

#include "ui/accountsettingsdialog.h"

class QLabel;
class QListWidget;

class ExportHistoryDialog : public AccountSettingsDialog {
    Q_OBJECT
public:
    explicit ExportHistoryDialog(QWidget *parent = nullptr);

    // The account whose history is shown, and the name of the history's
    // setting ("exportedTransactions"); both are set before showing.
    QString myAccount;
    QString settingName;

    // Delete: removes the selected line; without a selection the first line
    // becomes selected and nothing is removed.
    void deleteLine_Click();

    // The list's lines, top to bottom.
    QStringList lines() const;

    QLabel *title1;
    QListWidget *priorList;
    QPushButton *deleteLine;
    QPushButton *Command1; // "Cancel"
    QPushButton *okSave;   // "Save Changes"

protected:
    void load() override;
    // Takes the deleted lines out of the history as it is stored then: what
    // another copy of the program stored since the load stays.
    bool save() override;
    void showEvent(QShowEvent *event) override;

private:
    // The entries as loaded.
    QStringList m_loaded;
};

// Shows the dialog modally for the history kept under myAccount followed by
// settingName, centred on the screen.
void showPriorExport(const QString &myAccount, const QString &settingName, QWidget *parent);
