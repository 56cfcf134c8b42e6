// The main window's per-format fields: what each bank format shows, where,
// with which captions, marks, note and pick list; the values in the boxes;
// the custom formats; what the export run reads of the layout.

#include "foundation/prefs.h"
#include "platform/gui/formcombobox.h"
#include "platform/gui/formgeometry.h"
#include "testenv.h"
#include "ui/exportwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// Every control the bank format shows or hides.
const char *const kPerFormatControls[] = {
    "remoteID",
    "remoteIDLabel",
    "remoteIDLabel2",
    "bankID",
    "bankIDLabel",
    "bankIDLabel2",
    "batchID",
    "batchIDLabel",
    "batchIDLabel2",
    "accountID",
    "accountIDLabel",
    "accountIDLabel2",
    "accountNumber",
    "accountNumberLabel",
    "bankCode",
    "bankCodeLabel",
    "providedByLabel",
    "loadCoInfoSettings",
    "loadCoInfoSettingsLabel",
    "additionalReports",
    "additionalReportsLabel",
};

// A text box 320 high, a pick list 315 high.
TwipsRect box(int left, int top, int width = 1700)
{
    // Sizes are in twips. The default width of 1700 is the common text box width in the layouts
    // below.
    return {left, top, width, 320};
}
TwipsRect pick(int left, int top, int width = 2715)
{
    // The default pick list is 2715 wide.
    return {left, top, width, 315};
}
// A text box's caption 315 high; the pick list's caption keeps its height.
TwipsRect caption(int left, int top, int width = 1425, int height = 315)
{
    // Captions for pick lists pass their own height, such as 255 or 400, instead of the default
    // 315.
    return {left, top, width, height};
}

// A mark is the label named <field>Label2, holding "*" or "**". It sits at its own left edge, at
// the top of its box, 180 wide and 315 high.
struct Mark {
    int left = 0; // 0: no mark
    QString text = "*";
};

// `name` is the control's object name. Its caption label is always name + "Label".
struct Field {
    QString name;
    QString caption;
    TwipsRect box;
    TwipsRect captionPlace;
    Mark mark = {};
};

// The note goes in providedByLabel at notePlace. `buttons` expects the Company Address and Select
// Reports pair.
struct Layout {
    QString format;
    QList<Field> fields;
    QString note = {};
    TwipsRect notePlace = {1380, 4260, 6250, 315};
    bool buttons = false;
};

QWidget *control(const ExportWindow &w, const QString &name)
{
    // A missing child is reported as a test failure, and null is returned.
    QWidget *c = w.findChild<QWidget *>(name);
    EXPECT_TRUE(c) << name.toStdString();
    return c;
}

QString textOf(const ExportWindow &w, const QString &name)
{
    QWidget *c = control(w, name);
    if (auto *label = qobject_cast<QLabel *>(c))
        return label->text();
    if (auto *button = qobject_cast<QPushButton *>(c))
        return button->text();
    return QString();
}

