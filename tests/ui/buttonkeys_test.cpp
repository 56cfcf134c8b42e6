// Keys on the buttons of the main window and of every dialog: Enter and Space
// on the button with the focus press that button and nothing else; Enter in
// another control presses the window's default button; Esc closes a dialog
// as Cancel. The menus open from the keyboard: Alt and a letter, F10.

#include "dialogtestsupport.h"
#include "fakedesktop.h"
#include "fakefiledialogs.h"
#include "fakemessagesink.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "ui/aboutdialog.h"
#include "ui/addaccountdialog.h"
#include "ui/companyinfodialog.h"
#include "ui/contactreportsdialog.h"
#include "ui/customformatdialog.h"
#include "ui/directurldialog.h"
#include "ui/exporthistorydialog.h"
#include "ui/exportwindow.h"
#include "ui/optionsdialog.h"
#include "ui/successmessageform.h"
#include "windowtestsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const Qt::Key kPressKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};

// Shows a window and waits until it has the keyboard.
bool showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Sends a key as the platform does: to the window that has the keyboard.
void press(QWidget *window, Qt::Key key)
{
    QTest::keyClick(window->windowHandle(), key);
}

// The push buttons of a window that are clicked, by name, in order.
struct ClickRecorder {
    QStringList clicked;

    explicit ClickRecorder(QWidget *window)
    {
        for (QPushButton *button : window->findChildren<QPushButton *>())
            QObject::connect(button, &QPushButton::clicked, window,
                             [this, button] { clicked << button->objectName(); });
    }
};

// The names of the push buttons a user can reach in a shown window.
QStringList shownButtons(QWidget *window)
{
    QStringList names;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisibleTo(window))
            names << button->objectName();
    }
    names.sort();
    return names;
}

// The main window over one account, Alpha, of the check-print format, which
// shows the company address and contact reports buttons as well; what its
// commands did is gathered by trace().
struct MainWindow {
    FakeMessageSink messages;
    FakeFileDialogs fileDialogs;
    RecordingServices services;
    ExportWindow window{&services};

    MainWindow()
    {
        savePref("savedAccts", "|<Add New>|Alpha");
        savePref("myAccount", "Alpha");
        savePref("AlphabankList", "Truist Bank - Integrated Payables Streamlined - Check Print");
        window.Form_Load();
        services.calls.clear();
        // Typed, not saved: a command that saves the window's values stores it.
        window.reportFileName->setText("/reports/typed.xlsx");
    }

    // The dialogs and services called, the messages and file dialogs shown,
    // whether the window's values were stored and whether it was closed.
    QStringList trace() const
    {
        QStringList done = services.calls;
        for (const MessageRequest &message : messages.shown())
            done << "message: " + message.title;
        for (const FakeFileDialogs::Request &request : fileDialogs.requests())
            done << "file dialog: " + request.setup.title;
        if (getPref("AlphareportFileName", "").toText() == "/reports/typed.xlsx")
            done << "values stored";
        if (!window.isVisible())
            done << "closed";
        return done;
    }
};

} // namespace

TEST(ButtonKeys, EnterOrSpaceOnAMainWindowButtonRunsThatButtonAlone)
{
    const QString title = getProductInfo().productTitle;
    const struct {
        const char *button;
        QStringList done;
    } buttons[] = {
        {"acctDelete", {"message: Delete Account?"}},
        {"selectReport", {"file dialog: Pick your QuickBooks Online Report"}},
        {"editFormat", {"showCustomFormat()"}},
        {"loadCoInfoSettings", {"showCompanyInfo(Alpha)"}},
        {"additionalReports", {"showAdditionalReportFiles(Alpha)"}},
        {"loadSkipExportSettings", {"showPriorExport(Alpha,exportedTransactions)"}},
        {"Select", {"file dialog: Enter a file name"}},
        {"saveSettings", {"values stored"}},
        {"Command1", {"values stored", "closed"}},
        // The run stores the window's values, then finds no report.
        {"myCreate", {"message: " + title, "values stored"}},
    };
    QStringList tabled;
    for (const auto &b : buttons)
        tabled << b.button;
    tabled.sort();
    {
        MainWindow w;
        ASSERT_TRUE(showActive(&w.window));
        ASSERT_EQ(shownButtons(&w.window), tabled);
    }

    for (const auto &b : buttons) {
        for (Qt::Key key : kPressKeys) {
            SCOPED_TRACE(testing::Message() << b.button << ", key " << key);
            MainWindow w;
            ASSERT_TRUE(showActive(&w.window));
            auto *button = w.window.findChild<QPushButton *>(b.button);
            button->setFocus();
            ClickRecorder recorder(&w.window);
            press(&w.window, key);
            EXPECT_EQ(recorder.clicked, QStringList({b.button}));
            EXPECT_EQ(w.trace(), b.done);
        }
    }
}

