// The main window's file pickers and the settings backup and restore.

#include "fakefiledialogs.h"
#include "fakemessagesink.h"
#include "foundation/filepaths.h"
#include "foundation/prefs.h"
#include "foundation/settingsfile.h"
#include "platform/gui/formcombobox.h"
#include "testenv.h"
#include "ui/exportwindow.h"
#include "ui/programdialogservices.h"
#include "windowtestsupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// A started main window with recorded dialogs and messages.
struct PickerWindow {
    // Members are built in declaration order, so both fakes and the services exist before the
    // window and are destroyed after it.
    FakeMessageSink messages;
    FakeFileDialogs dialogs;
    RecordingServices services;
    ExportWindow window{&services};

    PickerWindow()
    {
        // Set before Form_Load, which copies this path into the backup dialog's proposed file
        // name.
        services.defaultSettingsPath = "/backups/Vorlith Settings.DAT";
        window.Form_Load();
    }
};

QString stored(const QString &key)
{
    // "<absent>" as the default tells a missing preference apart from an empty one.
    return getPref(key, "<absent>").toText();
}

} // namespace

TEST(FilePickers, ACancelEndsSilentlyAndAnyOtherFailureIsShown)
{
    const struct {
        const char *command;
        std::function<void(ExportWindow &)> act;
    } commands[] = {
        {"report", [](ExportWindow &w) { w.selectReport->click(); }},
        {"bank file", [](ExportWindow &w) { w.Select->click(); }},
        {"export", [](ExportWindow &w) { w.Export->trigger(); }},
        {"import", [](ExportWindow &w) { w.Import->trigger(); }},
    };
    for (const auto &command : commands) {
        for (bool cancel : {true, false}) {
            PickerWindow p;
            p.window.reportFileName->setText("/reports/kept.xlsx");
            p.window.fileName->setText("/out/kept.txt");
            // Text typed but not saved. It survives only if no settings are reloaded, which is how
            // the test detects an import that ran.
            p.window.remoteID->setText("unsaved");
            if (cancel)
                p.dialogs.queueCancel();
            else
                p.dialogs.queueFailure(32751, "The dialog broke.");
            p.services.calls.clear();
            command.act(p.window);

            SCOPED_TRACE(std::string(command.command) + (cancel ? " cancelled" : " failed"));
            EXPECT_EQ(p.dialogs.count(), 1);
            EXPECT_EQ(p.window.reportFileName->text(), "/reports/kept.xlsx");
            EXPECT_EQ(p.window.fileName->text(), "/out/kept.txt");
            EXPECT_EQ(p.window.remoteID->text(), "unsaved"); // nothing reloaded
            // No service call was made, so no import or export took place after the dialog ended.
            EXPECT_TRUE(p.services.calls.isEmpty());
            if (cancel) {
                EXPECT_EQ(p.messages.count(), 0);
            } else {
                ASSERT_EQ(p.messages.count(), 1);
                // The message is the error number and the dialog's description joined by CR LF,
                // shown under the product name with an OK button and no icon.
                EXPECT_EQ(p.messages.last().text, "Error 32751 choosing file.\r\nThe dialog broke.");
                EXPECT_EQ(p.messages.last().title, "QVN Vorlith - QB Online");
                EXPECT_EQ(p.messages.last().buttons, MessageButtons::OK);
                EXPECT_EQ(p.messages.last().icon, MessageIcon::None);
            }
        }
    }
}

