/*
 * Tests for the custom format editor, which each build the main window, fill its bank list and
 * open the editor over it through OpenEditor. They then drive the option buttons, field slots,
 * length boxes and buttons. Outcomes are read in three places: messages come through
 * FakeMessageSink, stored formats through the save, load, list and delete functions, and the main
 * window through its bank list and boxes. Stored formats outlive a case, so cases delete or
 * re-save formats before they run. One test swaps in UnlistableStore with setSettingsStore and
 * resets it with nullptr once the dialog is gone.
 */
#include "ui/customformatdialog.h"

#include "fakemessagesink.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "modalwatcher.h"
#include "platform/gui/formcombobox.h"
#include "platform/gui/formgeometry.h"
#include "platform/settingsstore.h"
#include "testenv.h"
#include "ui/exportwindow.h"
#include "ui/programdialogservices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// A fixed-width format as the editor saves it.
CustomFormatDefinition storedFixedFormat()
{
    // Only slots 1, 2, 3 and 8 are used. The Date field in slot 8 has length "8", which matches
    // the eight characters of YYYYMMDD; the test at 488 shows the date slot taking its pattern's
    // length.
    CustomFormatDefinition d;
    d.fields = {"Check Number", "Amount", "Account Number", "", "", "", "", "Date"};
    d.lengths = {"10", "12", "9", "", "", "", "", "8"};
    d.dateFormat = QStringLiteral("YYYYMMDD");
    d.isVoidValue = QStringLiteral("X");
    d.isCheckIssue = QStringLiteral("O");
    // optionFixed is true, so loading this definition checks Fixed and shows the length column;
    // the first-activation test relies on that to tell a loaded format from the default one.
    d.optionCSV = false;
    d.optionFixed = true;
    return d;
}

// Returns false at the first slot whose length box or label is hidden. isVisibleTo asks relative
// to the dialog, so the answer holds even before the dialog itself is shown.
bool lengthColumnShown(const CustomFormatDialog &dialog)
{
    for (int i = 0; i < kCustomFieldSlots; ++i) {
        if (!dialog.FieldLength[i]->isVisibleTo(&dialog) || !dialog.LengthLabel[i]->isVisibleTo(&dialog))
            return false;
    }
    return true;
}

// The main window and the editor over it, shown (first activation done),
// with saveAsName in the name box, as the window opens it.
struct OpenEditor {
    // manageBankList runs before show, and the name is set before show, because the first
    // activation reads the name box to decide which stored format to load.
    explicit OpenEditor(const QString &name = QString())
    {
        window.manageBankList();
        dialog.saveAsName->setText(name);
        dialog.show();
    }
    // window is declared before dialog, so it is built first and can be passed as the dialog's
    // parent; it is destroyed after the dialog.
    ExportWindow window;
    CustomFormatDialog dialog{window};
};

// A store that can be read key by key but not listed.
class UnlistableStore : public SettingsStore {
public:
    // Every read reports Absent, every change fails and list returns nullopt; the test at 842 uses
    // this to make listing the formats fail.
    SettingRead read(const QString &, const QString &, const QString &, QString &) override
    {
        return SettingRead::Absent;
    }
    bool change(const QString &, const QString &, const QList<SettingPair> &, const QStringList &) override
    {
        return false;
    }
    std::optional<QList<SettingPair>> list(const QString &, const QString &) override { return std::nullopt; }
    QString errorText() const override { return QStringLiteral("The settings cannot be listed."); }
};

} // namespace