// Collects the names that the layout expects to see, then checks every per-format control. Each
// one must be shown exactly when it was named, so a control that a layout leaves out has to be
// hidden.
void expectLayout(const ExportWindow &w, const Layout &e)
{
    SCOPED_TRACE(e.format.toStdString());
    QStringList shown;
    for (const Field &f : e.fields) {
        SCOPED_TRACE(f.name.toStdString());
        // A field's box and its caption label are always expected to be shown; its mark only when
        // it has one.
        shown << f.name << f.name + "Label";
        EXPECT_EQ(textOf(w, f.name + "Label"), f.caption);
        EXPECT_EQ(twipsGeometry(control(w, f.name)), f.box);
        EXPECT_EQ(twipsGeometry(control(w, f.name + "Label")), f.captionPlace);
        if (f.mark.left != 0) {
            shown << f.name + "Label2";
            EXPECT_EQ(textOf(w, f.name + "Label2"), f.mark.text);
            EXPECT_EQ(twipsGeometry(control(w, f.name + "Label2")), (TwipsRect{f.mark.left, f.box.top, 180, 315}));
        }
    }
    if (!e.note.isEmpty()) {
        shown << "providedByLabel";
        EXPECT_EQ(w.providedByLabel->text(), e.note);
        EXPECT_EQ(twipsGeometry(w.providedByLabel), e.notePlace);
    }
    if (e.buttons) {
        shown << "loadCoInfoSettings"
              << "loadCoInfoSettingsLabel"
              << "additionalReports"
              << "additionalReportsLabel";
        // These buttons and their labels have the same places in every format that shows them.
        EXPECT_EQ(twipsGeometry(w.loadCoInfoSettings), (TwipsRect{5040, 4260, 1685, 320}));
        EXPECT_EQ(twipsGeometry(w.loadCoInfoSettingsLabel), (TwipsRect{1380, 4320, 3600, 255}));
        EXPECT_EQ(twipsGeometry(w.additionalReports), (TwipsRect{5040, 4680, 1685, 320}));
        EXPECT_EQ(twipsGeometry(w.additionalReportsLabel), (TwipsRect{1380, 4740, 3600, 255}));
        EXPECT_EQ(w.loadCoInfoSettings->text(), "Company Address");
        EXPECT_EQ(w.additionalReports->text(), "Select Reports");
    }
    // isHidden is used rather than isVisible because the window in these tests is never shown.
    for (const char *name : kPerFormatControls)
        EXPECT_EQ(!control(w, name)->isHidden(), shown.contains(name)) << name;
}

// A window with the bank list filled, as after the start-up.
struct Window {
    ExportWindow w;
    Window()
    {
        // Fills the bank list the way Form_Load does, without the rest of the start-up.
        w.manageBankList();
        // A .txt name, so that the custom-format tests can see the ending switch.
        w.fileName->setText(testScratchDir() + "/out.txt");
    }
};

// Everything the layout sets that a user sees, to compare two runs.
std::string snapshot(const ExportWindow &w)
{
    QStringList parts;
    for (const char *name : kPerFormatControls) {
        const QWidget *c = control(w, name);
        // Hidden controls are left out, so only what a user can see is compared.
        if (c->isHidden())
            continue;
        TwipsRect r = twipsGeometry(c);
        if (QString(name) == "bankCodeLabel")
            r.height = 0; // the pick list's caption keeps its height on purpose
        parts << QString("%1 %2,%3,%4,%5 %6")
                     .arg(name)
                     .arg(r.left)
                     .arg(r.top)
                     .arg(r.width)
                     .arg(r.height)
                     .arg(textOf(w, name));
    }
    // The pick list's items are part of what the user sees, so they go into the snapshot too.
    if (!w.bankCode->isHidden())
        parts << w.bankCode->items().join('|');
    parts << w.editFormat->text();
    return parts.join('\n').toStdString();
}

} // namespace

