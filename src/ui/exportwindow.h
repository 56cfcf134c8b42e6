#pragma once
// The main window of the program (the form `Export`): its controls, menus and
// commands, the start-up, the bank format list, the bank code pick lists, the
// output file name and the migration of retired format names.
//
// Controls are public and named as the design names them, so that the parts
// of the window that lay out the per-format fields, keep the accounts and run
// the export work on them directly. Combo boxes follow the event model of
// FormComboBox: code that sets a text or a selection raises the handlers.

#include "foundation/formatfields.h"
#include "platform/filedialogs.h"
#include "ui/dialogservices.h"

#include <QMainWindow>

#include <memory>

class FormComboBox;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class ExportWindow : public QMainWindow {
    Q_OBJECT
public:
    // services: the dialogs and services the window calls; nullptr gives
    // ones that do nothing visible. The caller keeps ownership.
    explicit ExportWindow(DialogServices *services = nullptr, QWidget *parent = nullptr);
    ~ExportWindow() override;

    DialogServices &services() const { return *m_services; }

    // ---- Start-up ----
    // The window's load: builds list, product record, caption, accounts, status
    // lines, bank list, the account's values, file dialogs, help hint.
    void Form_Load();
    bool isFormLoading() const { return formLoading; }
    // Enables the Create button and shows the new-build alert.
    void updateStatusMessagingAndActionButton();

    // ---- Bank formats ----
    // Rebuilds the bank list: custom formats in the store's order, then the
    // built-in formats; the list's text is kept. Selects nothing.
    void manageBankList();
    // Refills the bank code list for the current bank format and puts its
    // placeholder in the text (a format without a list leaves the text).
    void fillBankCodeList();
    // "CSV", "TXT" or "UNKNOWN" for the bank list's text.
    QString getBankFileExtension() const;
    // Fills in, trims and resolves the output file name; with alterExtension
    // a ".txt" or ".csv" ending is switched to the format's extension.
    void setExportFileName(bool alterExtension);
    // Replaces a retired format name by its current name, in the account's
    // setting and in the bank list; the account's bank code is kept.
    void migrateBankName(const QString &accountKey, const QString &bankName);

    // ---- Handlers of the bank list ----
    // Runs whenever the bank format changes (typed, set by code or picked):
    // selects the entry of a typed text, sets "Add" or "Edit" beside the list,
    // switches the output file's ending to the format's and lays out the
    // per-format fields (formatfields.h) from the neutral layout.
    void bankList_Change();
    void bankList_Click();

    // ---- Per-format fields as laid out for the current format ----
    // One shown field: which it is, the text of its caption and its value
    // without leading and trailing blanks.
    struct ShownFormatField {
        FormatField field;
        QString caption;
        QString value;
    };
    // The shown text boxes and pick list, top to bottom and left to right in
    // each row. The export run requires a value in each and passes them to
    // the summary review file; hidden fields keep their values and are left
    // out here.
    QList<ShownFormatField> shownFormatFields() const;
    // Whether the "Select Reports" button is shown: the format then needs the
    // contact-list reports.
    bool additionalReportsShown() const;

    // ---- Accounts ----
    // Fills the account box from the setting savedAccts: "<Add New>" first,
    // then the stored names in stored order.
    void getAccountList();
    // Stores every entry of the account box, each preceded by "|", as savedAccts.
    void saveAccountList();
    // Puts the name into the account list at its place in alphabetical order
    // (letter case ignored) unless an entry has that name; a new name sets
    // the bank list to "<choose a bank>" and saves the list. A name that is
    // empty, is "<Add New>" or holds "|" is refused with a message: false.
    bool addAccountIfNew(const QString &accountName);
    // The account switch: "<Add New>" asks for a new account (when none is
    // added, the box shows again what it showed before and nothing is loaded);
    // a listed name (letter case ignored) becomes the current account and
    // loads its values.
    // The first account added over the prompt "<choose an account>" (by the
    // switch or by the export run) keeps what the user entered before: its
    // bank format is not reset and no values are loaded for it.
    void myAccount_Change();
    void myAccount_Click();
    // Removes the shown account from the list after asking; its values stay
    // in the store.
    void acctDelete_Click();
    // The account box's text as a name: "" while the box still shows its
    // prompt "<choose an account>" (no entry is chosen), else its text.
    QString enteredAccountName() const;

    // ---- Per-account values ----
    // Puts the current account (setting myAccount) and its stored values
    // into the window.
    void getUserSettings();
    // Stores the window's values under the account box's text, the current
    // account and the account list.
    void saveUserSettings();

    // ---- File pickers and settings backup ----
    // The report workbook into reportFileName.
    void selectReport_Click();
    // The bank file into fileName, with the ending of the filter left chosen.
    void Select_Click();
    // Backs up every setting to a settings file.
    void Export_Click();
    // Restores settings from a settings file, then reloads the account list,
    // the bank list and the current account's values.
    void Import_Click();