// Also checks that the editor is modal, is parented to the window and has no minimize or maximize
// button.
TEST(CustomFormatDialog, FormControlsPlacesAndStateWhenCreated)
{
    ExportWindow window;
    CustomFormatDialog dialog(window);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CustomFormat"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Custom Format"));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.parentWidget(), &window);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    const struct {
        QWidget *control;
        const char *caption;
        // Positions are in twips as twipsGeometry returns them. Only slots 1 and 8, the first and
        // last, are checked here.
        TwipsRect place;
    } controls[] = {
        {dialog.Label1,
         "Create a Custom file format: Select CSV or TXT, the fields you want to include in your custom "
         "output file, choose the date format, name the Custom Format and then click Save.",
         {300, 180, 7140, 495}},
        {dialog.OptionCSV, "Comma Separated Values  (*.CSV)", {600, 840, 3075, 375}},
        {dialog.OptionFixed, "Fixed Length Fields (*.TXT)", {600, 1320, 3135, 375}},
        {dialog.FieldLabel[0], "Field 1", {495, 1920, 1200, 315}},
        {dialog.CustomField[0], "", {1700, 1860, 2955, 315}},
        {dialog.LengthLabel[0], "Length", {5040, 1920, 780, 315}},
        {dialog.FieldLength[0], "", {5880, 1860, 500, 315}},
        {dialog.FieldLabel[7], "Field 8", {495, 4860, 1200, 315}},
        {dialog.CustomField[7], "", {1700, 4800, 2955, 315}},
        {dialog.LengthLabel[7], "Length", {5040, 4860, 780, 315}},
        {dialog.FieldLength[7], "", {5880, 4800, 500, 315}},
        {dialog.dateLabel, "Date Format", {480, 5460, 1215, 315}},
        {dialog.dateFormat, "", {1695, 5400, 2955, 315}},
        {dialog.Label3, "Record Type Values", {480, 6060, 3060, 255}},
        {dialog.VoidLabel, "Void Value", {480, 6420, 1200, 315}},
        {dialog.isVoidValue, "", {1695, 6360, 1815, 315}},
        {dialog.Label2, "Check Issue Value", {3780, 6420, 1560, 315}},
        {dialog.isCheckIssue, "", {5400, 6360, 1635, 315}},
        {dialog.Line1, "", {15, 6900, 7905, 15}},
        {dialog.saveAsLabel, "Custom Format", {420, 7200, 1200, 315}},
        {dialog.saveAsName, "", {1700, 7140, 2835, 315}},
        {dialog.deleteFormat, "Delete", {4920, 7140, 1185, 425}},
        {dialog.saveSettings, "Save", {6480, 7140, 1185, 425}},
    };
    for (const auto &c : controls) {
        const std::string name = c.control->objectName().toStdString();
        EXPECT_EQ(twipsGeometry(c.control), c.place) << name;
        QString caption;
        // Only labels and buttons have a caption. Boxes, combo boxes and the Line1 frame leave
        // caption empty, which matches their "" entries.
        if (auto *label = qobject_cast<QLabel *>(c.control))
            caption = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(c.control))
            caption = button->text();
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << name;
    }
    // The arrays are zero-based but the object names are one-based: index 3 is "FieldLength4".
    EXPECT_EQ(dialog.FieldLength[3]->objectName(), QStringLiteral("FieldLength4"));
    EXPECT_EQ(dialog.FieldLength[3]->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_TRUE(dialog.saveSettings->font().bold());
    // Neither button is default or autoDefault, so pressing Enter in a box presses neither Save
    // nor Delete.
    for (QPushButton *button : {dialog.saveSettings, dialog.deleteFormat})
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->objectName().toStdString();

    // Lists: the nine field names in every slot, the fifteen patterns.
    for (const FormComboBox *slot : dialog.CustomField)
        EXPECT_EQ(slot->items(), customFieldNames());
    EXPECT_EQ(customFieldNames(),
              QStringList({"Date", "Check Number", "Payee", "Amount", "Record Type", "Type", "Memo", "Account Number",
                           "ABA/Routing Number"}));
    EXPECT_EQ(dialog.dateFormat->items(), customDatePatterns());

    // Nothing read yet: no option, empty boxes, the length column shown.
    EXPECT_FALSE(dialog.OptionCSV->isChecked());
    EXPECT_FALSE(dialog.OptionFixed->isChecked());
    // Before any definition is read, neither option is checked, yet the length column is visible.
    EXPECT_TRUE(lengthColumnShown(dialog));
    EXPECT_EQ(dialog.enteredDefinition().dateFormat, QString());
    EXPECT_EQ(dialog.saveAsName->text(), QString());
}

TEST(CustomFormatDialog, TabGoesThroughOptionsSlotsPatternValuesNameAndButtons)
{
    OpenEditor editor;
    CustomFormatDialog &d = editor.dialog;
    // Fixed is clicked so the length boxes are visible; hidden widgets take no focus and would
    // drop out of the Tab order.
    d.OptionFixed->click();
    d.activateWindow();
    // Key events go to the focus widget of the active window, so the test waits for activation
    // before pressing Tab.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QList<QWidget *> order{d.OptionCSV, d.OptionFixed};
    for (int i = 0; i < kCustomFieldSlots; ++i)
        order << d.CustomField[i] << d.FieldLength[i];
    // The list ends with OptionCSV again, so the last Tab checks that focus wraps from Save back
    // to the first control.
    order << d.dateFormat << d.isVoidValue << d.isCheckIssue << d.saveAsName << d.deleteFormat << d.saveSettings
          << d.OptionCSV;
    d.OptionCSV->setFocus();
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        // A child of the expected widget also counts, because focus may land inside a composite
        // control.
        ASSERT_TRUE(focused == order.at(i) || order.at(i)->isAncestorOf(focused))
            << "after " << order.at(i - 1)->objectName().toStdString();
    }
}

