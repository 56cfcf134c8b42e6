// The main window under the keyboard and the mouse: keys that close an open
// pick list, where the focus stays, the mouse wheel over the account box.

#include "checkreportworkbook.h"
#include "fakemessagesink.h"
#include "foundation/prefs.h"
#include "modalwatcher.h"
#include "platform/gui/formcombobox.h"
#include "testenv.h"
#include "ui/exportwindow.h"
#include "windowtestsupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace {

const QString kCheckPrint = QStringLiteral("Truist Bank - Integrated Payables Streamlined - Check Print");

// A started, shown and active main window over the settings stored before.
struct ShownWindow {
    FakeMessageSink messages;
    RecordingServices services;
    ExportWindow window{&services};
    int created = 0;

    ShownWindow()
    {
        window.Form_Load();
        QObject::connect(window.myCreate, &QPushButton::clicked, [this] { ++created; });
        window.show();
        QApplication::setActiveWindow(&window);
    }
    bool active() { return QTest::qWaitForWindowActive(&window); }
};

// Sends a key as the platform does: to the window that has the keyboard,
// through the shortcut handling first.
void pressKey(QWidget *target, Qt::Key key)
{
    QWindow *handle = target->window()->windowHandle();
    ASSERT_NE(handle, nullptr);
    QTest::keyClick(handle, key);
}

void storeTwoCheckPrintAccounts()
{
    savePref("savedAccts", "|Alpha|Beta");
    savePref("myAccount", "Alpha");
    for (const char *account : {"Alpha", "Beta"}) {
        savePref(QString(account) + "bankList", kCheckPrint);
        savePref(QString(account) + "reportFileName", QString("/reports/") + account + ".xlsx");
    }
}

} // namespace

// Return and Esc in an open list go to the list: Return picks the entry under
// the cursor, Esc closes the list; neither presses the window's Create or
// Select Reports button, nor opens anything.
TEST(WindowKeys, AKeyThatClosesAnOpenPickListDoesOnlyThat)
{
    const struct {
        const char *list;
        FormComboBox *ExportWindow::*box;
    } lists[] = {
        {"account", &ExportWindow::myAccount},
        {"bank", &ExportWindow::bankList},
        {"bank code", &ExportWindow::bankCode},
    };
    for (const auto &list : lists) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            SCOPED_TRACE(testing::Message() << list.list << " list, key " << key);
            storeTwoCheckPrintAccounts();
            ShownWindow w;
            ASSERT_TRUE(w.active());
            ASSERT_FALSE(w.window.additionalReports->isHidden());
            FormComboBox *box = w.window.*list.box;
            if (box == w.window.bankCode) {
                // Shown beside the check-print layout, as a format with a list shows it.
                box->addItem("first code");
                box->addItem("second code");
                box->setListIndex(0);
                box->show();
            }
            ASSERT_GE(box->listIndex(), 0);
            const QString shown = box->text();
            const QString next = box->list(box->listIndex() + 1);
            QComboBox *control = box->control();
            control->setFocus();

            control->showPopup();
            ASSERT_TRUE(control->view()->isVisible());
            pressKey(control->view(), Qt::Key_Down);
            pressKey(control->view(), key);
            EXPECT_FALSE(control->view()->isVisible());
            const QString expected = key == Qt::Key_Escape ? shown : next;
            EXPECT_EQ(box->text(), expected);
            EXPECT_EQ(box->listIndex(), box->findExact(expected));
            EXPECT_EQ(w.created, 0);
            EXPECT_EQ(w.services.calls.filter("show"), QStringList());
            EXPECT_EQ(w.messages.texts(), QStringList());
        }
    }
}