TEST(PerFormatFields, EachFormatShowsItsOwnFields)
{
    // The order of fields within a layout does not matter here, because expectLayout checks each
    // control by name. A layout with no fields must hide every per-format control.
    const Layout layouts[] = {
        // The shared layouts.
        {"Venture Bank", {}},
        {"Capital One Bank", {{"accountID", "Account Number", box(2830, 3420), caption(1380, 3480)}}},
        {"Generic Bank - CSV",
         {{"bankID", "Routing Number", box(2830, 3420), caption(1380, 3480)},
          {"accountID", "Account Number", box(2830, 3840), caption(1380, 3900)}}},
        // Single column with marks and notes.
        {"CoBANK",
         {{"bankID", "Bank Number", box(2830, 3420), caption(1380, 3480), {4580}},
          {"accountID", "Account Number", box(2830, 3840), caption(1380, 3900)}},
         "* 3-digit number provided by your bank."},
        {"BMO Canada - DCH",
         {{"bankID", "Customer Name", box(2830, 3420, 3875), caption(1380, 3480)},
          {"accountID", "Account Number", box(2830, 3840), caption(1380, 3900)},
          {"batchID", "Customer ID", box(2830, 4260), caption(1380, 4320)}}},
        {"Scotiabank - The Bank of Nova Scotia",
         {{"batchID", "Customer # [10]", box(2830, 3420), caption(1380, 3480, 1400), {4580}},
          {"bankID", "Transit # [5]", box(2830, 3840), caption(1380, 3900), {4580}},
          {"accountID", "Account # [7]", box(2830, 4260), caption(1380, 4320), {4580}}},
         "* Values provided by Scotiabank. Number lengths are shown in [brackets].",
         {1380, 4740, 6250, 315}},
        {"Bank of America",
         {{"remoteID", "Header Line", box(2480, 3420, 4700), caption(1380, 3480), {7230}},
          {"accountID", "Account Number", box(2830, 3840), caption(1380, 3900)}},
         "* Value provided by Bank of America."},
        {"Citibank - CitiDirect NA",
         {{"accountID", "Account Number", box(2830, 3420), caption(1380, 3480)},
          {"batchID", "Plan Number", box(2830, 3840), caption(1380, 3900, 965), {4580}}},
         "* Value providedby CitiBank."},
        {"Bank of America - Cash Pro CSV",
         {{"bankID", "ABA Number", box(2830, 3420), caption(1380, 3480)},
          {"accountID", "Account Number", box(2830, 3840), caption(1380, 3900), {4580}}},
         "* Your 10 or 12 character Account Number as it should appear in the Cash Pro file.",
         {1380, 4260, 5850, 315}},
        {"PNC Pinacle - Fixed - Payee",
         {{"accountID", "Account Number", box(2830, 3420), caption(1380, 3480)},
          {"bankID", "Legal Name", box(2830, 3840, 3875), caption(1380, 3900), {6755}},
          {"batchID", "Bank ID", box(2830, 4260), caption(1380, 4320), {4580}}},
         "* The Account Legal Name and the 3-digit Bank ID from PNC bank.",
         {1380, 4680, 6250, 315}},
        // Two columns.
        {"Frost Bank - Legacy",
         {{"remoteID", "Dataset Name [7]", box(2730, 3420, 900), caption(1380, 3480, 1560), {3680}},
          {"bankID", "Customer ID # [4]", box(5540, 3420, 1200), caption(4080, 3480), {6790}},
          {"batchID", "Name Code 1 [7]", box(2730, 3840, 900), caption(1380, 3900, 1565), {3680}},
          {"accountID", "Name Code 2 [12]", box(5540, 3840, 1200), caption(4080, 3900), {6790}},
          {"accountNumber", "Bank Account # [9]", box(5540, 4260, 1200), caption(4080, 4320)}},
         "* Values provided by Frost Bank. Field lengths are shown in [brackets].",
         {1380, 4680, 6250, 315}},
        {"TD Bank Canada CFP - 80 Byte",
         {{"remoteID", "CFP Acct Name", box(2630, 3420), caption(1380, 3480), {4380}},
          {"bankID", "CDA Acct # [7]", box(5940, 3420, 800), caption(4680, 3480), {6790}},
          {"batchID", "Branch Tansit # [5]", box(2830, 3840, 800), caption(1380, 3900), {3680}},
          {"accountID", "CFP Acct # [5]", box(5940, 3840, 800), caption(4680, 3900), {6790}}},
         "* Values provided by TD Bank Canada. Number lengths are shown in [brackets]."},
        {"Wells Fargo - ARP National File - Payee",
         {{"remoteID", "Remote ID [8]", box(2830, 3420, 1100), caption(1380, 3480), {3980}},
          {"bankID", "Bank ID [5]", box(5640, 3420, 1100), caption(4580, 3480), {6790}},
          {"accountID", "Account Number", box(2830, 3840), caption(1380, 3900)},
          {"batchID", "Batch ID [24]", box(2830, 4260, 2400), caption(1380, 4320), {5280}}},
         "* Values provided by Wells Fargo Bank. Lengths shown in [brackets].",
         {1380, 4680, 6250, 315}},
        // Pick lists.
        {"Wells Fargo - ASCII (old)",
         {{"accountID", "Account Number", box(2830, 3420), caption(1380, 3480)},
          {"bankCode", "Bank Number *", pick(2830, 3840), caption(1380, 3900, 4000, 255)}},
         "* Provided by Wells Fargo Bank."},
        {"Wachovia",
         {{"accountID", "Account Number", box(2830, 3420), caption(1380, 3480)},
          {"bankCode", "Bank Number", pick(2830, 3840, 1800), caption(1380, 3900, 1425, 255)}}},
        {"Citibank - Standard Positive Pay",
         {{"remoteID", "Company Name", box(2830, 3420, 3875), caption(1380, 3480, 1200), {6755}},
          {"accountID", "Account Number", box(2830, 3840), caption(1380, 3900)},
          {"bankCode", "Bank Code", pick(2830, 4260), caption(1380, 4320, 1425, 255)}},
         "* Your Company/Account name as known to Citibank",
         {1380, 4740, 6250, 315}},
        {"Royal Bank of Canada - Disbursement Auditor",
         {{"bankID", "Transit Number", box(2830, 3420), caption(1380, 3480), {4580}},
          {"accountID", "Account Number", box(2830, 3840), caption(1380, 3900), {4580}},
          {"bankCode", "Service Centre", pick(2830, 4260, 1700), caption(1380, 4320, 1200, 400)}},
         "* Values provided by Royal Bank of Canada.",
         {1380, 4740, 6250, 315}},
        {"Royal Bank of Canada - Payee Match 2.0",
         {{"remoteID", "Client Number", box(2580, 3420, 1100), caption(1380, 3480), {3730}},
          {"bankID", "Transit Number", box(5540, 3420, 1200), caption(4180, 3480), {6790}},
          {"batchID", "File Control #", box(2580, 3840, 1100), caption(1380, 3900), {3730, "**"}},
          {"accountID", "Account Number", box(5540, 3840, 1200), caption(4180, 3900), {6790}},
          {"bankCode", "Currency", pick(2580, 4260, 1525), caption(1380, 4320, 1425, 255)}},
         "* Values provided by Royal Bank of Canada.  ** Auto-increments with each file.",
         {1380, 4740, 6250, 315}},
        // The dialog buttons.
        {"Truist Bank - Integrated Payables Streamlined - Check Print",
         {{"bankID", "Routing Number", box(2830, 3420), caption(1380, 3480)},
          {"accountID", "Account Number", box(2830, 3840), caption(1380, 3900)}},
         {},
         {1380, 4260, 6250, 315},
         true},
    };
    // Each layout gets a fresh window, and every built-in format turns the format button's caption
    // to "Add".
    for (const Layout &layout : layouts) {
        Window window;
        window.w.bankList->setText(layout.format);
        expectLayout(window.w, layout);
        EXPECT_EQ(window.w.editFormat->text(), "Add");
    }
}