TEST(CustomFormatDialog, FirstActivationProposesANameAndLoadsItsDefinition)
{
    const struct {
        const char *what;
        QStringList stored;  // names of stored formats
        const char *boxText; // what the main window put in the name box
        const char *shownName;
    } cases[] = {
        {"no format stored", {}, "", "Default"},
        {"two formats stored", {"Payroll", "Default 3"}, "", "Default 3"}, // not compared with the names
        {"edit: the main window's name", {"Payroll", "Default 2"}, "Default 2", "Default 2"},
    };
    for (const auto &c : cases) {
        // Deletes every stored format so each case starts with exactly c.stored; value_or covers a
        // failed listing.
        for (const QString &name : listCustomFormatNames().value_or(QStringList()))
            deleteCustomFormatDefinition(name);
        for (const QString &name : c.stored)
            saveCustomFormatDefinition(
                name, name == QLatin1String("Payroll") ? CustomFormatDefinition() : storedFixedFormat());
        OpenEditor editor(QString::fromUtf8(c.boxText));
        CustomFormatDialog &d = editor.dialog;
        EXPECT_EQ(d.saveAsName->text(), QString::fromUtf8(c.shownName)) << c.what;
        const bool stored = c.stored.contains(QString::fromUtf8(c.shownName));
        EXPECT_EQ(d.enteredDefinition(), stored ? storedFixedFormat() : CustomFormatDefinition()) << c.what;
        EXPECT_EQ(d.OptionFixed->isChecked(), stored) << c.what;
        EXPECT_EQ(d.OptionCSV->isChecked(), !stored) << c.what;
        EXPECT_EQ(lengthColumnShown(d), stored) << c.what;

        // Later activations load nothing: a typed name keeps the values on screen.
        d.saveAsName->setText(QStringLiteral("Payroll"));
        d.hide();
        d.show();
        // Form_Activate is called directly as well, so the activation handler surely runs a second
        // time.
        d.Form_Activate();
        EXPECT_EQ(d.isVoidValue->text(), stored ? QStringLiteral("X") : QStringLiteral("V")) << c.what;
    }
}

TEST(CustomFormatDialog, BothOptionsStoredFalseSelectNeitherAndSaveAsSuch)
{
    CustomFormatDefinition neither = storedFixedFormat();
    neither.optionFixed = false;
    // The lengths are cleared, and only the date slot's "8" comes back after Save. So the date
    // rule runs even though neither option asks for lengths.
    neither.lengths = {};
    saveCustomFormatDefinition(QStringLiteral("Edited"), neither);
    OpenEditor editor(QStringLiteral("Edited"));
    CustomFormatDialog &d = editor.dialog;
    EXPECT_FALSE(d.OptionCSV->isChecked());
    EXPECT_FALSE(d.OptionFixed->isChecked());
    EXPECT_TRUE(lengthColumnShown(d));

    // Called directly rather than through the button; with neither option checked, no length is
    // required.
    d.saveSettings_Click(); // no length is tested
    EXPECT_EQ(d.result(), QDialog::Accepted);
    neither.lengths[7] = QStringLiteral("8"); // the date slot takes its pattern's length
    EXPECT_EQ(loadCustomFormatDefinition(QStringLiteral("Edited")), neither);
}

TEST(CustomFormatDialog, OptionButtonsSelectOneAndLayOutTheLengthColumn)
{
    OpenEditor editor;
    CustomFormatDialog &d = editor.dialog;
    // With nothing stored, the first activation checks CSV and hides the length column.
    ASSERT_TRUE(d.OptionCSV->isChecked());
    EXPECT_FALSE(lengthColumnShown(d));
    d.OptionFixed->click();
    EXPECT_TRUE(d.OptionFixed->isChecked());
    EXPECT_FALSE(d.OptionCSV->isChecked());
    EXPECT_TRUE(lengthColumnShown(d));
    d.OptionFixed->click(); // a click never unselects
    EXPECT_TRUE(d.OptionFixed->isChecked());
    d.OptionCSV->click();
    EXPECT_TRUE(d.OptionCSV->isChecked());
    EXPECT_FALSE(d.OptionFixed->isChecked());
    EXPECT_FALSE(lengthColumnShown(d));
}

