#include "ui/accountsettingsdialog.h"

#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "platform/messagesink.h"
#include "ui/dialogframe.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

bool storeDialogSettings(const QList<std::pair<QString, QString>> &settings)
{
    PrefBatch batch;
    for (const auto &[key, value] : settings)
        savePref(key, value);
    return dialogSettingsStored(batch.commit());
}

bool dialogSettingsStored(bool stored)
{
    if (!stored) {
        // Closing now would drop the entries while the user believes them stored.
        showMessage(QStringLiteral("The settings could not be saved. Check that the settings folder can be "
                                   "written to, then save again."),
                    currentProduct.productTitle, MessageIcon::Critical);
    }
    return stored;
}

QVBoxLayout *setUpFormDialog(QDialog *dialog, const char *formName, const QString &caption)
{
    dialog->setWindowFlags(fixedDialogFlags());
    dialog->setObjectName(QLatin1String(formName));
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
    setDialogBackground(dialog);
    auto *layout = new QVBoxLayout(dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 14, 16, 12);
    return layout;
}

QPushButton *makeDialogButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Enter on the button with the focus presses it; Enter elsewhere presses
    // the dialog's default button.
    button->setAutoDefault(true);
    return button;
}

QHBoxLayout *makeButtonRow(const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

void makeBold(QWidget *widget)
{
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
}

AccountSettingsDialog::AccountSettingsDialog(const char *formName, const QString &caption,
                                             const DialogButtonNames &buttons, QWidget *parent)
    : QDialog(parent)
{
    QVBoxLayout *layout = setUpFormDialog(this, formName, caption);
    cancelButton = makeDialogButton(QStringLiteral("Cancel"), buttons.cancel, this);
    saveButton = makeDialogButton(buttons.saveCaption, buttons.save, this);
    saveButton->setDefault(true);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    m_body = new QVBoxLayout;
    m_body->setSpacing(6);
    layout->addLayout(m_body);
    layout->addSpacing(6);
    layout->addWidget(separator);
    layout->addLayout(makeButtonRow({cancelButton, saveButton}));

    connect(saveButton, &QPushButton::clicked, this, &AccountSettingsDialog::saveClick);
    connect(cancelButton, &QPushButton::clicked, this, &AccountSettingsDialog::cancelClick);
}

void AccountSettingsDialog::saveClick()
{
    if (save())
        accept();
}

void AccountSettingsDialog::cancelClick()
{
    reject();
}

void AccountSettingsDialog::showEvent(QShowEvent *event)
{
    load();
    QDialog::showEvent(event);
}