TEST(PerFormatFields, PickListsAreFilledForTheirFormat)
{
    const struct {
        QString format, placeholder;
        int count;
    } cases[] = {
        {"Wachovia", "<pick a bank code>", 12},
        {"Citibank - Standard Positive Pay", "<pick a bank code>", 14},
        {"Citibank - Standard Positive Pay - CSV", "<pick a bank code>", 12},
        {"Wells Fargo - ASCII (old)", "<pick a bank code>", 14},
        {"Royal Bank of Canada - Disbursement Auditor", "<pick a centre>", 7},
        {"Royal Bank of Canada - Payee Match 2.0", "<pick currency>", 3},
    };
    // One window serves every case, so each switch must replace the list left by the previous
    // format. Index 0 is the placeholder, and the counts include it.
    Window window;
    for (const auto &c : cases) {
        window.w.bankList->setText(c.format);
        EXPECT_EQ(window.w.bankCode->text(), c.placeholder) << c.format.toStdString();
        EXPECT_EQ(window.w.bankCode->listCount(), c.count) << c.format.toStdString();
        EXPECT_EQ(window.w.bankCode->listIndex(), 0) << c.format.toStdString();
    }
    // A format without a pick list leaves the last list in the hidden box.
    window.w.bankList->setText("Chase - CSV");
    EXPECT_TRUE(window.w.bankCode->isHidden());
    // Chase - CSV has no pick list, so the three currency entries from the last case remain in the
    // hidden box.
    EXPECT_EQ(window.w.bankCode->listCount(), 3);
}