TEST(FilePickers, TheReportDialogStartsInTheFolderOfAnExistingReport)
{
    PickerWindow p;
    const QString existing = testScratchDir() + "/reports/March.xlsx";
    ASSERT_TRUE(writeFileBytes(existing, "x"));
    // A folder already in place, to show when the report's own folder replaces it and when it does
    // not.
    p.window.dlgOpenReport.initialFolder = "/before/";

    // A report that no longer exists leaves the folder where it was.
    p.window.reportFileName->setText(testScratchDir() + "/gone/April.xlsx");
    p.dialogs.queueCancel();
    p.window.selectReport->click();
    EXPECT_EQ(p.dialogs.last().setup.initialFolder, "/before/");
    EXPECT_EQ(p.dialogs.last().setup.fileName, testScratchDir() + "/gone/April.xlsx");

    p.window.reportFileName->setText(existing);
    p.dialogs.queueChoice("/elsewhere/May report.xlsx");
    p.window.selectReport->click();
    const FakeFileDialogs::Request &request = p.dialogs.last();
    EXPECT_EQ(request.mode, FileDialogMode::Save); // a name not yet on disk is taken too
    EXPECT_EQ(request.setup.acceptLabel, "Open");
    EXPECT_EQ(request.setup.title, "Pick your QuickBooks Online Report");
    EXPECT_EQ(request.setup.filter, "XLSX Files (*.xlsx)|*.xlsx;");
    // The existing report's folder, with a trailing "/".
    EXPECT_EQ(request.setup.initialFolder, testScratchDir() + "/reports/");
    EXPECT_EQ(request.setup.fileName, existing);
    // The chosen path replaces the report field's text as given.
    EXPECT_EQ(p.window.reportFileName->text(), "/elsewhere/May report.xlsx");
}

TEST(FilePickers, TheBankFileGetsTheEndingOfTheFilterLeftChosen)
{
    const QString csvFormat = "Citibank - Standard Positive Pay - CSV";
    const QString txtFormat = "Citibank - CitiDirect NA";
    // A chosen name that already ends in .txt or .csv, in any case and after trimming blanks, is
    // kept exactly as typed, blanks included. Any other name is trimmed and given the ending of
    // the filter left chosen. For example, " /x/out " becomes "/x/out.csv", and "/x/report.xlsx"
    // becomes "/x/report.xlsx.txt".
    const struct {
        QString format;
        int opensOn;
        QString chosen;
        int filterLeft; // 0: the one it opened on
        QString result;
    } cases[] = {
        {csvFormat, 2, "/x/out", 0, "/x/out.csv"},
        {csvFormat, 2, "/x/out.txt", 0, "/x/out.txt"},
        {csvFormat, 2, "/x/out", 1, "/x/out.txt"},
        {txtFormat, 1, "/x/out", 0, "/x/out.txt"},
        {txtFormat, 1, "/x/out", 2, "/x/out.csv"},
        {"<choose a bank>", 1, "/x/out", 0, "/x/out.txt"},
        {csvFormat, 2, " /x/out.Csv ", 0, " /x/out.Csv "},
        {csvFormat, 2, " /x/out ", 0, "/x/out.csv"},
        {txtFormat, 1, "/x/report.xlsx", 0, "/x/report.xlsx.txt"},
    };
    for (const auto &c : cases) {
        PickerWindow p;
        p.window.bankList->setText(c.format);
        const QString before = p.window.fileName->text();
        p.dialogs.queueChoice(c.chosen, c.filterLeft);
        p.window.Select->click();
        const FakeFileDialogs::Request &request = p.dialogs.last();
        SCOPED_TRACE(c.format.toStdString() + " " + c.chosen.toStdString());
        EXPECT_EQ(request.mode, FileDialogMode::Save);
        EXPECT_EQ(request.setup.title, "Enter a file name");
        // CSV formats open on filter 2 and all others on filter 1, including the placeholder text
        // "<choose a bank>".
        EXPECT_EQ(request.setup.filterIndex, c.opensOn);
        // The dialog proposes whatever file name the window already held.
        EXPECT_EQ(request.setup.fileName, before);
        EXPECT_EQ(p.window.fileName->text(), c.result);
    }
}

