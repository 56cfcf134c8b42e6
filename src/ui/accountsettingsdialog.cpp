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
    bool stored = true;
    for (const auto &[key, value] : settings)
        stored = savePref(key, value) && stored;
    if (!stored) {
        // Closing now would drop the entries while the user believes them stored.
        showMessage(QStringLiteral("The settings could not be saved. Check that the settings folder can be "
                                   "written to, then save again."),
                    currentProduct.productTitle, MessageIcon::Critical);
    }
    return stored;
}

AccountSettingsDialog::AccountSettingsDialog(const char *formName, const QString &caption,
                                             const DialogButtonNames &buttons, QWidget *parent)
    : QDialog(parent, fixedDialogFlags())
{
    setObjectName(QLatin1String(formName));
    setWindowTitle(caption);
    setModal(true);
    setDialogBackground(this);

    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QLatin1String(buttons.cancel));
    cancelButton->setAutoDefault(false);
    saveButton = new QPushButton(buttons.saveCaption, this);
    saveButton->setObjectName(QLatin1String(buttons.save));
    saveButton->setDefault(true);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(saveButton);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    m_body = new QVBoxLayout;
    m_body->setSpacing(6);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addLayout(m_body);
    layout->addSpacing(6);
    layout->addWidget(separator);
    layout->addLayout(buttonRow);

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
