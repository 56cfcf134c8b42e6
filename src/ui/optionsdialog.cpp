#include "ui/optionsdialog.h"

#include "foundation/settingskeys.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Each check box bears the name of its setting.
const SettingKey &kBankFile = Setting::appendTimeStampPositivePayFile;
const SettingKey &kReviewFile = Setting::appendTimeStampSummaryReviewFile;

QString checkBoxState(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

OptionsDialog::OptionsDialog(QWidget *parent)
    : AccountSettingsDialog("generalOptions", QStringLiteral("Options"),
                            {"cancelClose", "saveSettings", QStringLiteral("Save")}, parent)
    , cancelClose(cancelButton)
    , saveSettings(saveButton)
{
    auto *heading = new QLabel(QStringLiteral("Settings for the current Account"), this);
    makeBold(heading);

    appendTimeStampPositivePayFile
        = new QCheckBox(QStringLiteral("Append a time stamp to the Positive Pay file"), this);
    appendTimeStampPositivePayFile->setObjectName(kBankFile.keyName());
    appendTimeStampSummaryReviewFile
        = new QCheckBox(QStringLiteral("Append a time stamp to the Summary Review file"), this);
    appendTimeStampSummaryReviewFile->setObjectName(kReviewFile.keyName());

    body()->addWidget(heading);
    body()->addSpacing(4);
    body()->addWidget(appendTimeStampPositivePayFile);
    body()->addWidget(appendTimeStampSummaryReviewFile);
    body()->addSpacing(4);
}

void OptionsDialog::load()
{
    appendTimeStampPositivePayFile->setChecked(getSetting(kBankFile, accountKey).toBool());
    appendTimeStampSummaryReviewFile->setChecked(getSetting(kReviewFile, accountKey).toBool());
}

bool OptionsDialog::save()
{
    return storeDialogSettings({{kBankFile.key(accountKey), checkBoxState(appendTimeStampPositivePayFile)},
                                {kReviewFile.key(accountKey), checkBoxState(appendTimeStampSummaryReviewFile)}});
}

void showGeneralOptions(const QString &accountKey, QWidget *parent)
{
    OptionsDialog dialog(parent);
    dialog.accountKey = accountKey;
    dialog.exec();
}