TEST(PerFormatFields, TheRetiredRoyalBankNameGetsItsSuccessorsLayout)
{
    Window window;
    window.w.bankList->setText("Wachovia");
    window.w.bankCode->setText("Toronto");
    // This name is not in the list, so the index is -1. It is laid out like Disbursement Auditor,
    // but its list is emptied, and the "Toronto" set earlier stays as the text.
    window.w.bankList->setText("Royal Bank of Canada");
    EXPECT_EQ(window.w.bankList->listIndex(), -1);
    EXPECT_EQ(window.w.bankIDLabel->text(), "Transit Number");
    EXPECT_FALSE(window.w.bankCode->isHidden());
    EXPECT_EQ(window.w.bankCodeLabel->text(), "Service Centre");
    EXPECT_EQ(twipsGeometry(window.w.bankCode), pick(2830, 4260, 1700));
    EXPECT_EQ(window.w.providedByLabel->text(), "* Values provided by Royal Bank of Canada.");
    // Its list is empty and the text stays.
    EXPECT_EQ(window.w.bankCode->listCount(), 0);
    EXPECT_EQ(window.w.bankCode->text(), "Toronto");
}

// Both windows visit every format. In the backward pass each format follows its successor instead
// of its predecessor, so any state carried over from one layout to the next shows up as a
// difference between the snapshots.
TEST(PerFormatFields, ALayoutDoesNotDependOnTheFormatBefore)
{
    // Every format laid out after its neighbour in list order and after its
    // neighbour in reverse order looks the same.
    Window forward, backward;
    const QStringList names = forward.w.bankList->items();
    QHash<QString, std::string> seen;
    for (const QString &name : names) {
        forward.w.bankList->setText(name);
        seen.insert(name, snapshot(forward.w));
    }
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        backward.w.bankList->setText(names[i]);
        EXPECT_EQ(snapshot(backward.w), seen.value(names[i])) << names[i].toStdString();
    }
}

TEST(PerFormatFields, SwitchingFormatsMovesFieldsAndKeepsEveryValue)
{
    Window window;
    ExportWindow &w = window.w;
    // A trailing blank is put in each value, so the checks below also prove that switching formats
    // never trims the text.
    const QList<QLineEdit *> boxes = {w.remoteID, w.bankID, w.batchID, w.accountID, w.accountNumber};
    for (QLineEdit *b : boxes)
        b->setText(b->objectName() + " value ");

    // The same box moves between formats: accountID sits at top 3420 for Capital One Bank and at
    // 3840 for Generic Bank - CSV.
    w.bankList->setText("Capital One Bank");
    EXPECT_EQ(twipsGeometry(w.accountID), box(2830, 3420));
    w.bankList->setText("Generic Bank - CSV");
    EXPECT_EQ(twipsGeometry(w.accountID), box(2830, 3840));
    EXPECT_EQ(w.bankIDLabel->text(), "Routing Number");
    for (const QString &name : w.bankList->items())
        w.bankList->setText(name);
    w.bankList->setText("Venture Bank");
    for (QLineEdit *b : boxes)
        EXPECT_EQ(b->text(), b->objectName() + " value ");
    // Hidden boxes are back in the neutral layout.
    EXPECT_EQ(twipsGeometry(w.remoteID), box(1380, 3420));
    EXPECT_EQ(twipsGeometry(w.bankIDLabel), caption(3615, 3480));
    EXPECT_EQ(twipsGeometry(w.accountIDLabel2), (TwipsRect{6790, 3840, 180, 315}));
    EXPECT_EQ(twipsGeometry(w.accountNumber), box(5040, 4680));
    EXPECT_EQ(w.batchIDLabel2->text(), "*");
    EXPECT_EQ(w.bankIDLabel->text(), "Bank ID");
}