    // ---- Commands ----
    void Options_Click();
    void AboutMe_Click();
    void viewUpdates_Click();
    void supportRequest_Click();
    void openHelp_Click();
    void openDoc_Click();
    void editFormat_Click();
    void loadCoInfoSettings_Click();
    void additionalReports_Click();
    void loadSkipExportSettings_Click();
    void saveSettings_Click();
    void Command1_Click();
    // The export run (run/exportrun.h).
    void myCreate_Click();
    // The File Control # last written and the one the batch box offers, as
    // the export run leaves them ("Royal Bank of Canada - Payee Match 2.0").
    void setFileControlNumbers(const QString &last, const QString &next);

    // ---- Controls ----
    QLabel *Image1;
    QLabel *statusLine1;
    QLabel *statusLine2;
    QLabel *Label6;
    FormComboBox *myAccount;
    QPushButton *acctDelete;
    QLabel *helpAdmonition;
    QLabel *reportFileNameLabel;
    QLineEdit *reportFileName;
    QPushButton *selectReport;
    QLabel *Label7;
    FormComboBox *bankList;
    QPushButton *editFormat;
    QLabel *remoteIDLabel;
    QLineEdit *remoteID;
    QLabel *remoteIDLabel2;
    QLabel *batchIDLabel;
    QLineEdit *batchID;
    QLabel *batchIDLabel2;
    QLabel *bankIDLabel;
    QLineEdit *bankID;
    QLabel *bankIDLabel2;
    QLabel *accountIDLabel;
    QLineEdit *accountID;
    QLabel *accountIDLabel2;
    QLabel *accountNumberLabel;
    QLineEdit *accountNumber;
    QLabel *bankCodeLabel;
    FormComboBox *bankCode;
    QLabel *providedByLabel;
    QPushButton *loadCoInfoSettings;
    QLabel *loadCoInfoSettingsLabel;
    QPushButton *additionalReports;
    QLabel *additionalReportsLabel;
    QCheckBox *includeAlphaNumericChecks;
    QCheckBox *skipPriorChecks;
    QPushButton *loadSkipExportSettings;
    QLabel *Label4;
    QLineEdit *fileName;
    QPushButton *Select;
    QCheckBox *createReviewFile;
    QFrame *Line1;
    QPushButton *openDoc;
    QPushButton *saveSettings;
    QPushButton *Command1;
    QPushButton *myCreate;

    // Menus.
    QAction *Options;
    QAction *AboutMe;
    QMenu *Backup;
    QAction *Export;
    QAction *Import;
    QMenu *Helpx;
    QAction *viewUpdates;
    QAction *supportRequest;
    QAction *openHelp;

    // Common file dialogs: report, output file, settings file.
    FileDialogSetup dlgOpenReport;
    FileDialogSetup dlgOpenFile;
    FileDialogSetup dlgBackup;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void connectHandlers();
    // Gives the keyboard to the menu bar, its first entry highlighted (F10).
    void focusMenuBar();
    // Shows the account box as the last switch left it, raising no switch.
    void putBackAccountBox();
    void instructionsAction();
    void removeAccountListElements();
    struct AccountValue;
    QList<AccountValue> accountValues() const;
    // Whether the store holds any of the window's values for the account.
    bool hasStoredValues(const QString &accountName) const;
    void prepareFileControlNumber();

    std::unique_ptr<NullDialogServices> m_ownServices;
    DialogServices *m_services;
    bool m_centred = false;

    // True from the first to the last step of the start-up.
    bool formLoading = false;
    // True while a new account is put into the account list, or the account
    // box is put back: the switches raised meanwhile stop at once.
    bool addingAccount = false;
    // The account box as the last account switch left it (its text, and
    // whether an entry was chosen): put back when "<Add New>" adds no account.
    QString accountBoxText;
    bool accountBoxChosen = false;
    // True while the values on screen were loaded for the account box's
    // prompt "<choose an account>": entered before any account was chosen.
    bool promptValuesShown = false;
    // An account added while promptValuesShown: switching to it keeps the
    // values on screen instead of loading its own (none are stored yet).
    QString accountTakingShownValues;
    // The accounts added in this window since it started: saveAccountList
    // stores these (not the whole box, which may be older than the list
    // another copy of the program stored).
    QStringList accountsAdded;
    // The bank number a format put into the empty bankID box, while the box
    // still holds it as put there; empty when none.
    QString prefilledBankID;
    // File Control # of the "Royal Bank of Canada - Payee Match 2.0" format:
    // the last one used and the one the batch box shows.
    QString lastFileControlNumber;
    QString nextFileControlNumber;
};
