#include "ui/addaccountdialog.h"

#include "ui/accountsettingsdialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Width of the name box, in average characters of the dialog's font.
constexpr int kNameBoxChars = 36;

} // namespace

AddAccountDialog::AddAccountDialog(QWidget *parent)
    : QDialog(parent)
{
    QVBoxLayout *layout = setUpFormDialog(this, "myAddAccount", QStringLiteral("Add Account"));

    auto *label1 = new QLabel(QStringLiteral("Account Name"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    newAccount = new QLineEdit(this);
    newAccount->setObjectName(QStringLiteral("newAccount"));
    newAccount->setMinimumWidth(kNameBoxChars * fontMetrics().averageCharWidth());
    label1->setBuddy(newAccount);

    // Enter presses the button with the focus, elsewhere "Add", drawn as the
    // default button; Esc presses "Cancel".
    cancelButton = makeDialogButton(QStringLiteral("Cancel"), "cancelButton", this);
    addButton = makeDialogButton(QStringLiteral("Add"), "addButton", this);
    makeBold(addButton);
    addButton->setDefault(true);

    layout->setSpacing(6);
    layout->addWidget(label1);
    layout->addWidget(newAccount);
    layout->addSpacing(8);
    layout->addLayout(makeButtonRow({cancelButton, addButton}));

    connect(addButton, &QPushButton::clicked, this, &AddAccountDialog::addButton_Click);
    connect(cancelButton, &QPushButton::clicked, this, &AddAccountDialog::cancelButton_Click);
}

void AddAccountDialog::addButton_Click()
{
    accept();
}

void AddAccountDialog::cancelButton_Click()
{
    newAccount->clear();
    reject();
}

void AddAccountDialog::keyPressEvent(QKeyEvent *event)
{
    // Through Cancel's own handler: Esc empties the name as Cancel does, where
    // QDialog would only close.
    if (event->key() == Qt::Key_Escape) {
        cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AddAccountDialog::closeEvent(QCloseEvent *event)
{
    newAccount->clear();
    QDialog::closeEvent(event);
}

QString showAddAccount(AddAccountDialog &dialog)
{
    dialog.newAccount->setFocus();
    dialog.exec();
    return dialog.newAccount->text();
}