TEST(PerFormatFields, TextsThatNameNoFormatShowNothing)
{
    // Matching is exact: a name in the wrong case, a name with a trailing blank and an unknown
    // name all match nothing. Each case starts from Frost Bank - Legacy, so all five boxes that
    // were shown must be hidden again.
    for (const QString &text : {QString(), QString("<choose a bank>"), QString("<pick a bank for this account>"),
                                QString("venture bank"), QString("Capital One Bank "), QString("Compass Bank - CSV")}) {
        Window window;
        window.w.bankList->setText("Frost Bank - Legacy");
        window.w.bankList->setText(text);
        expectLayout(window.w, {text, {}});
        EXPECT_EQ(window.w.editFormat->text(), "Add");
        EXPECT_EQ(window.w.bankList->listIndex(), -1);
    }
}

TEST(PerFormatFields, ATypedNameSelectsItsEntryAndIsLaidOut)
{
    Window window;
    int runs = 0;
    QObject::connect(window.w.bankList, &FormComboBox::clicked, [&runs] { ++runs; });
    // The name is typed key by key into the combo box's own line edit, as a user would type it.
    QLineEdit *edit = window.w.bankList->control()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "Capital One Bank");
    EXPECT_EQ(window.w.bankList->listIndex(), window.w.bankList->findExact("Capital One Bank"));
    EXPECT_EQ(runs, 1); // the selection ran the layout once more, nested
    EXPECT_FALSE(window.w.accountID->isHidden());
    EXPECT_EQ(twipsGeometry(window.w.accountID), box(2830, 3420));
}

TEST(PerFormatFields, OnlyAnEmptyBankIDBoxGetsThePrefilledNumber)
{
    const struct {
        QString before, format, after;
    } cases[] = {
        {"", "CoBANK - MICASH", "431"},
        {"", "CIBC Bank USA - MICASH", "992"},
        {"", "Minnesota Bank & Trust - MICASH", "099"},
        {"", "Popular Bank - MYCASH", "493"},
        {" ", "CoBANK - MICASH", " "},
        {"123", "CoBANK - MICASH", "123"},
        {"", "CoBANK", ""},
        {"", "MYCASH Standard - 96 Character Payee", ""},
        {"", "Coastal Bank and Trust (Synovus Bank) - MICASH", ""},
    };
    // The number is filled in only when the bank ID box is exactly empty; a single blank counts as
    // a value. Plain CoBANK, and names that only resemble a MICASH format, get no number, yet they
    // show the same caption and note.
    for (const auto &c : cases) {
        Window window;
        window.w.bankID->setText(c.before);
        window.w.bankList->setText(c.format);
        EXPECT_EQ(window.w.bankID->text(), c.after) << c.format.toStdString();
        EXPECT_EQ(window.w.bankIDLabel->text(), "Bank Number");
        EXPECT_EQ(window.w.providedByLabel->text(), "* 3-digit number provided by your bank.");
    }
    Window window;
    window.w.bankList->setText("Popular Bank - MYCASH");
    window.w.bankList->setText("CoBANK - MICASH");
    // Once the box holds Popular Bank's 493 it is no longer empty, so the CoBANK number is not
    // filled in.
    EXPECT_EQ(window.w.bankID->text(), "493");
}