TEST(CustomFormatDialog, RulesRunWhenTheFocusLeavesAControl)
{
    OpenEditor editor;
    CustomFormatDialog &d = editor.dialog;
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // Focus moves from one widget to another, so the rule tied to the first widget's loss of focus
    // runs.
    auto leave = [&](QWidget *from, QWidget *to) {
        from->setFocus();
        to->setFocus();
    };

    // Steps run in order on one dialog, and each relies on what the earlier ones left. slot is
    // one-based, hence slot - 1 when it is read.
    const struct {
        const char *what;
        std::function<void()> act;
        int slot;           // the length box looked at
        const char *length; // its text afterwards
    } steps[] = {
        {"a Date slot takes the pattern's length",
         [&] {
             // "99" is replaced by the length of the pattern then in the date box, here "10".
             d.CustomField[3]->setText(QStringLiteral("Date"));
             d.FieldLength[3]->setText(QStringLiteral("99"));
             leave(d.CustomField[3], d.saveAsName);
         },
         4, "10"},
        {"another pattern, once the pattern box is left",
         [&] {
             // The new pattern alone changes nothing (still "10"); only leaving the pattern box
             // updates slot 4 to YYYYMMDD's 8.
             d.dateFormat->setText(QStringLiteral("YYYYMMDD"));
             EXPECT_EQ(d.FieldLength[3]->text(), QStringLiteral("10"));
             leave(d.dateFormat, d.isVoidValue);
         },
         4, "8"},
        {"the rule runs also while the lengths are hidden",
         [&] {
             // The CSV option is still selected, so the lengths are hidden, yet slot 1 still gets
             // 8.
             d.CustomField[0]->setText(QStringLiteral("Date"));
             leave(d.CustomField[0], d.CustomField[1]);
         },
         1, "8"},
        {"other slots keep their lengths",
         [&] {
             // Lower-case "date" is not the Date field, so its "3" survives even after the pattern
             // box is left.
             d.CustomField[1]->setText(QStringLiteral("date"));
             d.FieldLength[1]->setText(QStringLiteral("3"));
             leave(d.CustomField[1], d.dateFormat);
             leave(d.dateFormat, d.saveAsName);
         },
         2, "3"},
        {"a length with blanks",
         [&] {
             d.OptionFixed->click();
             // Blanks around a number are trimmed: " 12 " becomes "12".
             d.FieldLength[4]->setText(QStringLiteral(" 12 "));
             leave(d.FieldLength[4], d.FieldLength[5]);
         },
         5, "12"},
        {"a negative length",
         [&] {
             // A negative decimal is turned into a positive whole number: "-7.5" becomes "8".
             d.FieldLength[5]->setText(QStringLiteral("-7.5"));
             leave(d.FieldLength[5], d.deleteFormat);
         },
         6, "8"},
        {"a zero length",
         [&] {
             // Zero is cleared to an empty box.
             d.FieldLength[6]->setText(QStringLiteral("0"));
             leave(d.FieldLength[6], d.OptionCSV);
         },
         7, ""},
        {"no rule while the focus stays",
         [&] {
             // Focus stays in the box, so no rule runs and "abc" remains.
             d.FieldLength[7]->setText(QStringLiteral("abc"));
             d.FieldLength[7]->setFocus();
         },
         8, "abc"},
        {"text that is no number", [&] { leave(d.FieldLength[7], d.saveSettings); }, 8, ""},
    };
    for (const auto &s : steps) {
        s.act();
        EXPECT_EQ(d.FieldLength[s.slot - 1]->text(), QString::fromUtf8(s.length)) << s.what;
    }
}

