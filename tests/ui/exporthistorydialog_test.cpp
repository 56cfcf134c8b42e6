// The export history dialog: the listed entries, Delete, and the history
// stored by "Save Changes".

#include "ui/exporthistorydialog.h"

#include "dialogtestsupport.h"
#include "foundation/exporthistory.h"
#include "foundation/prefs.h"
#include "platform/gui/formcombobox.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QString kAccount = QStringLiteral("Operating");
const QString kSetting = QStringLiteral("exportedTransactions");
const QString kKey = kAccount + kSetting;

const QString kEntryA = QStringLiteral("1001|004|01/05/2024|Acme Tools");
const QString kEntryB = QStringLiteral("998|003|12/28/2023|Bob  Smith");
const QString kEntryC = QStringLiteral("997|003|12/27/2023|Cole");

// A shown dialog over the history stored under kKey (nullptr: none stored).
struct OpenDialog {
    ExportHistoryDialog dialog;
    explicit OpenDialog(const char *stored)
    {
        if (stored) {
            EXPECT_TRUE(savePref(kKey, QString::fromUtf8(stored)));
        }
        dialog.myAccount = kAccount;
        dialog.settingName = kSetting;
        dialog.show();
    }
    int selectedRow() const
    {
        const QList<QListWidgetItem *> selected = dialog.priorList->selectedItems();
        return selected.isEmpty() ? -1 : dialog.priorList->row(selected.first());
    }
};

QString storedHistory()
{
    return getPref(kKey, "<absent>").toText();
}

} // namespace