// With no list open, Enter presses Create and Esc presses Select Reports while
// it is shown, from a text box and from a pick list's text alike.
TEST(WindowKeys, KeysNoControlTakesPressTheWindowsButtons)
{
    storeTwoCheckPrintAccounts();
    ShownWindow w;
    ASSERT_TRUE(w.active());
    QObject::disconnect(w.window.myCreate, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(w.window.myCreate, &QPushButton::clicked, [&] { ++w.created; });

    w.window.fileName->setFocus();
    pressKey(w.window.fileName, Qt::Key_Return);
    w.window.bankList->control()->setFocus();
    pressKey(w.window.bankList, Qt::Key_Enter);
    EXPECT_EQ(w.created, 2);

    pressKey(w.window.bankList, Qt::Key_Escape);
    EXPECT_EQ(w.services.calls.filter("showAdditionalReportFiles"), QStringList({"showAdditionalReportFiles(Alpha)"}));
    w.window.additionalReports->hide();
    w.window.fileName->setFocus();
    pressKey(w.window.fileName, Qt::Key_Escape);
    EXPECT_EQ(w.services.calls.filter("showAdditionalReportFiles").size(), 1);
}

// The run's account step switches to the account typed in other case; the
// focus stays on the Create button the user pressed and the account box's
// text is not selected, so that the next key typed does not replace it.
TEST(WindowFocus, ARunLeavesTheFocusWhereTheUserHadItAndTheAccountUnselected)
{
    const QString folder = storeMainAndOtherAccounts(QStringLiteral("focus"));
    ASSERT_FALSE(folder.isEmpty());

    ShownWindow w;
    ASSERT_TRUE(w.active());
    QLineEdit *accountText = w.window.myAccount->control()->lineEdit();
    accountText->selectAll();
    // With a blank behind it the name matches no entry until the run trims it.
    QTest::keyClicks(accountText, QStringLiteral("main "));
    ASSERT_EQ(w.window.myAccount->listIndex(), -1);

    whenModalShown([](QWidget *dialog) { dialog->close(); }); // the success window
    w.window.myCreate->setFocus();
    QTest::keyClick(w.window.myCreate, Qt::Key_Space);
    ASSERT_EQ(w.messages.texts(), QStringList());
    ASSERT_EQ(w.created, 1);
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("/regions.txt")));

    EXPECT_EQ(w.window.myAccount->text(), "Main");
    EXPECT_FALSE(accountText->hasSelectedText());
    EXPECT_EQ(w.window.focusWidget(), w.window.myCreate);
    QTest::keyClicks(w.window.focusWidget(), QStringLiteral("x"));
    EXPECT_EQ(w.window.myAccount->text(), "Main");
    EXPECT_EQ(accountText->text(), "Main");
}

// A new user's first start: the focus is in the account box, not in the
// output file box the start fills in.
TEST(WindowFocus, TheFirstStartPutsTheFocusInTheAccountBox)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    ASSERT_EQ(w.window.myAccount->text(), "<choose an account>");
    ASSERT_FALSE(w.window.fileName->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w.window.myAccount->control());
    EXPECT_FALSE(w.window.myAccount->control()->lineEdit()->hasSelectedText());
    EXPECT_FALSE(w.window.fileName->hasFocus());
}

