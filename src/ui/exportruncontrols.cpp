/*
 * Lets the export run read and drive the main window: each method forwards to a control or
 * procedure of the ExportWindow held by reference. The per-format fields are reached through one
 * mapping from RunField to widget. The bank code is handled apart because it is a pick list, not a
 * text box. A flag keeps setBusy from pushing or popping the application's override cursor more
 * than once. The destructor pops it, so the normal pointer is back once the object goes out of
 * scope.
 */
#include "ui/exportruncontrols.h"

#include "platform/gui/formcombobox.h"
#include "ui/exportwindow.h"
#include "ui/successmessageform.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ExportRunControls::~ExportRunControls()
{
    setBusy(false);
}

QString ExportRunControls::accountText() const
{
    // The box's prompt is no account: the run sees an empty box.
    return m_window.enteredAccountName();
}

void ExportRunControls::setAccountText(const QString &text)
{
    // Setting what the run already sees changes nothing (the prompt stays).
    if (text != accountText())
        m_window.myAccount->setText(text);
}

QStringList ExportRunControls::accountEntries() const
{
    // The entries as the box holds them, including the add-new entry that the window puts at index
    // 0.
    return m_window.myAccount->items();
}

int ExportRunControls::selectedAccount() const
{
    return m_window.myAccount->listIndex();
}

void ExportRunControls::selectAccount(int index)
{
    m_window.myAccount->setListIndex(index);
}

void ExportRunControls::focusAccount()
{
    m_window.myAccount->setFocus();
}

void ExportRunControls::getUserSettings()
{
    m_window.getUserSettings();
}

bool ExportRunControls::addAccountIfNew(const QString &accountName)
{
    return m_window.addAccountIfNew(accountName);
}

void ExportRunControls::saveAccountList()
{
    m_window.saveAccountList();
}

void ExportRunControls::saveUserSettings()
{
    m_window.saveUserSettings();
}

QString ExportRunControls::bankFormatName() const
{
    return m_window.bankList->text();
}

QWidget *ExportRunControls::control(RunField field) const
{
    // Each RunField names exactly one widget; only the bank code entry is a FormComboBox, all the
    // others are QLineEdit boxes.
    switch (field) {
    case RunField::ReportFileName:
        return m_window.reportFileName;
    case RunField::FileName:
        return m_window.fileName;
    case RunField::BankID:
        return m_window.bankID;
    case RunField::AccountID:
        return m_window.accountID;
    case RunField::RemoteID:
        return m_window.remoteID;
    case RunField::BatchID:
        return m_window.batchID;
    case RunField::AccountNumber:
        return m_window.accountNumber;
    case RunField::BankCode:
        return m_window.bankCode;
    }
    return nullptr;
}

QString ExportRunControls::fieldText(RunField field) const
{
    // The bank code is a FormComboBox, so it is read through its own text and not through the
    // QLineEdit cast below.
    if (field == RunField::BankCode)
        return m_window.bankCode->text();
    return static_cast<QLineEdit *>(control(field))->text();
}

void ExportRunControls::setFieldText(RunField field, const QString &text)
{
    // Same split as fieldText: the cast would be wrong for the pick list.
    if (field == RunField::BankCode)
        m_window.bankCode->setText(text);
    else
        static_cast<QLineEdit *>(control(field))->setText(text);
}

bool ExportRunControls::fieldShown(RunField field) const
{
    // Laid out for the format, whether or not the window is on screen yet.
    return !control(field)->isHidden();
}

QString ExportRunControls::fieldCaption(RunField field) const
{
    // The report, output file and account number rows give an empty caption, as only the fields a
    // format captions are named here.
    switch (field) {
    case RunField::BankID:
        return m_window.bankIDLabel->text();
    case RunField::AccountID:
        return m_window.accountIDLabel->text();
    case RunField::RemoteID:
        return m_window.remoteIDLabel->text();
    case RunField::BatchID:
        return m_window.batchIDLabel->text();
    case RunField::BankCode:
        return m_window.bankCodeLabel->text();
    case RunField::ReportFileName:
    case RunField::FileName:
    case RunField::AccountNumber:
        break;
    }
    return QString();
}

bool ExportRunControls::bankCodeEntrySelected() const
{
    // listIndex is negative when no list entry is chosen, for example after a typed text.
    return m_window.bankCode->listIndex() >= 0;
}

bool ExportRunControls::skipPriorChecks() const
{
    // A grey (partly checked) box counts as ticked, since only Unchecked gives false.
    return m_window.skipPriorChecks->checkState() != Qt::Unchecked;
}

bool ExportRunControls::createReviewFile() const
{
    return m_window.createReviewFile->checkState() != Qt::Unchecked;
}

bool ExportRunControls::contactReportsShown() const
{
    return !m_window.additionalReports->isHidden();
}

void ExportRunControls::setFileControlNumbers(const QString &last, const QString &next)
{
    m_window.setFileControlNumbers(last, next);
}

void ExportRunControls::setCreateEnabled(bool enabled)
{
    m_window.myCreate->setEnabled(enabled);
}

void ExportRunControls::setBusy(bool busy)
{
    // Qt stacks override cursors, so skipping repeated calls keeps each setOverrideCursor matched
    // by one restoreOverrideCursor.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void ExportRunControls::showSuccessMessage(const QString &summary)
{
    ::showSuccessMessage(&m_window, summary);
}
