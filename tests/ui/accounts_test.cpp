// The main window's accounts: the stored list, adding, switching and deleting.

#include "fakemessagesink.h"
#include "foundation/prefs.h"
#include "platform/gui/formcombobox.h"
#include "ui/exportwindow.h"
#include "windowtestsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>

namespace {

// A started main window over the settings the test stored before.
struct StartedWindow {
    FakeMessageSink messages;
    RecordingServices services;
    ExportWindow window{&services};

    StartedWindow() { window.Form_Load(); }

    // The user picks an entry of the account box, or types into it.
    void pickAccount(int index) { emit window.myAccount->control()->activated(index); }
    void typeAccount(const QString &text)
    {
        QLineEdit *edit = window.myAccount->control()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    int addAccountDialogs() const { return int(services.calls.count("showAddAccount()")); }
};

QString stored(const QString &key)
{
    return getPref(key, "<absent>").toText();
}

void storeAccounts(const QString &list, const QString &current)
{
    savePref("savedAccts", list);
    savePref("myAccount", current);
    // One value per account shows which account's values are loaded.
    for (const char *name : {"Alpha", "Gamma", "Zeta", ""})
        savePref(QString(name) + "remoteID", "remote of " + QString(name));
}

} // namespace

TEST(AccountList, LoadsTheStoredNamesBehindThePlaceholder)
{
    const struct {
        const char *stored; // nullptr: never stored
        QStringList entries;
    } cases[] = {
        {nullptr, {"<Add New>", "Default"}},
        {"|<Add New>|Zeta||Alpha|", {"<Add New>", "Zeta", "Alpha"}},
        {" Zeta |<Add New>| Alpha ", {"<Add New>", "Zeta", "Alpha"}},
        {"", {"<Add New>"}},
    };
    for (const auto &c : cases) {
        if (c.stored)
            savePref("savedAccts", c.stored);
        else
            deletePref("savedAccts");
        ExportWindow window;
        window.getAccountList();
        window.getAccountList(); // a second load duplicates nothing
        EXPECT_EQ(window.myAccount->items(), c.entries) << (c.stored ? c.stored : "absent");
        window.saveAccountList();
        EXPECT_EQ(stored("savedAccts"), "|" + c.entries.join("|"));
    }
}

TEST(AccountList, AddsANewNameAtItsAlphabeticalPlace)
{
    const struct {
        QString name;
        QStringList entries; // after the call; the list is saved only when it changed
    } cases[] = {
        {"beta", {"<Add New>", "Alpha", "beta", "Gamma"}}, {"Zulu", {"<Add New>", "Alpha", "Gamma", "Zulu"}},
        {"a", {"<Add New>", "a", "Alpha", "Gamma"}},       {"ALPHA", {"<Add New>", "Alpha", "Gamma"}},
        {"gamma", {"<Add New>", "Alpha", "Gamma"}},
    };
    for (const auto &c : cases) {
        savePref("savedAccts", "|<Add New>|Alpha|Gamma");
        ExportWindow window;
        window.getAccountList();
        window.bankList->setText("Chase - CSV");
        EXPECT_TRUE(window.addAccountIfNew(c.name));
        EXPECT_EQ(window.myAccount->items(), c.entries) << c.name.toStdString();
        const bool added = c.entries.size() == 4;
        EXPECT_EQ(stored("savedAccts"), "|" + c.entries.join("|"));
        EXPECT_EQ(window.bankList->text(), added ? "<choose a bank>" : "Chase - CSV");
    }
    // Behind the placeholder alone the name is appended; a box without
    // entries receives nothing.
    ExportWindow window;
    window.myAccount->addItem("<Add New>");
    window.addAccountIfNew("Only");
    EXPECT_EQ(window.myAccount->items(), QStringList({"<Add New>", "Only"}));
    window.myAccount->clearItems();
    window.addAccountIfNew("None");
    EXPECT_EQ(window.myAccount->listCount(), 0);
}

TEST(AccountList, RefusesNamesThatCannotBeAccounts)
{
    savePref("savedAccts", "|<Add New>|Alpha");
    FakeMessageSink messages;
    ExportWindow window;
    window.getAccountList();
    savePref("savedAccts", "untouched");
    const struct {
        QString name;
        QString says;
    } cases[] = {
        {"", "Please enter a name for the account."},
        {"   ", "Please enter a name for the account."},
        {"<Add New>", "\"<Add New>\" cannot be used as an account name."},
        {"<add NEW>", "\"<Add New>\" cannot be used as an account name."},
        {"Savings|Old", "An account name cannot contain the character \"|\"."},
        // Names a settings backup would lose.
        {"O\"Brien",
         "An account name cannot contain a double quote (\"): the account would be lost in a settings "
         "backup."},
        {"Chr(34)Co",
         "An account name cannot contain the text \"Chr(\": the account would be lost in a settings "
         "backup."},
        {QStringLiteral("Pay \U0001F4B8"),
         QStringLiteral("An account name cannot contain the character \"\U0001F4B8\": "
                        "the account would be lost in a settings backup.")},
    };
    for (const auto &c : cases) {
        messages.clear();
        EXPECT_FALSE(window.addAccountIfNew(c.name)) << c.name.toStdString();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.says + "\r\n\r\nPlease choose another account name.");
        EXPECT_EQ(messages.last().title, "QVN Vorlith - QB Online");
        EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
    }
    EXPECT_EQ(window.myAccount->items(), QStringList({"<Add New>", "Alpha"}));
    EXPECT_EQ(stored("savedAccts"), "untouched");
    // Names the backup carries are taken.
    messages.clear();
    for (const QString name : {QStringLiteral("A\u20ACB"), QStringLiteral("Ops/Payroll")})
        EXPECT_TRUE(window.addAccountIfNew(name)) << name.toStdString();
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(window.myAccount->items(), QStringList({"<Add New>", "Alpha", "A\u20ACB", "Ops/Payroll"}));
}