TEST(CustomFormatDialog, SaveRefusesWithoutFieldsOrLengthsAndKeepsTheDialogOpen)
{
    const struct {
        const char *what;
        bool fixed;
        const char *slot2;
        const char *message;
    } cases[] = {
        {"no field", false, "", "To save a custom format, specify at least one field."},
        {"no field, fixed width", true, "", "To save a custom format, specify at least one field."},
        {"fixed width without a length", true, "Payee",
         "To save a fixed length field custom format, specify the field length as a number for each field selected."},
    };
    // A fresh sink and editor per case; the name check at the end relies on no format being stored
    // before.
    for (const auto &c : cases) {
        FakeMessageSink messages;
        OpenEditor editor;
        CustomFormatDialog &d = editor.dialog;
        if (c.fixed)
            d.OptionFixed->click();
        // Only slot 2 is set. "Payee" with Fixed and no length reaches the length rule; an empty
        // slot reaches the no-field rule.
        d.CustomField[1]->setText(QString::fromUtf8(c.slot2));
        d.saveAsName->setText(QStringLiteral("  Refused "));
        d.saveSettings->click();
        ASSERT_EQ(messages.count(), 1) << c.what;
        EXPECT_EQ(messages.last().text, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(messages.last().title, currentProduct.productTitle) << c.what;
        EXPECT_EQ(messages.last().icon, MessageIcon::Critical) << c.what;
        EXPECT_TRUE(d.isVisible()) << c.what;
        // On a refusal the name box keeps its blanks; a successful Save trims it (see 695).
        EXPECT_EQ(d.saveAsName->text(), QStringLiteral("  Refused ")) << c.what;
        EXPECT_EQ(listCustomFormatNames().value(), QStringList()) << c.what;
    }
}

// A slot's text is typed over its list: Save takes only a field name as the
// list spells it, or an empty slot, and names the slot it refuses.
TEST(CustomFormatDialog, SaveRefusesASlotThatNamesNoField)
{
    // The slot text is compared exactly with the list. Partial names, wrong case and a leading or
    // trailing blank are all refused, while exact names and an empty slot are saved.
    const struct {
        const char *slot3;
        bool saved;
    } cases[] = {
        {"Da", false},     {"Am", false},  {"date", false},        {"Date ", false},
        {" Payee", false}, {"Date", true}, {"Check Number", true}, {"", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slot3);
        FakeMessageSink messages;
        OpenEditor editor;
        CustomFormatDialog &d = editor.dialog;
        // CSV needs no lengths, and slot 1 holds a valid field, so only slot 3 decides the
        // outcome.
        d.OptionCSV->click();
        d.CustomField[0]->setText(QStringLiteral("Check Number"));
        d.CustomField[2]->setText(QString::fromUtf8(c.slot3));
        d.saveAsName->setText(QStringLiteral("Typed"));
        d.saveSettings->click();
        EXPECT_EQ(d.isVisible(), !c.saved);
        EXPECT_EQ(listCustomFormatNames().value(), c.saved ? QStringList({"Typed"}) : QStringList());
        if (c.saved) {
            EXPECT_EQ(messages.count(), 0);
            // Deleted so the next case starts with no stored format.
            deleteCustomFormatDefinition(QStringLiteral("Typed"));
            continue;
        }
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text,
                  "Field 3 holds \"" + QString::fromUtf8(c.slot3)
                      + "\", which is not a field name. Pick a field from the list of Field 3 "
                        "or leave it empty, then press Save again.");
        EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
        EXPECT_EQ(d.CustomField[2]->text(), QString::fromUtf8(c.slot3)); // kept for the user to correct
    }
}