TEST(ExportHistoryDialog, FormControlsAndCaptions)
{
    ExportHistoryDialog dialog;
    expectDialogFrame(dialog, "priorExport", "Previously Exported Transaction History");
    EXPECT_EQ(dialog.title1->text(), "Check# |  Export# |  Date |  Name");
    EXPECT_EQ(dialog.priorList->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(dialog.priorList->isSortingEnabled());
    EXPECT_EQ(dialog.deleteLine->text(), "Delete");
    EXPECT_EQ(dialog.Command1->text(), "Cancel");
    EXPECT_EQ(dialog.Command1->objectName(), "Command1");
    EXPECT_EQ(dialog.okSave->text(), "Save Changes");
    EXPECT_EQ(dialog.okSave->objectName(), "okSave");
    EXPECT_TRUE(dialog.okSave->isDefault());
    EXPECT_EQ(dialog.findChild<QLabel *>("intro")->text(),
              "These checks were previously exported and won't be exported again when the option to skip "
              "previously exported checks is selected.");
    EXPECT_EQ(dialog.findChild<QLabel *>("intro2")->text(), "You may delete checks in order to export them again.");
}

TEST(ExportHistoryDialog, ShowsOneLinePerEntryWithBlanksAroundTheBars)
{
    const struct {
        const char *stored;
        QStringList lines;
    } cases[] = {
        {nullptr, {}},
        {"", {}},
        {",", {}},
        {"1001|004|01/05/2024|Acme Tools,998|003|12/28/2023|Bob  Smith,",
         {"1001 | 004 | 01/05/2024 | Acme Tools", "998 | 003 | 12/28/2023 | Bob  Smith"}},
        // The blanks of an entry are its own: a check number " 998 " is
        // found again only as " 998 ".
        {",  1001|004|01/05/2024|Acme  , 998 |003|12/28/2023|B ,",
         {"  1001 | 004 | 01/05/2024 | Acme  ", " 998  | 003 | 12/28/2023 | B "}},
        {"A,,B", {"A", "B"}},
        // A payee name holding " | " shows its own bar with two blanks each side.
        {"7|002|02/01/2024|Smith | Jones", {"7 | 002 | 02/01/2024 | Smith  |  Jones"}},
    };
    for (const auto &c : cases) {
        OpenDialog open(c.stored);
        EXPECT_EQ(open.dialog.lines(), c.lines) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(open.selectedRow(), -1);
    }
}

TEST(ExportHistoryDialog, SaveChangesTakesOutJustTheDeletedLinesAndCloses)
{
    const struct {
        const char *stored;
        int deleted; // the line deleted, -1 for none
        const char *saved;
    } cases[] = {
        // Nothing deleted: the history stays as it is stored.
        {nullptr, -1, "<absent>"},
        {"1001|004|01/05/2024|Acme Tools", -1, "1001|004|01/05/2024|Acme Tools"},
        {" A , B ", -1, " A , B "},
        // A deletion stores the other entries, each followed by one comma.
        {" A , B ", 1, " A ,"},
        {",A,B,", 0, "B,"},
        {",,A,,,,B,,", 1, "A,"},
        {"7|002|02/01/2024|Smith | Jones,8|002|02/02/2024|Ward,", 0, "8|002|02/02/2024|Ward,"},
    };
    for (const auto &c : cases) {
        OpenDialog open(c.stored);
        if (c.deleted >= 0) {
            open.dialog.priorList->setCurrentRow(c.deleted);
            open.dialog.deleteLine->click();
        }
        open.dialog.okSave->click();
        EXPECT_EQ(storedHistory(), QString::fromUtf8(c.saved)) << (c.stored ? c.stored : "(none)");
        EXPECT_FALSE(open.dialog.isVisible());
        EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
    }
}

// Another copy of the program exports while the dialog is open: its entries
// stay when the dialog saves, and only the deleted line goes.
TEST(ExportHistoryDialog, SaveChangesKeepsWhatAnotherCopyStoredSinceTheDialogOpened)
{
    OpenDialog open(qPrintable(kEntryA + ',' + kEntryB + ','));
    const QString otherRun = QStringLiteral("1010|005|02/01/2024|Other Run,");
    ASSERT_TRUE(savePref(kKey, otherRun + kEntryA + ',' + kEntryB + ','));
    open.dialog.priorList->setCurrentRow(0);
    open.dialog.deleteLine->click();
    open.dialog.okSave->click();
    EXPECT_EQ(storedHistory(), otherRun + kEntryB + ',');
}

TEST(ExportHistoryDialog, DeleteRemovesTheSelectedLineAndMovesTheSelection)
{
    OpenDialog open(",1001|004|01/05/2024|Acme Tools,998|003|12/28/2023|Bob  Smith,997|003|12/27/2023|Cole,");
    const QStringList all = open.dialog.lines();
    ASSERT_EQ(all.size(), 3);

    // Without a selection the first line becomes selected and nothing goes.
    open.dialog.deleteLine->click();
    EXPECT_EQ(open.dialog.lines(), all);
    EXPECT_EQ(open.selectedRow(), 0);

    // The line after a deleted one takes its place.
    open.dialog.priorList->setCurrentRow(1);
    open.dialog.deleteLine->click();
    EXPECT_EQ(open.dialog.lines(), QStringList({all[0], all[2]}));
    EXPECT_EQ(open.selectedRow(), 1);

    // Deleting the last line selects the line before it.
    open.dialog.deleteLine->click();
    EXPECT_EQ(open.dialog.lines(), QStringList({all[0]}));
    EXPECT_EQ(open.selectedRow(), 0);

    // Deleting the only line leaves an empty list without a selection.
    open.dialog.deleteLine->click();
    EXPECT_TRUE(open.dialog.lines().isEmpty());
    EXPECT_EQ(open.selectedRow(), -1);
    open.dialog.deleteLine->click();
    EXPECT_TRUE(open.dialog.lines().isEmpty());

    open.dialog.okSave->click();
    EXPECT_EQ(storedHistory(), "");
}

TEST(ExportHistoryDialog, SavedAfterADeleteKeepsTheOtherEntriesInOrder)
{
    OpenDialog open(qPrintable(kEntryA + ',' + kEntryB + ',' + kEntryC + ','));
    open.dialog.priorList->setCurrentRow(0);
    open.dialog.deleteLine->click();
    open.dialog.okSave->click();
    EXPECT_EQ(storedHistory(), kEntryB + ',' + kEntryC + ',');
}

TEST(ExportHistoryDialog, CancelAndTheFramesCloseStoreNothing)
{
    const QString stored = kEntryA + ',' + kEntryB;
    for (const bool byFrame : {false, true}) {
        OpenDialog open(qPrintable(stored));
        const QStringList before = storedSettings();
        open.dialog.priorList->setCurrentRow(0);
        open.dialog.deleteLine->click();
        leaveWithoutSaving(open.dialog, open.dialog.Command1, byFrame);
        EXPECT_EQ(storedSettings(), before) << byFrame;
        EXPECT_EQ(storedHistory(), stored) << byFrame;

        // The next showing lists the stored history again, once.
        open.dialog.show();
        EXPECT_EQ(open.dialog.lines().size(), 2) << byFrame;
    }
}

TEST(ExportHistoryDialog, TheMainWindowsHistoryButtonOpensItForTheAccountsHistory)
{
    ASSERT_TRUE(savePref(QStringLiteral(" Payroll ") + kSetting, kEntryA + ',' + kEntryB));
    ASSERT_TRUE(savePref(QStringLiteral("Payroll") + kSetting, kEntryC));
    ProgramWindow program;
    program.window.myAccount->setText(QStringLiteral(" Payroll "));

    QWidget *parent = nullptr;
    QStringList shown;
    whenShown<ExportHistoryDialog>([&](ExportHistoryDialog &dialog) {
        parent = dialog.parentWidget();
        shown = dialog.lines();
        dialog.priorList->setCurrentRow(1);
        dialog.deleteLine->click();
        dialog.okSave->click();
    });
    program.window.loadSkipExportSettings->click();
    EXPECT_EQ(parent, &program.window);
    EXPECT_EQ(shown, QStringList({"1001 | 004 | 01/05/2024 | Acme Tools", "998 | 003 | 12/28/2023 | Bob  Smith"}));
    EXPECT_EQ(getPref(QStringLiteral(" Payroll ") + kSetting, QString()).toText(), kEntryA + ',');
    EXPECT_EQ(getPref(QStringLiteral("Payroll") + kSetting, QString()).toText(), kEntryC);
}

TEST(ExportHistoryDialog, AVoidEntryShowsItsMarkerAndKeepsItThroughDeleteAndSave)
{
    const QString voidEntry = QStringLiteral("1001|005|01/05/2024|Acme Tools|VOID");
    OpenDialog open(qPrintable(voidEntry + ',' + kEntryA + ',' + kEntryB + ','));
    ASSERT_EQ(open.dialog.priorList->count(), 3);
    EXPECT_EQ(open.dialog.priorList->item(0)->text(), QStringLiteral("1001 | 005 | 01/05/2024 | Acme Tools | VOID"));
    open.dialog.priorList->setCurrentRow(2);
    open.dialog.deleteLine->click();
    open.dialog.okSave->click();
    EXPECT_EQ(storedHistory(), voidEntry + ',' + kEntryA + ',');
}

// The run and the dialog write one text for the same entries: a history the
// run stored comes back byte for byte from a save without a change, and a
// deleted entry leaves what the run would have stored without it.
TEST(ExportHistoryDialog, WritesTheTextTheRunWritesForTheSameEntries)
{
    const QStringList entries
        = {makeVoidHistoryEntry(QStringLiteral("1,002"), 7, QDate(2024, 1, 6), "Ward, Wide"),
           makeHistoryEntry(QStringLiteral(" 1001 "), 7, QDate(2024, 1, 5), "Acme | Tools"), kEntryB};
    ExportHistory run(kEntryB + ',');
    run.add(entries.at(1));
    run.add(entries.at(0));
    ASSERT_EQ(run.text(), ExportHistory::textOfEntries(entries));
    {
        OpenDialog open(qPrintable(run.text()));
        open.dialog.okSave->click();
        EXPECT_EQ(storedHistory(), run.text());
    }
    OpenDialog open(qPrintable(run.text()));
    open.dialog.priorList->setCurrentRow(0);
    open.dialog.deleteLine->click();
    open.dialog.okSave->click();
    ExportHistory withoutTheNewest(kEntryB + ',');
    withoutTheNewest.add(entries.at(1));
    EXPECT_EQ(storedHistory(), withoutTheNewest.text());
}

// The entries and the heading are shown in a fixed-pitch font, so that the
// columns of entries whose parts have equal lengths line up under each other.
TEST(ExportHistoryDialog, ListAndHeadingUseAFixedPitchFont)
{
    OpenDialog open("," + kEntryA.toUtf8() + ",1002|004|01/06/2024|Ward Wide,");
    for (const QWidget *w :
         {static_cast<QWidget *>(open.dialog.priorList), static_cast<QWidget *>(open.dialog.title1)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(QFontInfo(w->font()).fixedPitch());
        EXPECT_EQ(w->fontMetrics().horizontalAdvance("iiiiiiii"), w->fontMetrics().horizontalAdvance("WWWWWWWW"));
    }
}