TEST(AccountSwitch, AddNewAsksForANameAndSwitchesToTheNewAccount)
{
    storeAccounts("|<Add New>|Alpha|Gamma", "Alpha");
    StartedWindow w;
    ASSERT_EQ(w.window.remoteID->text(), "remote of Alpha");
    w.services.addAccountAnswers = QStringList({"  beta  "});
    w.pickAccount(0);

    EXPECT_EQ(w.addAccountDialogs(), 1);
    EXPECT_EQ(w.window.myAccount->items(), QStringList({"<Add New>", "Alpha", "beta", "Gamma"}));
    EXPECT_EQ(w.window.myAccount->text(), "beta");
    EXPECT_EQ(w.window.myAccount->listIndex(), 2);
    EXPECT_EQ(stored("savedAccts"), "|<Add New>|Alpha|beta|Gamma");
    EXPECT_EQ(stored("myAccount"), "beta");
    // A new account shows the defaults.
    EXPECT_EQ(w.window.remoteID->text(), "");
    EXPECT_EQ(w.window.bankList->text(), "<choose a bank>");
    EXPECT_EQ(w.messages.count(), 0);
}

TEST(AccountSwitch, AddingAListedNameInOtherCaseSwitchesToTheListedAccount)
{
    storeAccounts("|<Add New>|Alpha|Gamma", "Alpha");
    StartedWindow w;
    w.services.addAccountAnswers = QStringList({"GAMMA"});
    w.pickAccount(0);
    EXPECT_EQ(w.addAccountDialogs(), 1);
    EXPECT_EQ(w.window.myAccount->items(), QStringList({"<Add New>", "Alpha", "Gamma"}));
    EXPECT_EQ(w.window.myAccount->text(), "Gamma");
    EXPECT_EQ(w.window.myAccount->listIndex(), 2);
    EXPECT_EQ(stored("myAccount"), "Gamma");
    EXPECT_EQ(w.window.remoteID->text(), "remote of Gamma");
}

