#pragma once
// The company address dialog (the form `coInfo`, "Company Information"): the
// payer name and address of one account, which the check-print bank format
// prints on its checks.

#include "foundation/payeraddress.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class CompanyInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit CompanyInfoDialog(QWidget *parent = nullptr);

    // The account whose address is shown and stored; set before showing.
    QString accountKey;

    // The address as the text boxes hold it.
    PayerAddress enteredAddress() const;

    // Save: checks the entries and, when they pass, stores the eight settings
    // and closes. A failed check is shown in a message box and the dialog
    // stays open with the entries.
    void okSave_Click();
    // Cancel: closes without storing (as the frame's close button does).
    void cancelClose_Click();

    QLineEdit *payer1;
    QLineEdit *payer2;
    QLineEdit *payerStreet1;
    QLineEdit *payerStreet2;
    QLineEdit *payerCity;
    QLineEdit *payerState;
    QLineEdit *payerZIP;
    QLineEdit *payerCountry;
    QPushButton *cancelClose;
    QPushButton *okSave;

protected:
    // Each showing fills the boxes from the account's stored settings.
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *box(const PayerAddressField &field) const;
    void fillFromSettings();
};

// Shows the dialog modally for an account, centred on parent.
void showCompanyInfo(const QString &accountKey, QWidget *parent);
