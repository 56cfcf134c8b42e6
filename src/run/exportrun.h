#pragma once
// The export run: what the main window's button "Create PositivePay File"
// does, from the click to the success window.
//
//   resolve the account -> trim the fields -> check the inputs -> save the
//   window -> output name and time stamp -> import the report (and the
//   contact lists) -> history and batch number -> the bank format's writer
//   -> only when a complete bank file was written: history, batch number,
//   export count, review file, summary in the success window.
//
// The run works on the window through ExportRunWindow only (the values it
// reads and sets, the account handlers it runs, the busy cursor and the
// success window), so that it runs the same with the real window and with a
// test's stand-in. Messages go through the program's MessageSink.

#include "intake/exportresult.h"
#include "writers/writercontext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The window's text fields and the bank code pick list, as the run knows them.
enum class RunField {
    ReportFileName,
    FileName,
    BankID,
    AccountID,
    RemoteID,
    BatchID,
    AccountNumber,
    BankCode,
};

// The main window as the export run sees it.
class ExportRunWindow {
public:
    virtual ~ExportRunWindow() = default;

    // ---- The account box ----
    virtual QString accountText() const = 0;
    // Sets the box's text; a real change runs the window's account switch,
    // which selects a listed name (letter case ignored), stores it as the
    // current account and loads its values.
    virtual void setAccountText(const QString &text) = 0;
    virtual QStringList accountEntries() const = 0;
    // The selected entry, from 0; -1 when none is.
    virtual int selectedAccount() const = 0;
    // Selects an entry; a real change runs the account switch as above.
    virtual void selectAccount(int index) = 0;
    virtual void focusAccount() = 0;

    // ---- The window's account procedures ----
    // Loads the current account's (setting myAccount) values into the window.
    virtual void getUserSettings() = 0;
    // Puts a name into the account list and saves the list; false when the
    // name was refused (the window has said why).
    virtual bool addAccountIfNew(const QString &accountName) = 0;
    virtual void saveAccountList() = 0;
    // Stores the window's values under the account box's text; sets
    // alphaNumericChecksAllowed.
    virtual void saveUserSettings() = 0;

    // ---- Values ----
    // The bank list's text, exactly.
    virtual QString bankFormatName() const = 0;
    virtual QString fieldText(RunField field) const = 0;
    virtual void setFieldText(RunField field, const QString &text) = 0;
    // Whether the field is laid out for the current format (hidden fields
    // keep their values).
    virtual bool fieldShown(RunField field) const = 0;
    // The caption of the label of BankID, AccountID, RemoteID, BatchID or
    // BankCode, as the current format sets it.
    virtual QString fieldCaption(RunField field) const = 0;
    // Whether an entry of the bank code pick list is selected.
    virtual bool bankCodeEntrySelected() const = 0;
    virtual bool skipPriorChecks() const = 0;
    virtual bool createReviewFile() const = 0;
    // Whether the "Select Reports" button is shown (the format needs the
    // contact-list reports).
    virtual bool contactReportsShown() const = 0;
    // The File Control # last written and the one the batch box now offers
    // ("Royal Bank of Canada - Payee Match 2.0"); the window stores the last
    // one at its next saving.
    virtual void setFileControlNumbers(const QString &last, const QString &next) = 0;

    // ---- Run state ----
    virtual void setCreateEnabled(bool enabled) = 0;
    // true: remembers the pointer and shows the hourglass; false: puts the
    // remembered pointer back (again harmless).
    virtual void setBusy(bool busy) = 0;
    // Shows the success window with the summary, modally; returns when the
    // user has closed it.
    virtual void showSuccessMessage(const QString &summary) = 0;
};

// The writers a run can call. The program uses the registry and the custom
// format writers; tests put in writers of their own.
struct BankWriters {
    // The built-in format of exactly this name; nothing when it has no writer.
    std::function<std::optional<ExportResult>(const QString &bankFormatName, WriterContext &context)> builtIn;
    // A custom format, comma-separated or fixed-width; nothing when the
    // writer is missing.
    std::function<std::optional<ExportResult>(bool commaSeparated, WriterContext &context)> custom;
};
// The registry's writers and the custom format writers.
BankWriters programBankWriters();

// The Click of "Create PositivePay File". True when a complete bank file was
// written (the window ignores it).
bool createPositivePayFile(ExportRunWindow &window, const BankWriters &writers = programBankWriters());

// For tests: the steps of a run's last step made to fail. endAfter, when it
// says so, ends the run right after a step, as a kill would (nothing more is
// done: the held files are dropped, the journal stays); placeFiles stands in
// for putting the held files in place.
enum class RunStep { Journal, Books, Placed };
struct RunStepFaults {
    std::function<bool(RunStep)> endAfter;
    std::function<bool()> placeFiles;
};
void setRunStepFaults(const RunStepFaults *faults);
