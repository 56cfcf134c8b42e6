// The add account dialog and the main window's "<Add New>" entry.

#include "ui/addaccountdialog.h"

#include "dialogtestsupport.h"
#include "fakemessagesink.h"
#include "foundation/prefs.h"
#include "platform/gui/formcombobox.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// How the user leaves the dialog.
enum class Leave { Add, Cancel, Frame };

// Types name into the next showing of the dialog and leaves it; records what
// the box held when the dialog came up.
void answerNextShowing(const QString &name, Leave leave, QString *shownText = nullptr)
{
    whenShown<AddAccountDialog>([=](AddAccountDialog &dialog) {
        if (shownText)
            *shownText = dialog.newAccount->text();
        dialog.newAccount->setText(name);
        switch (leave) {
        case Leave::Add:
            dialog.addButton->click();
            break;
        case Leave::Cancel:
            dialog.cancelButton->click();
            break;
        case Leave::Frame:
            dialog.close();
            break;
        }
    });
}

struct StoredAccounts {
    StoredAccounts()
    {
        savePref("savedAccts", "|<Add New>|Alpha");
        savePref("myAccount", "Alpha");
    }
};

// The program's main window started over the account "Alpha".
struct StartedProgram {
    FakeMessageSink messages;
    StoredAccounts accounts;
    ProgramWindow program;
    ExportWindow &window = program.window;

    // The user picks "<Add New>" in the account box.
    void pickAddNew() { emit window.myAccount->control()->activated(0); }
    AddAccountDialog *dialog() const { return window.findChild<AddAccountDialog *>(); }
};

} // namespace

TEST(AddAccountDialog, FormControlsAndCaptions)
{
    AddAccountDialog dialog;
    expectDialogFrame(dialog, "myAddAccount", "Add Account");
    EXPECT_EQ(dialog.findChild<QLabel *>("Label1")->text(), "Account Name");
    EXPECT_EQ(dialog.newAccount->text(), "");
    EXPECT_EQ(dialog.addButton->text(), "Add");
    EXPECT_TRUE(dialog.addButton->font().bold());
    EXPECT_EQ(dialog.cancelButton->text(), "Cancel");
    EXPECT_TRUE(dialog.addButton->isDefault());
    EXPECT_FALSE(dialog.cancelButton->isDefault());
}

// Enter in the name box adds the typed name, Enter on Cancel cancels; Esc
// cancels (the name is emptied) whichever control has the focus.
TEST(AddAccountDialog, EnterAddsAndEscCancels)
{
    const struct {
        Qt::Key key;
        bool fromCancelButton;
        QString given;
    } cases[] = {
        {Qt::Key_Return, false, "Payroll"}, {Qt::Key_Enter, false, "Payroll"}, {Qt::Key_Return, true, ""},
        {Qt::Key_Escape, false, ""},        {Qt::Key_Escape, true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << (c.fromCancelButton ? " on Cancel" : ""));
        AddAccountDialog dialog;
        QString given = "<not shown>";
        QTimer::singleShot(0, &dialog, [&] {
            dialog.newAccount->setText("Payroll");
            QWidget *target = c.fromCancelButton ? static_cast<QWidget *>(dialog.cancelButton) : dialog.newAccount;
            target->setFocus();
            QTest::keyClick(target, c.key);
        });
        // A key that leaves the dialog open fails the case instead of hanging.
        QTimer::singleShot(5000, &dialog, [&] {
            dialog.newAccount->setText("<still open>");
            dialog.reject();
        });
        given = showAddAccount(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(given, c.given);
    }
}

TEST(AddAccountDialog, AddKeepsTheNameAndCancelEmptiesIt)
{
    AddAccountDialog dialog;
    answerNextShowing("Payroll", Leave::Add);
    EXPECT_EQ(showAddAccount(dialog), "Payroll");
    EXPECT_FALSE(dialog.isVisible());

    // Hidden, not closed: the next showing offers the name last added.
    QString shown;
    answerNextShowing("Savings", Leave::Cancel, &shown);
    EXPECT_EQ(showAddAccount(dialog), "");
    EXPECT_EQ(shown, "Payroll");

    answerNextShowing("Reserve", Leave::Frame, &shown);
    EXPECT_EQ(showAddAccount(dialog), "");
    EXPECT_EQ(shown, "");

    answerNextShowing("Reserve", Leave::Add, &shown);
    EXPECT_EQ(showAddAccount(dialog), "Reserve");
    EXPECT_EQ(shown, "");
}

TEST(AddAccountDialog, AddNewInTheMainWindowAddsAndSelectsTheTrimmedName)
{
    StartedProgram p;
    answerNextShowing("  Payroll  ", Leave::Add);
    p.pickAddNew();

    EXPECT_EQ(p.window.myAccount->items(), QStringList({"<Add New>", "Alpha", "Payroll"}));
    EXPECT_EQ(p.window.myAccount->text(), "Payroll");
    EXPECT_EQ(getPref("myAccount", "").toText(), "Payroll");
    EXPECT_EQ(getPref("savedAccts", "").toText(), "|<Add New>|Alpha|Payroll");
    EXPECT_EQ(p.messages.count(), 0);

    // The dialog belongs to the window and stays loaded, hidden, with the name.
    ASSERT_NE(p.dialog(), nullptr);
    EXPECT_FALSE(p.dialog()->isVisible());
    EXPECT_EQ(p.dialog()->newAccount->text(), "  Payroll  ");

    QString shown;
    answerNextShowing("Savings", Leave::Add, &shown);
    p.pickAddNew();
    EXPECT_EQ(shown, "  Payroll  ");
    EXPECT_EQ(p.window.myAccount->items(), QStringList({"<Add New>", "Alpha", "Payroll", "Savings"}));
    EXPECT_EQ(p.window.findChildren<AddAccountDialog *>().size(), 1);
}

TEST(AddAccountDialog, CancelTheFramesCloseAndABlankNameAddNoAccount)
{
    const struct {
        const char *typed;
        Leave leave;
    } cases[] = {
        {"Payroll", Leave::Cancel},
        {"Payroll", Leave::Frame},
        {"   ", Leave::Add},
    };
    for (const auto &c : cases) {
        StartedProgram p;
        answerNextShowing(c.typed, c.leave);
        p.pickAddNew();
        EXPECT_EQ(p.window.myAccount->items(), QStringList({"<Add New>", "Alpha"})) << c.typed;
        EXPECT_EQ(getPref("savedAccts", "").toText(), "|<Add New>|Alpha");
        EXPECT_EQ(p.messages.count(), 0);
        // The next showing starts empty after a cancel or a close.
        ASSERT_NE(p.dialog(), nullptr);
        if (c.leave != Leave::Add) {
            EXPECT_EQ(p.dialog()->newAccount->text(), "");
        }
    }
}