// No account added: the box shows the account it showed before, chosen or
// typed, with the values on screen as they were (also ones not saved yet),
// nothing is stored, and "<Add New>" can be picked again.
TEST(AccountSwitch, ACancelledOrRefusedNamePutsThePreviousAccountBack)
{
    for (const QString &answer : {QString(), QString("   "), QString("Old|New"), QString("<add new>")}) {
        SCOPED_TRACE(answer.toStdString());
        storeAccounts("|<Add New>|Alpha|Gamma", "Gamma");
        StartedWindow w;
        w.window.remoteID->setText("edited, not saved");
        w.services.addAccountAnswers = QStringList({answer});
        w.pickAccount(0);
        EXPECT_EQ(w.addAccountDialogs(), 1);
        EXPECT_EQ(w.messages.count(), answer.contains('<') || answer.contains('|') ? 1 : 0);
        EXPECT_EQ(w.window.myAccount->items(), QStringList({"<Add New>", "Alpha", "Gamma"}));
        EXPECT_EQ(stored("savedAccts"), "|<Add New>|Alpha|Gamma");
        EXPECT_EQ(w.window.myAccount->text(), "Gamma");
        EXPECT_EQ(w.window.myAccount->listIndex(), 2);
        EXPECT_EQ(w.window.myAccount->control()->currentText(), "Gamma");
        EXPECT_EQ(stored("myAccount"), "Gamma");
        EXPECT_EQ(w.window.remoteID->text(), "edited, not saved");

        // A name typed over the account, then "<Add New>" cancelled: the
        // typed name comes back, still no account chosen.
        w.typeAccount("Nobody");
        w.pickAccount(0);
        EXPECT_EQ(w.addAccountDialogs(), 2);
        EXPECT_EQ(w.window.myAccount->text(), "Nobody");
        EXPECT_EQ(w.window.myAccount->listIndex(), -1);
        EXPECT_EQ(w.window.remoteID->text(), "edited, not saved");

        // The placeholder opens the dialog again, and a name is added.
        w.services.addAccountAnswers = QStringList({"Beta"});
        w.pickAccount(0);
        EXPECT_EQ(w.addAccountDialogs(), 3);
        EXPECT_EQ(w.window.myAccount->text(), "Beta");
        EXPECT_EQ(w.window.myAccount->listIndex(), 2);
    }
}

TEST(AccountSwitch, TypingAListedNameSwitchesOnlyToAListedAccount)
{
    storeAccounts("|<Add New>|Alpha|Gamma", "Alpha");
    StartedWindow w;
    w.typeAccount("gamma");
    EXPECT_EQ(w.window.myAccount->text(), "Gamma"); // the entry's letter case wins
    EXPECT_EQ(w.window.myAccount->listIndex(), 2);
    EXPECT_EQ(stored("myAccount"), "Gamma");
    EXPECT_EQ(w.window.remoteID->text(), "remote of Gamma");

    w.typeAccount("Nobody");
    EXPECT_EQ(w.window.myAccount->text(), "Nobody");
    EXPECT_EQ(stored("myAccount"), "Gamma");
    EXPECT_EQ(w.window.remoteID->text(), "remote of Gamma");
    EXPECT_EQ(w.addAccountDialogs(), 0);
}

TEST(AccountSwitch, TheStartUpLoadsTheStoredAccountWithoutAskingForOne)
{
    const struct {
        const char *list;
        const char *current; // nullptr: never stored
        QString shown;
        int selected;
        QString remote;
    } cases[] = {
        {"|<Add New>|Alpha|Gamma", "Gamma", "Gamma", 2, "remote of Gamma"},
        // The placeholder stored as the current account shows an empty box.
        {"|<Add New>|Alpha|Gamma", "<Add New>", "", -1, "remote of "},
        // A deleted account is shown and loaded all the same.
        {"|<Add New>|Alpha", "Gamma", "Gamma", -1, "remote of Gamma"},
        // First start.
        {"|<Add New>|Alpha", nullptr, "<choose an account>", -1, ""},
        // Names that differ only in letter case: the first one wins.
        {"|<Add New>|zeta|ZETA", "ZETA", "zeta", 1, ""},
    };
    for (const auto &c : cases) {
        storeAccounts(c.list, c.current ? c.current : "");
        if (!c.current)
            deletePref("myAccount");
        StartedWindow w;
        EXPECT_EQ(w.window.myAccount->text(), c.shown) << c.current;
        EXPECT_EQ(w.window.myAccount->listIndex(), c.selected) << c.current;
        EXPECT_EQ(w.window.remoteID->text(), c.remote) << c.current;
        EXPECT_EQ(w.addAccountDialogs(), 0);
        EXPECT_FALSE(w.window.isFormLoading());
    }
}