namespace {

struct DialogCase {
    const char *name;
    std::function<std::unique_ptr<QDialog>(ExportWindow &)> make;
    // Every button shown.
    QStringList buttons;
    // A control that is no button, and the button Enter presses there ("": none).
    const char *box;
    const char *defaultButton;
    // The button that closes without storing ("": none).
    const char *cancelButton;
};

template <typename Dialog> std::unique_ptr<QDialog> accountDialog(const QString &account)
{
    auto dialog = std::make_unique<Dialog>();
    dialog->accountKey = account;
    return dialog;
}

const QList<DialogCase> &dialogCases()
{
    static const QList<DialogCase> cases{
        {"Options",
         [](ExportWindow &) { return accountDialog<OptionsDialog>("Alpha"); },
         {"cancelClose", "saveSettings"},
         "appendTimeStampPositivePayFile",
         "saveSettings",
         "cancelClose"},
        {"Name Contact Reports",
         [](ExportWindow &) { return accountDialog<ContactReportsDialog>("Alpha"); },
         {"cancelClose", "customerContactReportSelectReport", "employeeContactReportSelectReport", "saveSettings",
          "vendorContactReportSelectReport"},
         "vendorContactReportFileName",
         "saveSettings",
         "cancelClose"},
        {"Company Information",
         [](ExportWindow &) { return accountDialog<CompanyInfoDialog>("Alpha"); },
         {"cancelClose", "okSave"},
         "payer1",
         "okSave",
         "cancelClose"},
        {"History",
         [](ExportWindow &) {
             auto dialog = std::make_unique<ExportHistoryDialog>();
             dialog->myAccount = "Alpha";
             dialog->settingName = "exportedTransactions";
             return dialog;
         },
         {"Command1", "deleteLine", "okSave"},
         "priorList",
         "okSave",
         "Command1"},
        {"Add Account",
         [](ExportWindow &) { return std::make_unique<AddAccountDialog>(); },
         {"addButton", "cancelButton"},
         "newAccount",
         "addButton",
         "cancelButton"},
        {"About",
         [](ExportWindow &) { return std::make_unique<AboutDialog>(); },
         {"createSupportRequest", "okSave"},
         "Lic",
         "okSave",
         ""},
        {"URL Error",
         [](ExportWindow &) {
             return std::make_unique<DirectUrlDialog>("https://example.com/support",
                                                      DesktopResult::failure(2, "No browser was found."));
         },
         {"copyToClipBoard", "okClose"},
         "urlText",
         "okClose",
         ""},
        // Neither button is the default one.
        {"Custom Format",
         [](ExportWindow &window) { return std::make_unique<CustomFormatDialog>(window); },
         {"deleteFormat", "saveSettings"},
         "saveAsName",
         "",
         ""},
        {"Success",
         [](ExportWindow &) { return std::make_unique<SuccessMessageForm>(); },
         {"OKButton"},
         "finalMessage",
         "OKButton",
         ""},
    };
    return cases;
}

// One dialog shown and active, with the main window it may need, and the
// fakes its buttons' commands use.
struct ShownDialog {
    FakeMessageSink messages;
    FakeFileDialogs fileDialogs;
    FakeDesktop desktop;
    RecordingServices services;
    ExportWindow window{&services};
    std::unique_ptr<QDialog> dialog;
    QStringList storedBefore;

    explicit ShownDialog(const DialogCase &c)
    {
        savePref("AlphaexportedTransactions", ",1001|004|01/05/2024|Acme Tools,");
        window.Form_Load();
        dialog = c.make(window);
        storedBefore = storedSettings();
    }
    bool active() { return showActive(dialog.get()); }
    QWidget *child(const QString &name) const { return dialog->findChild<QWidget *>(name); }
    // Closed without storing anything.
    void expectCancelled() const
    {
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(storedSettings(), storedBefore);
    }
};

} // namespace

TEST(ButtonKeys, EnterOrSpaceOnADialogButtonPressesThatButtonAlone)
{
    for (const DialogCase &c : dialogCases()) {
        {
            SCOPED_TRACE(c.name);
            ShownDialog d(c);
            ASSERT_TRUE(d.active());
            QStringList expected = c.buttons;
            expected.sort();
            EXPECT_EQ(shownButtons(d.dialog.get()), expected);
        }
        for (const QString &button : c.buttons) {
            for (Qt::Key key : kPressKeys) {
                SCOPED_TRACE(testing::Message() << c.name << ", " << button.toStdString() << ", key " << key);
                ShownDialog d(c);
                ASSERT_TRUE(d.active());
                d.child(button)->setFocus();
                ClickRecorder recorder(d.dialog.get());
                press(d.dialog.get(), key);
                EXPECT_EQ(recorder.clicked, QStringList({button}));
                if (button == QLatin1String(c.cancelButton))
                    d.expectCancelled();
            }
        }
    }
}