TEST(PerFormatFields, TheExportRunReadsTheShownFieldsInDisplayOrder)
{
    Window window;
    ExportWindow &w = window.w;
    w.remoteID->setText(" FROSTDS ");
    w.bankID->setText("1234");
    w.batchID->setText("");
    w.accountID->setText("NC2");
    w.accountNumber->setText("123456789");
    // Frost Bank - Legacy shows all five boxes: two in each of the first two rows and one in the
    // third.
    w.bankList->setText("Frost Bank - Legacy");
    using S = ExportWindow::ShownFormatField;
    auto listed = [&w] {
        QStringList out;
        for (const S &f : w.shownFormatFields())
            out << QString("%1|%2|%3").arg(int(f.field)).arg(f.caption, f.value);
        return out;
    };
    auto entry = [](FormatField f, const QString &caption, const QString &value) {
        return QString("%1|%2|%3").arg(int(f)).arg(caption, value);
    };
    // The entries come in display order, top to bottom and left to right within a row. Values are
    // trimmed, so " FROSTDS " gives "FROSTDS", and an empty box is still listed.
    EXPECT_EQ(listed(),
              (QStringList{entry(FormatField::RemoteID, "Dataset Name [7]", "FROSTDS"),
                           entry(FormatField::BankID, "Customer ID # [4]", "1234"),
                           entry(FormatField::BatchID, "Name Code 1 [7]", ""),
                           entry(FormatField::AccountID, "Name Code 2 [12]", "NC2"),
                           entry(FormatField::AccountNumber, "Bank Account # [9]", "123456789")}));
    EXPECT_FALSE(w.additionalReportsShown());

    w.bankList->setText("PNC Pinacle - Fixed - No Payee");
    // For PNC the account number is placed at the top, so it comes first here regardless of the
    // enum order.
    EXPECT_EQ(
        listed(),
        (QStringList{entry(FormatField::AccountID, "Account Number", "NC2"),
                     entry(FormatField::BankID, "Legal Name", "1234"), entry(FormatField::BatchID, "Bank ID", "")}));

    w.bankList->setText("Wells Fargo - ASCII (old)");
    w.bankCode->setListIndex(2);
    // The pick list's value is the text of its selected entry, here the entry at index 2.
    EXPECT_EQ(listed(),
              (QStringList{entry(FormatField::AccountID, "Account Number", "NC2"),
                           entry(FormatField::BankCode, "Bank Number *", "0003 - FL")}));

    w.bankList->setText("Truist Bank - Integrated Payables Streamlined - Check Print");
    EXPECT_TRUE(w.additionalReportsShown());
    // Truist lists its two boxes only; the Select Reports button is reported separately by
    // additionalReportsShown.
    EXPECT_EQ(w.shownFormatFields().size(), 2);
    w.bankList->setText("Venture Bank");
    EXPECT_FALSE(w.additionalReportsShown());
    EXPECT_TRUE(w.shownFormatFields().isEmpty());
}

TEST(PerFormatFieldsCustom, ShowTheBoxesTheFormatUsesAndSwitchTheEnding)
{
    const struct {
        QStringList fields;
        QString optionCSV; // "" leaves it unstored
        QString before, after;
        QStringList shown;
    } cases[] = {
        {{"Check Number", "Amount", "Account Number"}, "False", "out.csv", "out.txt", {"accountID"}},
        {{"ABA/Routing Number", "Date", "Account Number"}, "True", "out.TXT", "out.csv", {"bankID", "accountID"}},
        {{"Date", "Amount"}, "", "out.txt", "out.csv", {}},
        {{"Date", "Amount"}, "False", "out.dat", "out.dat", {}},
        {{"account number"}, "maybe", "out.txt", "out.txt", {}},
    };
    for (const auto &c : cases) {
        // All eight field slots are written, and value(i) yields an empty string past the end of
        // the list. This clears any field left over from the previous case.
        for (int i = 0; i < 8; ++i)
            savePref("PayrollCustomField" + QString::number(i + 1), c.fields.value(i));
        deletePref("PayrollOptionCSV");
        // "True" and an unstored option switch a .txt name to .csv, while "False" and any other
        // text such as "maybe" switch it to .txt. A name ending in anything else, such as .dat, is
        // left alone.
        if (!c.optionCSV.isEmpty())
            savePref("PayrollOptionCSV", c.optionCSV);
        savePref("Custom Format: Payroll", "Payroll");
        Window window;
        window.w.fileName->setText(testScratchDir() + "/" + c.before);
        window.w.bankList->setText("Custom Format: Payroll");
        SCOPED_TRACE(c.fields.join('|').toStdString());
        EXPECT_EQ(window.w.bankList->listIndex(), 0);
        EXPECT_EQ(window.w.editFormat->text(), "Edit");
        EXPECT_EQ(window.w.fileName->text(), testScratchDir() + "/" + c.after);
        Layout expected{"Custom Format: Payroll", {}};
        if (c.shown.contains("bankID"))
            expected.fields << Field{"bankID", "ABA/Routing Number", box(3030, 3420), caption(1380, 3480, 2000)};
        if (c.shown.contains("accountID"))
            expected.fields << Field{"accountID", "Account Number", box(3030, 3840), caption(1380, 3900)};
        expectLayout(window.w, expected);
    }
}

