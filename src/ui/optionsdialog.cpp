#include "ui/optionsdialog.h"

#include "foundation/prefs.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kBankFileKey = QStringLiteral("appendTimeStampPositivePayFile");
const QString kReviewFileKey = QStringLiteral("appendTimeStampSummaryReviewFile");

QString checkBoxState(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

OptionsDialog::OptionsDialog(QWidget *parent)
    : AccountSettingsDialog("generalOptions", QStringLiteral("Options"),
                            {"cancelClose", "saveSettings", QStringLiteral("Save")}, parent),
      cancelClose(cancelButton), saveSettings(saveButton)
{
    auto *heading = new QLabel(QStringLiteral("Settings for the current Account"), this);
    makeBold(heading);

    appendTimeStampPositivePayFile =
        new QCheckBox(QStringLiteral("Append a time stamp to the Positive Pay file"), this);
    appendTimeStampPositivePayFile->setObjectName(kBankFileKey);
    appendTimeStampSummaryReviewFile =
        new QCheckBox(QStringLiteral("Append a time stamp to the Summary Review file"), this);
    appendTimeStampSummaryReviewFile->setObjectName(kReviewFileKey);

    body()->addWidget(heading);
    body()->addSpacing(4);
    body()->addWidget(appendTimeStampPositivePayFile);
    body()->addWidget(appendTimeStampSummaryReviewFile);
    body()->addSpacing(4);
}

void OptionsDialog::load()
{
    appendTimeStampPositivePayFile->setChecked(getPref(accountKey + kBankFileKey, false).toBool());
    appendTimeStampSummaryReviewFile->setChecked(getPref(accountKey + kReviewFileKey, false).toBool());
}

bool OptionsDialog::save()
{
    return storeDialogSettings({{accountKey + kBankFileKey, checkBoxState(appendTimeStampPositivePayFile)},
                                {accountKey + kReviewFileKey, checkBoxState(appendTimeStampSummaryReviewFile)}});
}

void showGeneralOptions(const QString &accountKey, QWidget *parent)
{
    OptionsDialog dialog(parent);
    dialog.accountKey = accountKey;
    dialog.exec();
}