TEST(CustomFormatDialog, SaveStoresTheFormatAndSelectsItInTheMainWindow)
{
    FakeMessageSink messages;
    OpenEditor editor;
    CustomFormatDialog &d = editor.dialog;
    // The name ends in ".CSV"; saving a fixed-width format makes the window change the extension
    // to ".txt" (checked at 715).
    editor.window.fileName->setText(testScratchDir() + QStringLiteral("/positive pay.CSV"));
    d.OptionFixed->click();
    d.CustomField[0]->setText(QStringLiteral("Account Number"));
    d.FieldLength[0]->setText(QStringLiteral("10"));
    d.CustomField[2]->setText(QStringLiteral("Date"));
    // "3" is replaced by 6, the length of MMDDYY.
    d.FieldLength[2]->setText(QStringLiteral("3")); // replaced by the pattern's length
    d.CustomField[5]->setText(QStringLiteral("ABA/Routing Number"));
    d.FieldLength[5]->setText(QStringLiteral("9"));
    d.dateFormat->setText(QStringLiteral("MMDDYY"));
    // The check issue value is stored with its blanks, while the format name is trimmed.
    d.isCheckIssue->setText(QStringLiteral(" I "));
    d.saveAsName->setText(QStringLiteral("  Pay/roll \\ 100% "));

    d.saveSettings->click();

    EXPECT_EQ(messages.count(), 0);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const QString name = QStringLiteral("Pay/roll \\ 100%");
    EXPECT_EQ(d.saveAsName->text(), name);
    CustomFormatDefinition expected;
    expected.fields = {"Account Number", "", "Date", "", "", "ABA/Routing Number", "", ""};
    // Empty slots keep empty lengths in the stored definition.
    expected.lengths = {"10", "", "6", "", "", "9", "", ""};
    expected.dateFormat = QStringLiteral("MMDDYY");
    expected.isCheckIssue = QStringLiteral(" I ");
    expected.optionCSV = false;
    expected.optionFixed = true;
    EXPECT_EQ(loadCustomFormatDefinition(name), expected);
    EXPECT_EQ(listCustomFormatNames().value(), QStringList({name}));

    // The main window shows the format, with the boxes its fields use.
    ExportWindow &w = editor.window;
    EXPECT_EQ(w.bankList->text(), QStringLiteral("Custom Format: ") + name);
    EXPECT_EQ(w.bankList->list(0), QStringLiteral("Custom Format: ") + name);
    EXPECT_EQ(w.bankList->listIndex(), 0);
    EXPECT_EQ(w.editFormat->text(), QStringLiteral("Edit"));
    // The account and bank ID boxes are shown because the format uses Account Number and
    // ABA/Routing Number; the bank ID label takes the field's name.
    EXPECT_TRUE(w.accountID->isVisibleTo(&w));
    EXPECT_TRUE(w.bankID->isVisibleTo(&w));
    EXPECT_EQ(w.bankIDLabel->text(), QStringLiteral("ABA/Routing Number"));
    EXPECT_TRUE(w.fileName->text().endsWith(QStringLiteral("/positive pay.txt")));
    // The dialog does not write the bankList preference.
    EXPECT_EQ(getPref(QStringLiteral("bankList"), QString()).toText(), QString()); // the window saves it itself
}

TEST(CustomFormatDialog, SaveUnderAnotherNameKeepsTheFormatLoadedFirst)
{
    saveCustomFormatDefinition(QStringLiteral("Payroll"), storedFixedFormat());
    OpenEditor editor(QStringLiteral("Payroll"));
    CustomFormatDialog &d = editor.dialog;
    // The name is changed after "Payroll" was loaded, so Save writes the same values under
    // "Payroll 2" and leaves "Payroll" as it was.
    d.saveAsName->setText(QStringLiteral("Payroll 2"));
    d.saveSettings_Click();
    EXPECT_EQ(loadCustomFormatDefinition(QStringLiteral("Payroll")), storedFixedFormat());
    EXPECT_EQ(loadCustomFormatDefinition(QStringLiteral("Payroll 2")), storedFixedFormat());
    EXPECT_EQ(editor.window.bankList->text(), QStringLiteral("Custom Format: Payroll 2"));
    EXPECT_EQ(editor.window.bankList->listCount(), 182);
}