TEST(AccountDelete, RemovesTheChosenAccountAfterAskingAndKeepsItsValues)
{
    storeAccounts("|<Add New>|Alpha|Gamma", "Gamma");
    StartedWindow w;
    w.messages.queueAnswer(MessageAnswer::Yes);
    w.window.acctDelete->click();
    ASSERT_EQ(w.messages.count(), 1);
    const MessageRequest &question = w.messages.last();
    EXPECT_EQ(question.text, "Delete the account Gamma?");
    EXPECT_EQ(question.title, "Delete Account?");
    EXPECT_EQ(question.icon, MessageIcon::Critical);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, MessageAnswer::No);
    EXPECT_EQ(w.window.myAccount->items(), QStringList({"<Add New>", "Alpha"}));
    EXPECT_EQ(stored("savedAccts"), "|<Add New>|Alpha");
    EXPECT_EQ(stored("GammaremoteID"), "remote of Gamma");

    // Added again, the account comes back with its values.
    w.services.addAccountAnswers = QStringList({"Gamma"});
    w.pickAccount(0);
    EXPECT_EQ(w.window.myAccount->items(), QStringList({"<Add New>", "Alpha", "Gamma"}));
    EXPECT_EQ(w.window.remoteID->text(), "remote of Gamma");
}

TEST(AccountDelete, KeepsTheListOnNoOnAnEmptyBoxAndEmptiesATypedName)
{
    storeAccounts("|<Add New>|Alpha|Gamma", "Alpha");
    StartedWindow w;
    // No: nothing removed, the list is stored as it is.
    w.messages.queueAnswer(MessageAnswer::No);
    w.window.acctDelete->click();
    EXPECT_EQ(w.messages.count(), 1);
    EXPECT_EQ(stored("savedAccts"), "|<Add New>|Alpha|Gamma");

    // An empty box: no question, the list is stored.
    w.window.myAccount->setText("");
    w.window.acctDelete->click();
    EXPECT_EQ(w.messages.count(), 1);
    EXPECT_EQ(stored("savedAccts"), "|<Add New>|Alpha|Gamma");

    // A typed name that is no entry: the box is emptied, the list kept.
    w.typeAccount("Typed");
    w.messages.queueAnswer(MessageAnswer::Yes);
    w.window.acctDelete->click();
    EXPECT_EQ(w.messages.last().text, "Delete the account Typed?");
    EXPECT_EQ(w.window.myAccount->text(), "");
    EXPECT_EQ(w.window.myAccount->items(), QStringList({"<Add New>", "Alpha", "Gamma"}));
}

// Another copy of the program adds an account while this one deletes
// another: each change is made to the list as stored then, so both stay.
TEST(AccountDelete, KeepsAnAccountAnotherCopyAddedMeanwhile)
{
    storeAccounts("|<Add New>|Alpha|Gamma", "Gamma");
    StartedWindow w;
    savePref("savedAccts", "|<Add New>|Alpha|Beta|Gamma"); // the other copy's add
    w.messages.queueAnswer(MessageAnswer::Yes);
    w.window.acctDelete->click();
    EXPECT_EQ(stored("savedAccts"), "|<Add New>|Alpha|Beta");
    // This copy's Save and its add change just its own names.
    savePref("savedAccts", "|<Add New>|Zulu"); // the other copy deleted Alpha, added Zulu
    w.window.saveAccountList();
    EXPECT_EQ(stored("savedAccts"), "|<Add New>|Zulu");
    w.services.addAccountAnswers = QStringList({"Delta"});
    w.pickAccount(0);
    EXPECT_EQ(stored("savedAccts"), "|<Add New>|Delta|Zulu");
}

// As after the run added a typed name: the box's text equals an entry that is
// not chosen. Leaving the box for another control reloads nothing and leaves
// the focus where the user put it.
TEST(AccountSwitch, LeavingTheBoxWithATextEqualToAnEntryKeepsTheFieldsAndTheFocus)
{
    storeAccounts("|<Add New>|Alpha|Gamma", "Alpha");
    StartedWindow w;
    w.window.show();
    QApplication::setActiveWindow(&w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));

    w.window.myAccount->setFocus();
    w.typeAccount("Beta");
    ASSERT_TRUE(w.window.addAccountIfNew("Beta"));
    ASSERT_EQ(w.window.myAccount->listIndex(), -1);
    w.window.remoteID->setText("typed remote");

    w.window.reportFileName->setFocus();
    QTest::keyClicks(w.window.reportFileName, "/reports/March.xlsx");
    EXPECT_TRUE(w.window.reportFileName->hasFocus());
    EXPECT_EQ(w.window.reportFileName->text(), "/reports/March.xlsx");
    EXPECT_EQ(w.window.remoteID->text(), "typed remote");
    EXPECT_EQ(w.window.myAccount->text(), "Beta");
    EXPECT_EQ(stored("myAccount"), "Alpha");
}