TEST(SettingsBackup, ExportAddsTheEndingAndAsksBeforeReplacing)
{
    const QString existing = testScratchDir() + "/backup/old.dat";
    ASSERT_TRUE(writeFileBytes(existing, "x"));
    // ".DAT" is added unless the name already ends in ".dat". For example, "/dir/backup.dat.txt"
    // becomes "/dir/backup.dat.txt.DAT". A name that exists on disk raises the replace question,
    // and the answer No exports nothing.
    const struct {
        QString chosen;
        std::optional<MessageAnswer> answer; // the replace question, when asked
        QString exported;                    // "" when nothing is exported
    } cases[] = {
        {"/dir/backup", {}, "/dir/backup.DAT"},
        {"/dir/backup.dat", {}, "/dir/backup.dat"},
        {"/dir/backup.dat.txt", {}, "/dir/backup.dat.txt.DAT"},
        {existing, MessageAnswer::No, ""},
        {existing, MessageAnswer::Yes, existing},
    };
    for (const auto &c : cases) {
        PickerWindow p;
        p.dialogs.queueChoice(c.chosen);
        if (c.answer)
            p.messages.queueAnswer(*c.answer);
        p.services.calls.clear();
        p.window.Export->trigger();
        SCOPED_TRACE(c.chosen.toStdString());
        const FakeFileDialogs::Request &request = p.dialogs.last();
        EXPECT_EQ(request.mode, FileDialogMode::Save);
        EXPECT_EQ(request.setup.title, "Enter a file name");
        // The export proposes the default settings path that PickerWindow set before Form_Load.
        EXPECT_EQ(request.setup.fileName, "/backups/Vorlith Settings.DAT");
        EXPECT_EQ(request.setup.filter, "DAT Files (*.dat)|*.dat;");
        ASSERT_EQ(p.messages.count(), c.answer ? 1 : 0);
        if (c.answer) {
            EXPECT_EQ(p.messages.last().text, "File exists. Replace file?");
            EXPECT_EQ(p.messages.last().title, "Calderin");
            EXPECT_EQ(p.messages.last().icon, MessageIcon::Information);
            EXPECT_EQ(p.messages.last().buttons, MessageButtons::YesNo);
        }
        EXPECT_EQ(p.services.calls,
                  c.exported.isEmpty() ? QStringList() : QStringList({"exportSettings(" + c.exported + ")"}));
    }
}

TEST(SettingsBackup, ImportPicksAnExistingFileAndKeepsItsTitleForLaterBackups)
{
    PickerWindow p;
    p.dialogs.queueChoice("/backups/Saved.dat");
    p.services.calls.clear();
    p.window.Import->trigger();
    EXPECT_EQ(p.dialogs.last().mode, FileDialogMode::Open);
    EXPECT_EQ(p.dialogs.last().setup.title, "Pick a settings *.dat file");
    EXPECT_EQ(p.services.calls, QStringList({"importSettings(/backups/Saved.dat)"}));

    // The import and the export share one backup dialog setup, so the title and the chosen file
    // from the import carry over into the next export.
    p.dialogs.queueCancel();
    p.window.Export->trigger();
    EXPECT_EQ(p.dialogs.last().mode, FileDialogMode::Save);
    EXPECT_EQ(p.dialogs.last().setup.title, "Pick a settings *.dat file");
    EXPECT_EQ(p.dialogs.last().setup.fileName, "/backups/Saved.dat");
}