// A format without a name could not be opened again; another stored format
// of the name is replaced only when the user agrees. The format opened for
// editing is saved over without a question.
TEST(CustomFormatDialog, SaveRefusesAnEmptyNameAndAsksBeforeReplacingAnotherFormat)
{
    const QString emptyName = QStringLiteral("To save a custom format, enter its name in the Custom Format box.");
    const struct {
        const char *what;
        const char *opened; // the name the main window puts in; "" for Add
        const char *typed;  // nullptr keeps the name opened or proposed
        const char *asked;  // the format the question names, or nullptr
        MessageAnswer answer;
        bool refusedEmpty;
        const char *saved; // the name stored, or nullptr
    } cases[] = {
        {"empty name", "", "", nullptr, MessageAnswer::OK, true, nullptr},
        {"blank name", "Payroll", "   ", nullptr, MessageAnswer::OK, true, nullptr},
        {"another format, No", "", "Payroll", "Payroll", MessageAnswer::No, false, nullptr},
        {"another format, Yes", "", " Payroll ", "Payroll", MessageAnswer::Yes, false, "Payroll"},
        {"another one from Edit", "Payroll", "Default 3", "Default 3", MessageAnswer::No, false, nullptr},
        {"the proposed name taken", "", nullptr, "Default 3", MessageAnswer::Yes, false, "Default 3"},
        {"the format opened", "Payroll", nullptr, nullptr, MessageAnswer::OK, false, "Payroll"},
        {"a new name", "Payroll", "Payroll 2", nullptr, MessageAnswer::OK, false, "Payroll 2"},
    };
    // The stored formats have only "Payee" and optionFixed false, while the editor saves with
    // Fixed checked; at 796, optionFixed therefore shows which format, if any, was written.
    CustomFormatDefinition stored;
    stored.fields[0] = QStringLiteral("Payee");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Both formats are stored again each case, so "Default 3" is also the name proposed when
        // opened for Add.
        for (const char *name : {"Payroll", "Default 3"})
            saveCustomFormatDefinition(QString::fromUtf8(name), stored);
        FakeMessageSink messages;
        // The queued answer is taken only if a question is asked; empty names are refused before
        // any question.
        messages.queueAnswer(c.answer);
        OpenEditor editor(QString::fromUtf8(c.opened));
        CustomFormatDialog &d = editor.dialog;
        d.OptionFixed->click();
        d.CustomField[0]->setText(QStringLiteral("Check Number"));
        d.FieldLength[0]->setText(QStringLiteral("10"));
        if (c.typed)
            d.saveAsName->setText(QString::fromUtf8(c.typed));
        d.saveSettings->click();

        QStringList shown;
        for (const MessageRequest &m : messages.shown())
            shown << m.text;
        QStringList expected;
        if (c.refusedEmpty)
            expected << emptyName;
        if (c.asked)
            expected << "A custom format named \"" + QString::fromUtf8(c.asked) + "\" already exists. Replace it?";
        EXPECT_EQ(shown, expected);
        if (c.asked) {
            const MessageRequest &question = messages.last();
            EXPECT_EQ(question.title, currentProduct.productTitle);
            EXPECT_EQ(question.icon, MessageIcon::Question);
            EXPECT_EQ(question.buttons, MessageButtons::YesNo);
            EXPECT_EQ(question.defaultButton, MessageAnswer::No);
        }
        // A refusal or a No answer keeps the editor open.
        EXPECT_EQ(d.isVisible(), !c.saved);
        QStringList names{"Default 3", "Payroll"};
        if (c.saved && !names.contains(QString::fromUtf8(c.saved)))
            names << QString::fromUtf8(c.saved);
        QStringList listed = listCustomFormatNames().value();
        listed.sort();
        EXPECT_EQ(listed, names);
        for (const QString &name : std::as_const(names))
            EXPECT_EQ(loadCustomFormatDefinition(name).optionFixed, name == QString::fromUtf8(c.saved ? c.saved : ""))
                << name.toStdString();
        // Removes every format so the next case re-stores the same two.
        for (const QString &name : std::as_const(names))
            deleteCustomFormatDefinition(name);
    }
}

TEST(CustomFormatDialog, DeleteRemovesTheFormatWhateverBlanksSurroundItsName)
{
    const struct {
        const char *what;
        const char *boxText;
        bool removed;
    } cases[] = {
        {"the name as stored", "Payroll", true},
        {"blanks around the name", "  Payroll   ", true},
        {"a name never saved", "Default 2", false},
    };
    for (const auto &c : cases) {
        saveCustomFormatDefinition(QStringLiteral("Payroll"), storedFixedFormat());
        saveCustomFormatDefinition(QStringLiteral("Payroll2"), storedFixedFormat());
        // "PayrollbatchNum" and "Payroll2" share the "Payroll" prefix but are not the format's
        // keys; both must survive the deletion.
        savePref("PayrollbatchNum", "4");
        OpenEditor editor(QStringLiteral("Payroll"));
        ExportWindow &w = editor.window;
        // With the format selected, the window's button reads Edit, which the deletion must turn
        // back to Add.
        w.bankList->setText(QStringLiteral("Custom Format: Payroll"));
        ASSERT_EQ(w.editFormat->text(), QStringLiteral("Edit"));
        editor.dialog.saveAsName->setText(QString::fromUtf8(c.boxText));

        editor.dialog.deleteFormat->click();

        EXPECT_FALSE(editor.dialog.isVisible()) << c.what;
        EXPECT_EQ(customFormatExists(QStringLiteral("Payroll")), !c.removed) << c.what;
        if (c.removed) {
            // Each key customFormatKeys gives for "Payroll" must read back as absent.
            for (const QString &key : customFormatKeys(QStringLiteral("Payroll")))
                EXPECT_EQ(getPref(key, QStringLiteral("absent")).toText(), QStringLiteral("absent")) << c.what;
        }
        EXPECT_EQ(loadCustomFormatDefinition(QStringLiteral("Payroll2")), storedFixedFormat()) << c.what;
        EXPECT_EQ(getPref("PayrollbatchNum", QString()).toText(), QStringLiteral("4")) << c.what;
        // The window is reset in every case, even when "Default 2" removed nothing: the bank list
        // is emptied, the button reads Add and the account box is hidden.
        EXPECT_EQ(w.bankList->text(), QString()) << c.what;
        EXPECT_EQ(w.bankList->items().contains(QStringLiteral("Custom Format: Payroll")), !c.removed) << c.what;
        EXPECT_EQ(w.editFormat->text(), QStringLiteral("Add")) << c.what;
        EXPECT_FALSE(w.accountID->isVisibleTo(&w)) << c.what;
    }
}