// On a fresh start the user enters the report, the bank and its fields before
// choosing an account. The first account added, through "<Add New>" or by the
// run when the typed name is not listed, keeps all of it.
namespace {

void expectTheFirstAccountToKeepTheEntries(bool throughAddNew)
{
    {
        FakeMessageSink messages;
        RecordingServices services;
        ExportWindow window(&services);
        window.Form_Load();
        ASSERT_EQ(window.myAccount->text(), "<choose an account>");
        window.reportFileName->setText("/reports/March.xlsx");
        window.bankList->setText("Generic Bank - CSV");
        window.bankID->setText("021000021");
        window.accountID->setText("12345678");
        window.skipPriorChecks->setChecked(false);
        window.createReviewFile->setChecked(true);
        const QString output = window.fileName->text();

        if (throughAddNew) {
            // Cancelled first: the prompt comes back over the entries.
            services.addAccountAnswers = {"", "Main Checking"};
            emit window.myAccount->control()->activated(0);
            EXPECT_EQ(window.myAccount->text(), "<choose an account>");
            EXPECT_EQ(window.accountID->text(), "12345678");
            emit window.myAccount->control()->activated(0);
        } else {
            window.myAccount->setText("Main Checking");
            ASSERT_TRUE(window.addAccountIfNew("Main Checking"));
        }

        EXPECT_EQ(window.myAccount->text(), "Main Checking");
        EXPECT_EQ(window.myAccount->items(), QStringList({"<Add New>", "Default", "Main Checking"}));
        EXPECT_EQ(window.reportFileName->text(), "/reports/March.xlsx");
        EXPECT_EQ(window.bankList->text(), "Generic Bank - CSV");
        EXPECT_FALSE(window.bankID->isHidden());
        EXPECT_EQ(window.bankID->text(), "021000021");
        EXPECT_EQ(window.accountID->text(), "12345678");
        EXPECT_FALSE(window.skipPriorChecks->isChecked());
        EXPECT_TRUE(window.createReviewFile->isChecked());
        EXPECT_EQ(window.fileName->text(), output);

        // Saved, they are the new account's values.
        window.saveSettings->click();
        EXPECT_EQ(getPref("Main CheckingbankList", "").toText(), "Generic Bank - CSV");
        EXPECT_EQ(getPref("Main CheckingaccountID", "").toText(), "12345678");

        // A second account starts empty, as before.
        services.addAccountAnswers = {"Savings"};
        emit window.myAccount->control()->activated(0);
        EXPECT_EQ(window.myAccount->text(), "Savings");
        EXPECT_EQ(window.bankList->text(), "<choose a bank>");
        EXPECT_EQ(window.accountID->text(), "");
        EXPECT_EQ(window.reportFileName->text(), "");
    }
}

} // namespace

TEST(FirstAccount, AnAccountAddedThroughAddNewKeepsWhatTheUserEntered)
{
    expectTheFirstAccountToKeepTheEntries(true);
}

// An account deleted before comes back with its stored values, as any
// account added again does.
TEST(FirstAccount, AnAccountAddedAgainComesBackWithItsStoredValues)
{
    savePref("Main CheckingbankList", "Regions Bank");
    savePref("Main CheckingaccountID", "999");
    FakeMessageSink messages;
    RecordingServices services;
    ExportWindow window(&services);
    window.Form_Load();
    window.bankList->setText("Generic Bank - CSV");
    window.accountID->setText("12345678");
    services.addAccountAnswers = {"Main Checking"};
    emit window.myAccount->control()->activated(0);
    EXPECT_EQ(window.myAccount->text(), "Main Checking");
    EXPECT_EQ(window.bankList->text(), "Regions Bank");
    EXPECT_EQ(window.accountID->text(), "999");
}

TEST(FirstAccount, AnAccountTheRunAddsKeepsWhatTheUserEntered)
{
    expectTheFirstAccountToKeepTheEntries(false);
}

// A bank number a format put into the empty box is dropped when the next
// format puts none there (it would go into that format's file as a routing
// number, a customer ID or a name); a number the user typed stays.
TEST(PrefilledBankNumber, AnUntouchedNumberGoesWithTheFormatThatPutItThere)
{
    const struct {
        QString typed; // "" leaves the pre-filled number as it is
        QString next;
        QString expected;
    } cases[] = {
        {"", "Generic Bank - CSV", ""},       {"", "PNC Pinacle - Fixed - Payee", ""}, {"", "Venture Bank", ""},
        {"", "Popular Bank - MYCASH", "992"}, {"991", "Generic Bank - CSV", "991"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.next.toStdString() + " after " + c.typed.toStdString());
        ExportWindow window;
        window.Form_Load();
        QComboBox *banks = window.bankList->control();
        banks->setFocus();
        emit banks->activated(window.bankList->findExact("CIBC Bank USA - MICASH"));
        ASSERT_EQ(window.bankID->text(), "992");
        if (!c.typed.isEmpty()) {
            window.bankID->selectAll();
            QTest::keyClicks(window.bankID, c.typed);
        }
        emit banks->activated(window.bankList->findExact(c.next));
        EXPECT_EQ(window.bankID->text(), c.expected);
        // And back: the box is empty again only where the number went.
        emit banks->activated(window.bankList->findExact("CIBC Bank USA - MICASH"));
        EXPECT_EQ(window.bankID->text(), c.expected.isEmpty() ? "992" : c.expected);
    }
}