TEST(SettingsBackup, ImportedAccountsReplaceTheListShownBefore)
{
    // A settings file from another computer: its own accounts and a custom format.
    FakeMessageSink messages;
    savePref("savedAccts", "|<Add New>|Payroll|Operating");
    savePref("myAccount", "Operating");
    savePref("OperatingremoteID", "imported remote");
    savePref("Custom Format: Weekly", "Weekly");
    const QString file = testScratchDir() + "/other computer.dat";
    // The real exportSettings writes these preferences to a file. The keys are then deleted, so
    // only an import can bring them back.
    exportSettings(file);
    for (const char *key : {"savedAccts", "myAccount", "OperatingremoteID", "Custom Format: Weekly"})
        deletePref(key);

    // This computer: one account of its own.
    savePref("savedAccts", "|<Add New>|Local");
    savePref("myAccount", "Local");
    savePref("LocalremoteID", "local remote");
    FakeFileDialogs dialogs;
    ProgramDialogServices services;
    ExportWindow window(&services);
    window.Form_Load();
    // Precondition: before the import, the window shows the local account's own value.
    ASSERT_EQ(window.remoteID->text(), "local remote");

    dialogs.queueChoice(file);
    window.Import->trigger();
    // The imported list "|<Add New>|Payroll|Operating" is split on "|", and its empty leading part
    // is dropped. That leaves three items, with Operating at index 2.
    EXPECT_EQ(window.myAccount->items(), QStringList({"<Add New>", "Payroll", "Operating"}));
    EXPECT_EQ(window.myAccount->text(), "Operating");
    EXPECT_EQ(window.myAccount->listIndex(), 2);
    EXPECT_EQ(window.remoteID->text(), "imported remote");
    // The imported custom format appears at the head of the bank list.
    EXPECT_EQ(window.bankList->list(0), "Custom Format: Weekly");

    // The next save keeps the imported list.
    window.saveSettings->click();
    // The save stores the imported account list and current account, and the local account's key
    // still holds its value afterwards.
    EXPECT_EQ(stored("savedAccts"), "|<Add New>|Payroll|Operating");
    EXPECT_EQ(stored("myAccount"), "Operating");
    EXPECT_EQ(stored("LocalremoteID"), "local remote");
}

TEST(SettingsBackup, ImportingThePlaceholderAsCurrentAccountAsksForNoAccount)
{
    savePref("savedAccts", "|<Add New>|Local");
    savePref("myAccount", "Local");
    PickerWindow p;
    // Stands in for the import by writing the placeholder as the current account.
    p.services.onImport = [](const QString &) { savePref("myAccount", "<Add New>"); };
    p.dialogs.queueChoice("/backups/Saved.dat");
    p.window.Import->trigger();
    // The placeholder gives an empty account text and no add-account dialog, and the form is no
    // longer marked as loading once the import ends.
    EXPECT_FALSE(p.services.calls.contains("showAddAccount()"));
    EXPECT_EQ(p.window.myAccount->text(), "");
    EXPECT_FALSE(p.window.isFormLoading());
}

// A new user's report picker starts in Downloads, where a browser leaves the
// exported report, else in Documents; once a report was chosen, in its folder
// even when the file itself has gone.
TEST(FilePickers, TheReportDialogStartsInDownloadsElseDocumentsElseTheLastReportsFolder)
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QString errorText;
    // The Documents folder is created so that getUserDocumentsFolder has a folder to return.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString documents = getUserDocumentsFolder(errorText);
    ASSERT_FALSE(documents.isEmpty());
    // With Downloads removed, a new user's first pick falls back to Documents.
    QDir(downloads).removeRecursively();
    {
        PickerWindow p;
        p.window.reportFileName->setText("");
        p.dialogs.queueCancel();
        p.window.selectReport->click();
        EXPECT_EQ(p.dialogs.last().setup.initialFolder, documents + "/");
        EXPECT_EQ(p.dialogs.last().setup.acceptLabel, "Open");
    }
    ASSERT_TRUE(QDir().mkpath(downloads));
    PickerWindow p;
    p.window.reportFileName->setText("");
    p.dialogs.queueCancel();
    p.window.selectReport->click();
    // absolutePath normalises the Downloads path before the "/" is appended, which matches what
    // the window proposes.
    EXPECT_EQ(p.dialogs.last().setup.initialFolder, QDir(downloads).absolutePath() + "/");

    const QString folder = testScratchDir() + "/last reports/";
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder exists and only the file is missing, so the folder is used. Compare the earlier
    // case, where the whole folder was gone and the initial folder stayed where it was.
    p.window.reportFileName->setText(folder + "renamed since.xlsx");
    p.dialogs.queueCancel();
    p.window.selectReport->click();
    EXPECT_EQ(p.dialogs.last().setup.initialFolder, folder);
}