TEST(CustomFormatDialog, AnUnlistableStoreIsReportedAndDefaultIsProposed)
{
    FakeMessageSink messages;
    UnlistableStore store;
    ExportWindow window;
    // The fake store stays set until the inner block has destroyed the dialog.
    setSettingsStore(&store);
    {
        CustomFormatDialog dialog(window);
        dialog.show();
        // Despite the failed listing, "Default" is proposed and CSV is checked.
        EXPECT_EQ(dialog.saveAsName->text(), QStringLiteral("Default"));
        EXPECT_TRUE(dialog.OptionCSV->isChecked());
    }
    setSettingsStore(nullptr);
    // The listing failure produces exactly one message, with its own "System Issue" title.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("System Issue"));
    EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("GetAllSettings function call failed, which is a rights or system issue!\r\n\r\n"
                             "As a result, any saved custom file formats did not load.\r\n\r\n"
                             "Settings section: QVN Vorlith QBO"));
}

TEST(CustomFormatDialog, TheMainWindowOpensItForAddAndEdit)
{
    saveCustomFormatDefinition(QStringLiteral("Payroll"), storedFixedFormat());
    ProgramDialogServices services;
    ExportWindow window(&services);
    services.setParentWindow(&window);
    window.manageBankList();

    QString shownName;
    QString shownVoid;
    whenModalShown([&](QWidget *shown) {
        auto *dialog = qobject_cast<CustomFormatDialog *>(shown);
        ASSERT_NE(dialog, nullptr);
        shownName = dialog->saveAsName->text();
    });
    window.bankList->setText(QStringLiteral("Generic Bank - CSV"));
    // Add with one stored format proposes "Default 2".
    ASSERT_EQ(window.editFormat->text(), QStringLiteral("Add"));
    window.editFormat->click();
    EXPECT_EQ(shownName, QStringLiteral("Default 2"));

    whenModalShown([&](QWidget *shown) {
        auto *dialog = qobject_cast<CustomFormatDialog *>(shown);
        ASSERT_NE(dialog, nullptr);
        shownName = dialog->saveAsName->text();
        shownVoid = dialog->isVoidValue->text();
        dialog->saveSettings->click();
    });
    // The extra blanks around "Payroll" are dropped: the editor opens "Payroll", shows its stored
    // void value "X", and after Save the bank list reads the plain name.
    window.bankList->setText(QStringLiteral("Custom Format:  Payroll "));
    ASSERT_EQ(window.editFormat->text(), QStringLiteral("Edit"));
    window.editFormat->click();
    EXPECT_EQ(shownName, QStringLiteral("Payroll"));
    EXPECT_EQ(shownVoid, QStringLiteral("X"));
    EXPECT_EQ(window.bankList->text(), QStringLiteral("Custom Format: Payroll"));
}

// Esc leaves the editor as its frame's close button does: the stored format
// and the main window stay as they were.
TEST(CustomFormatDialog, EscapeClosesWithoutStoringAnything)
{
    saveCustomFormatDefinition(QStringLiteral("Payroll"), storedFixedFormat());
    OpenEditor editor(QStringLiteral("Payroll"));
    CustomFormatDialog &d = editor.dialog;
    const QString bankBefore = editor.window.bankList->text();
    d.CustomField[1]->setText(QStringLiteral("Payee"));
    d.FieldLength[1]->setFocus();
    // "40" is typed before Escape, so the test also shows that typed values are discarded.
    QTest::keyClicks(d.FieldLength[1], QStringLiteral("40"));
    QTest::keyClick(d.FieldLength[1], Qt::Key_Escape);

    EXPECT_FALSE(d.isVisible());
    // Rejected, with the stored format, the list of names and the bank list all unchanged.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(loadCustomFormatDefinition(QStringLiteral("Payroll")), storedFixedFormat());
    EXPECT_EQ(listCustomFormatNames().value(), QStringList({QStringLiteral("Payroll")}));
    EXPECT_EQ(editor.window.bankList->text(), bankBefore);
}