TEST(ButtonKeys, EnterInAnotherControlPressesTheDefaultButtonAndEscCancels)
{
    for (const DialogCase &c : dialogCases()) {
        SCOPED_TRACE(c.name);
        {
            ShownDialog d(c);
            ASSERT_TRUE(d.active());
            d.child(c.box)->setFocus();
            ClickRecorder recorder(d.dialog.get());
            press(d.dialog.get(), Qt::Key_Return);
            EXPECT_EQ(recorder.clicked, *c.defaultButton ? QStringList({c.defaultButton}) : QStringList());
        }
        {
            ShownDialog d(c);
            ASSERT_TRUE(d.active());
            d.child(c.box)->setFocus();
            ClickRecorder recorder(d.dialog.get());
            press(d.dialog.get(), Qt::Key_Escape);
            d.expectCancelled();
            // Esc closes without a button, or through Cancel.
            EXPECT_TRUE(recorder.clicked.isEmpty() || recorder.clicked == QStringList({c.cancelButton}))
                << recorder.clicked.join(',').toStdString();
        }
    }
}

namespace {

// A key for the menu tests: Alt alone is tapped (pressed and let go).
struct MenuKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Sends a key to the open menu, or else to the control with the focus.
void pressMenuKey(const MenuKey &k)
{
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    if (k.key == Qt::Key_Alt) {
        QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
    } else {
        QTest::keyClick(target, k.key, k.modifiers);
    }
}

} // namespace

TEST(MenuKeys, AltAndALetterOrF10ReachEveryMenuEntry)
{
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const QString title = getProductInfo().productTitle;
    const struct {
        const char *keys;
        QList<MenuKey> sequence;
        QStringList done;
    } cases[] = {
        {"Alt+O", {{Qt::Key_O, alt}}, {"showGeneralOptions(Alpha)"}},
        {"Alt+A", {{Qt::Key_A, alt}}, {"showAbout()"}},
        {"Alt+B E", {{Qt::Key_B, alt}, {Qt::Key_E}}, {"file dialog: Enter a file name"}},
        {"Alt+B I", {{Qt::Key_B, alt}, {Qt::Key_I}}, {"file dialog: Pick a settings *.dat file"}},
        {"Alt+H U", {{Qt::Key_H, alt}, {Qt::Key_U}}, {"viewReleaseNotes()"}},
        {"Alt+H S", {{Qt::Key_H, alt}, {Qt::Key_S}}, {"openSupportRequest(" + title + ")"}},
        {"Alt+I", {{Qt::Key_I, alt}}, {"showWordDoc(Morvessa Instructions.doc)"}},
        // F10 highlights the first entry; the arrows move, Down opens a menu.
        {"F10 Enter", {{Qt::Key_F10}, {Qt::Key_Return}}, {"showGeneralOptions(Alpha)"}},
        {"F10 Right Right Down Enter",
         {{Qt::Key_F10}, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Return}},
         {"file dialog: Enter a file name"}},
        {"F10 Right Right Right Down Down Enter",
         {{Qt::Key_F10},
          {Qt::Key_Right},
          {Qt::Key_Right},
          {Qt::Key_Right},
          {Qt::Key_Down},
          {Qt::Key_Down},
          {Qt::Key_Return}},
         {"openSupportRequest(" + title + ")"}},
        {"Alt Right Enter", {{Qt::Key_Alt}, {Qt::Key_Right}, {Qt::Key_Return}}, {"showAbout()"}},
        // Esc gives the keyboard back to the control that had it.
        {"F10 Esc", {{Qt::Key_F10}, {Qt::Key_Escape}}, {}},
        {"Alt+B Esc Esc", {{Qt::Key_B, alt}, {Qt::Key_Escape}, {Qt::Key_Escape}}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        MainWindow w;
        ASSERT_TRUE(showActive(&w.window));
        w.window.fileName->setFocus();
        for (const MenuKey &k : c.sequence)
            pressMenuKey(k);
        EXPECT_EQ(w.trace(), c.done);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), w.window.fileName);
    }
}

// The entry the keyboard is on shows highlighted, also with no menu open.
TEST(MenuKeys, TheEntryTheKeyboardIsOnIsHighlighted)
{
    MainWindow w;
    ASSERT_TRUE(showActive(&w.window));
    w.window.fileName->setFocus();
    QMenuBar *bar = w.window.menuBar();
    auto highlighted = [bar](QAction *entry) {
        const QImage picture = bar->grab(bar->actionGeometry(entry)).toImage();
        const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) == highlight)
                    return true;
            }
        }
        return false;
    };
    ASSERT_FALSE(highlighted(w.window.Options));
    pressMenuKey({Qt::Key_F10});
    EXPECT_TRUE(highlighted(w.window.Options));
    EXPECT_FALSE(highlighted(w.window.AboutMe));
    pressMenuKey({Qt::Key_Right});
    EXPECT_FALSE(highlighted(w.window.Options));
    EXPECT_TRUE(highlighted(w.window.AboutMe));
}
