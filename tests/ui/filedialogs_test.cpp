// The file dialogs on Qt, and the seam the program shows them through.

#include "fakefiledialogs.h"
#include "platform/gui/qtfiledialogs.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <functional>

namespace {

// Runs `act` on the file dialog once it is shown modally.
void whenDialogShows(std::function<void(QFileDialog *)> act)
{
    // The modal dialog blocks the caller inside its own event loop, so a timer created beforehand
    // polls every 10 ms for it. Once the dialog is found, the timer stops and is deleted, so `act`
    // runs only once. It must therefore be called before the dialog is shown.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // The cast yields null while no modal widget is active or while the active one is not a
        // file dialog, and the poll simply tries again on the next tick.
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(10);
}

} // namespace

// Filters come as description|pattern pairs. Several patterns joined by ";" become one
// space-separated list, an empty pattern becomes "*", and a trailing ";" is ignored. For example,
// "Reports|*.xlsx;*.xls" becomes "Reports (*.xlsx *.xls)". A description with no pattern after it
// yields no filter.
TEST(QtFileDialogs, TurnsFiltersIntoQtNameFilters)
{
    const struct {
        QString filter;
        QStringList expected;
    } cases[] = {
        {"XLSX Files (*.xlsx)|*.xlsx;", {"XLSX Files (*.xlsx)"}},
        {"TXT Files (*.txt)|*.txt|CSV Files (*.csv)|*.csv;", {"TXT Files (*.txt)", "CSV Files (*.csv)"}},
        {"Reports|*.xlsx;*.xls", {"Reports (*.xlsx *.xls)"}},
        {"All|", {"All (*)"}},
        {"", {}},
        {"Dangling description", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qtNameFilters(c.filter), c.expected) << c.filter.toStdString();
}

TEST(QtFileDialogs, ChoosesAnExistingFileWithoutAskingToReplaceIt)
{
    const QString folder = testScratchDir() + "/dialogs";
    const QString existing = folder + "/out.csv";
    ASSERT_TRUE(writeFileBytes(existing, "x"));
    // The fields are title, filter, filter index, initial folder and file name. The initial folder
    // is empty, so the dialog opens in the folder of the proposed file name.
    FileDialogSetup setup{"Enter a file name", "TXT Files (*.txt)|*.txt|CSV Files (*.csv)|*.csv;", 1, QString(),
                          folder + "/first.txt"};
    QString seenTitle;
    QFileDialog::AcceptMode seenMode = QFileDialog::AcceptOpen;
    QString seenFilter;
    QString seenFolder;
    whenDialogShows([&](QFileDialog *dialog) {
        seenTitle = dialog->windowTitle();
        seenMode = dialog->acceptMode();
        seenFilter = dialog->selectedNameFilter();
        seenFolder = dialog->directory().absolutePath();
        dialog->selectNameFilter("CSV Files (*.csv)");
        dialog->selectFile(existing);
        static_cast<QDialog *>(dialog)->accept(); // an overwrite question would block here
    });
    // A save-mode dialog given the name of a file that already exists must still return it without
    // asking whether to replace it.
    const FileDialogResult result = QtFileDialogs().show(FileDialogMode::Save, setup);
    EXPECT_EQ(seenTitle, "Enter a file name");
    EXPECT_EQ(seenMode, QFileDialog::AcceptSave);
    // The dialog opened on filter 1, TXT. The user then switched to CSV, so the result reports
    // filter 2, again counted from 1.
    EXPECT_EQ(seenFilter, "TXT Files (*.txt)");
    EXPECT_EQ(seenFolder, folder);
    ASSERT_TRUE(result.isChosen());
    EXPECT_EQ(result.path, existing);
    EXPECT_EQ(result.filterIndex, 2);
}

// A save dialog that picks a file to read: its button says "Open"; a file
// name whose folder is gone leaves the dialog in the initial folder.
TEST(QtFileDialogs, TakesTheAcceptWordAndStartsInTheInitialFolderWhenTheFilesFolderIsGone)
{
    const QString folder = testScratchDir() + "/start here";
    ASSERT_TRUE(writeFileBytes(folder + "/x.xlsx", "x"));
    FileDialogSetup setup{"Pick your QuickBooks Online Report",
                          "XLSX Files (*.xlsx)|*.xlsx;",
                          1,
                          folder + "/",
                          testScratchDir() + "/gone/April.xlsx",
                          "Open"};
    QString seenAccept;
    QFileDialog::AcceptMode seenMode = QFileDialog::AcceptOpen;
    QString seenFolder;
    whenDialogShows([&](QFileDialog *dialog) {
        seenAccept = dialog->labelText(QFileDialog::Accept);
        seenMode = dialog->acceptMode();
        seenFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    QtFileDialogs().show(FileDialogMode::Save, setup);
    EXPECT_EQ(seenAccept, "Open");
    EXPECT_EQ(seenMode, QFileDialog::AcceptSave);
    EXPECT_EQ(seenFolder, folder);
}

// Opening (Import Settings) takes only a file that exists; saving any name.
TEST(QtFileDialogs, AnOpenDialogTakesOnlyAnExistingFile)
{
    for (const auto &[mode, expected] : {std::pair(FileDialogMode::Open, QFileDialog::ExistingFile),
                                         std::pair(FileDialogMode::Save, QFileDialog::AnyFile)}) {
        // The hook starts from Directory, a mode that neither case expects, so a hook that never
        // ran makes the check fail.
        QFileDialog::FileMode seen = QFileDialog::Directory;
        whenDialogShows([&](QFileDialog *dialog) {
            seen = dialog->fileMode();
            dialog->reject();
        });
        QtFileDialogs().show(mode, FileDialogSetup{"Pick a settings *.dat file", "DAT Files (*.dat)|*.dat;"});
        EXPECT_EQ(seen, expected) << (mode == FileDialogMode::Open ? "open" : "save");
    }
}

TEST(QtFileDialogs, ACancelIsReportedAsTheCancelNumber)
{
    whenDialogShows([](QFileDialog *dialog) { dialog->reject(); });
    const FileDialogResult result = QtFileDialogs().show(FileDialogMode::Open, FileDialogSetup{});
    EXPECT_TRUE(result.isCancelled());
    // A cancel is reported as error number 32755 with an empty path, so isCancelled can tell it
    // apart from a failure.
    EXPECT_EQ(result.errorNumber, 32755);
    EXPECT_TRUE(result.path.isEmpty());
}

TEST(FileDialogSeam, TheSetupKeepsOnlyAChoice)
{
    FileDialogSetup setup{"T", "A|*.a|B|*.b", 1, "/start/", "old.a"};
    {
        // Without installed dialogs every request fails, and says so.
        const FileDialogResult result = showFileDialog(FileDialogMode::Open, setup);
        EXPECT_FALSE(result.isChosen());
        EXPECT_FALSE(result.isCancelled());
        EXPECT_FALSE(result.errorDescription.isEmpty());
    }
    // While this object is alive, showFileDialog goes through it, and it hands back the queued
    // results in order: a cancel, then a failure, then a choice.
    FakeFileDialogs dialogs;
    dialogs.queueCancel();
    dialogs.queueFailure(32751, "Broken");
    dialogs.queueChoice("/picked/new.b", 2);
    // Neither the cancel nor the failure writes anything back, so the setup still holds the old
    // name and filter index.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(showFileDialog(FileDialogMode::Save, setup).isChosen());
        EXPECT_EQ(setup.fileName, "old.a");
        EXPECT_EQ(setup.filterIndex, 1);
    }
    // Only a choice writes its path and filter index back into the setup. The initial folder is
    // left untouched.
    EXPECT_TRUE(showFileDialog(FileDialogMode::Save, setup).isChosen());
    EXPECT_EQ(setup.fileName, "/picked/new.b");
    EXPECT_EQ(setup.filterIndex, 2);
    EXPECT_EQ(setup.initialFolder, "/start/");
    // Three requests were made in all, one for each queued result.
    EXPECT_EQ(dialogs.count(), 3);
}