TEST(PerFormatFieldsCustom, ATrailingBlankFindsNoFieldsButTheLayoutOfTheStoredName)
{
    savePref("Custom Format: Payroll", "Payroll");
    savePref("PayrollCustomField1", "Account Number");
    savePref("PayrollOptionCSV", false);
    Window window;
    window.w.fileName->setText(testScratchDir() + "/out.csv");
    // With a trailing blank the name matches no entry, so no box is shown. The caption is still
    // "Edit", and the stored option False still switches the ending to .txt.
    window.w.bankList->setText("Custom Format: Payroll ");
    EXPECT_EQ(window.w.bankList->listIndex(), -1);
    EXPECT_EQ(window.w.editFormat->text(), "Edit");
    EXPECT_TRUE(window.w.accountID->isHidden());
    EXPECT_EQ(window.w.fileName->text(), testScratchDir() + "/out.txt");

    // After the custom format dialog deletes the format: empty text, no field.
    window.w.bankList->setText("Custom Format: Payroll");
    EXPECT_FALSE(window.w.accountID->isHidden());
    window.w.bankList->setText("");
    // Refills the bank list and runs the change handler directly, the way the window reacts after
    // the custom format dialog deletes a format.
    window.w.manageBankList();
    window.w.bankList_Change();
    EXPECT_TRUE(window.w.accountID->isHidden());
    EXPECT_EQ(window.w.editFormat->text(), "Add");
}

// Tab walks the shown per-format controls top to bottom, left to right in a
// row, for every format (PNC Pinacle's fields were made bottom to top).
TEST(PerFormatFields, TabFollowsThePlacesOfTheShownControls)
{
    ExportWindow w;
    w.manageBankList();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QList<QWidget *> perFormat
        = {w.remoteID,           w.batchID,          w.bankID, w.accountID, w.accountNumber, w.bankCode,
           w.loadCoInfoSettings, w.additionalReports};
    // The per-format control a focused widget belongs to; nullptr for others.
    auto owner = [&](QWidget *focused) -> QWidget * {
        for (QWidget *c : perFormat) {
            if (c == focused || c->isAncestorOf(focused))
                return c;
        }
        return nullptr;
    };
    for (const QString &format : w.bankList->items()) {
        SCOPED_TRACE(format.toStdString());
        w.bankList->setText(format);
        QList<QWidget *> expected;
        for (QWidget *c : perFormat) {
            if (c->isVisible())
                expected << c;
        }
        // The expected order is by row first and by column within a row. stable_sort keeps the
        // list order for controls at the same place.
        std::stable_sort(expected.begin(), expected.end(), [](const QWidget *a, const QWidget *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        // The walk starts at the format button, just before the per-format controls, and ends at
        // includeAlphaNumericChecks, the control that follows them. The cap of 12 steps keeps a
        // broken tab chain from looping forever.
        w.editFormat->setFocus(Qt::TabFocusReason);
        QList<QWidget *> walked;
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            if (focused == static_cast<QWidget *>(w.includeAlphaNumericChecks))
                break;
            if (QWidget *c = owner(focused))
                walked << c;
            else
                ADD_FAILURE() << "Tab left for " << (focused ? focused->objectName().toStdString() : "nothing");
        }
        EXPECT_EQ(walked, expected);
    }
}
