#pragma once
// The options dialog (the form `generalOptions`, "Options"): whether the
// export adds a time stamp to the names of the bank file and of the summary
// review file, per account.

#include "ui/accountsettingsdialog.h"

class QCheckBox;

class OptionsDialog : public AccountSettingsDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(QWidget *parent = nullptr);

    // The account whose options are shown and stored; set before showing.
    QString accountKey;

    QCheckBox *appendTimeStampPositivePayFile;
    QCheckBox *appendTimeStampSummaryReviewFile;
    QPushButton *cancelClose;
    QPushButton *saveSettings;

protected:
    // A box is ticked when its option is on as the export reads it (absent
    // is off).
    void load() override;
    // Stores each box as "1" (ticked) or "0" (clear).
    bool save() override;
};

// Shows the dialog modally for an account, centred on parent.
void showGeneralOptions(const QString &accountKey, QWidget *parent);
