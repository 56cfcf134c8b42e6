#pragma once
// The main window as the export run sees it: the run reads and sets the
// window's controls, runs its account procedures, shows the busy pointer and
// the success window through this.

#include "run/exportrun.h"

class ExportWindow;

class ExportRunControls : public ExportRunWindow {
public:
    explicit ExportRunControls(ExportWindow &window)
        : m_window(window)
    {
    }
    ~ExportRunControls() override;

    QString accountText() const override;
    void setAccountText(const QString &text) override;
    QStringList accountEntries() const override;
    int selectedAccount() const override;
    void selectAccount(int index) override;
    void focusAccount() override;

    void getUserSettings() override;
    bool addAccountIfNew(const QString &accountName) override;
    void saveAccountList() override;
    void saveUserSettings() override;

    QString bankFormatName() const override;
    QString fieldText(RunField field) const override;
    void setFieldText(RunField field, const QString &text) override;
    bool fieldShown(RunField field) const override;
    QString fieldCaption(RunField field) const override;
    bool bankCodeEntrySelected() const override;
    bool skipPriorChecks() const override;
    bool createReviewFile() const override;
    bool contactReportsShown() const override;
    void setFileControlNumbers(const QString &last, const QString &next) override;

    void setCreateEnabled(bool enabled) override;
    void setBusy(bool busy) override;
    void showSuccessMessage(const QString &summary) override;

private:
    QWidget *control(RunField field) const;

    ExportWindow &m_window;
    bool m_busy = false;
};