// The wheel over the account box (or another pick list) changes nothing
// unless the box has the focus; it never gives the box the focus.
TEST(WindowMouse, TheWheelPicksOnlyInAFocusedList)
{
    savePref("savedAccts", "|Alpha|Beta|Gamma");
    savePref("myAccount", "Beta");
    savePref("BetaremoteID", "unsaved edit follows");
    ShownWindow w;
    ASSERT_TRUE(w.active());
    w.window.remoteID->setText("typed, not saved");
    QComboBox *accounts = w.window.myAccount->control();
    // As the platform delivers it: to the control under the pointer, as an
    // event of the platform (which may give the focus first).
    auto wheel = [&](int steps) {
        QLineEdit *under = accounts->lineEdit();
        const QPoint at = under->rect().center();
        QWheelEvent event(at, under->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(under, &event);
    };

    w.window.fileName->setFocus();
    wheel(-1);
    EXPECT_EQ(w.window.myAccount->text(), "Beta");
    EXPECT_EQ(w.window.remoteID->text(), "typed, not saved");
    EXPECT_TRUE(w.window.fileName->hasFocus());

    accounts->setFocus();
    wheel(-1);
    EXPECT_EQ(w.window.myAccount->text(), "Gamma");
}

// Every box of the main window is named for assistive tools by its caption,
// also the per-format fields by the caption their format gives them; the
// delete button, which shows a symbol, by what it does.
TEST(WindowAccessibility, BoxesAndTheDeleteButtonHaveNames)
{
    ExportWindow window;
    window.Form_Load();
    window.bankList->setText("Citibank - Standard Positive Pay");
    auto face = [](QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); };
    auto expectNamed = [&](QWidget *box, QLabel *caption) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_NE(face(box), nullptr);
        EXPECT_EQ(caption->buddy(), box);
        if (!qobject_cast<QComboBox *>(box)) {
            EXPECT_EQ(face(box)->text(QAccessible::Name), caption->text());
            return;
        }
        EXPECT_EQ(box->accessibleName(), caption->text());
        EXPECT_EQ(box->parentWidget()->accessibleName(), caption->text());
    };
    ASSERT_NE(face(window.acctDelete), nullptr);
    EXPECT_EQ(face(window.acctDelete)->text(QAccessible::Name), "Delete Account");
    expectNamed(window.myAccount->control(), window.Label6);
    expectNamed(window.reportFileName, window.reportFileNameLabel);
    expectNamed(window.bankList->control(), window.Label7);
    expectNamed(window.fileName, window.Label4);
    int shown = 0;
    for (QWidget *box : {static_cast<QWidget *>(window.remoteID), static_cast<QWidget *>(window.batchID),
                         static_cast<QWidget *>(window.bankID), static_cast<QWidget *>(window.accountID),
                         static_cast<QWidget *>(window.accountNumber), static_cast<QWidget *>(window.bankCode)}) {
        if (box->isHidden())
            continue;
        ++shown;
        auto *caption = window.findChild<QLabel *>(box->objectName() + "Label");
        ASSERT_NE(caption, nullptr) << box->objectName().toStdString();
        expectNamed(box == window.bankCode ? window.bankCode->control() : box, caption);
    }
    EXPECT_GE(shown, 2); // the bank code among them
}
