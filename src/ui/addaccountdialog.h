#pragma once
// The add account dialog (the form `myAddAccount`, "Add Account"): asks for
// the name of a new account. It stores nothing; the caller reads newAccount.
//
// "Add" and "Cancel" hide the dialog rather than close it, so one dialog
// serves every showing and keeps the name last added for the next one;
// "Cancel" empties the name first. Closing it by its frame discards it: the
// name is emptied, for this showing's caller and for the next showing.
// Enter presses the button with the focus, elsewhere "Add"; Esc "Cancel".

#include <QDialog>

class QLineEdit;
class QPushButton;

class AddAccountDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddAccountDialog(QWidget *parent = nullptr);

    void addButton_Click();
    void cancelButton_Click();

    QLineEdit *newAccount;
    QPushButton *addButton;
    QPushButton *cancelButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

// Shows the dialog modally, centred on its parent, and gives the text of its
// name box after it is hidden (empty when the user cancelled).
QString showAddAccount(AddAccountDialog &dialog);
