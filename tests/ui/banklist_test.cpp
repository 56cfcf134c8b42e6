// The main window's bank format list, bank code lists, output file name and
// the migration of retired format names.

#include "foundation/filepaths.h"
#include "foundation/prefs.h"
#include "platform/gui/formcombobox.h"
#include "testenv.h"
#include "ui/exportwindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// This is the default folder for the output file. setExportFileName falls back to it when the name
// is empty or its folder does not exist, as the first two cases and the last case of the table
// below expect.
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

TEST(ManageBankList, HoldsTheBuiltInFormatsWhenNoCustomFormatIsStored)
{
    savePref("myAccount", "Main");
    ExportWindow window;
    window.manageBankList();
    // With no key in the store starting with the custom prefix, the list holds exactly the 180
    // built-in formats; entries 0 and 179 fix both ends of that order.
    ASSERT_EQ(window.bankList->listCount(), 180);
    EXPECT_EQ(window.bankList->list(0), "Generic Bank - CSV");
    EXPECT_EQ(window.bankList->list(179), "Zions Bank - CSV");
}

TEST(ManageBankList, PutsCustomFormatsFirstInTheStoresOrder)
{
    savePref("Custom Format: Payroll", "Payroll");
    savePref("Custom Format: Vendors", "Vendors");
    savePref("custom format: Lower", "Lower"); // prefix in other case: no entry
    savePref("Custom Format:", "Short");       // shorter than the prefix: no entry
    savePref("PayrollCustomField1", "Date");   // a format's own key: no entry
    ExportWindow window;
    window.manageBankList();
    // Only the two keys starting exactly with "Custom Format: ", space included, give entries: 2 +
    // 180 = 182. Both come before every built-in entry.
    ASSERT_EQ(window.bankList->listCount(), 182);
    EXPECT_EQ(window.bankList->list(0), "Custom Format: Payroll");
    EXPECT_EQ(window.bankList->list(1), "Custom Format: Vendors");
    EXPECT_EQ(window.bankList->list(2), "Generic Bank - CSV");

    // The entry is made from the marker's value, also when it is empty.
    deletePref("Custom Format: Vendors");
    // Renaming one format and adding a blank one keeps the count at 182: "Payroll 2" and the blank
    // entry take the place of "Vendors". This shows the custom entries are rebuilt from the
    // store's current values.
    savePref("Custom Format: Payroll", "Payroll 2");
    savePref("Custom Format: Blank", "");
    window.manageBankList();
    ASSERT_EQ(window.bankList->listCount(), 182);
    EXPECT_TRUE(window.bankList->items().contains("Custom Format: Payroll 2"));
    EXPECT_TRUE(window.bankList->items().contains("Custom Format: "));
    EXPECT_FALSE(window.bankList->items().contains("Custom Format: Vendors"));
}

TEST(ManageBankList, KeepsTheTextAndRaisesNothing)
{
    savePref("Custom Format: Payroll", "Payroll");
    ExportWindow window;
    int raised = 0;
    // A firing of either signal counts as raised. manageBankList refills the list, but the text
    // must come through unchanged, even when it is empty or no entry, and neither signal may fire.
    QObject::connect(window.bankList, &FormComboBox::changed, [&raised] { ++raised; });
    QObject::connect(window.bankList, &FormComboBox::clicked, [&raised] { ++raised; });
    for (const QString &text : {QString("typed by the user"), QString(), QString("Chase - CSV")}) {
        window.bankList->setText(text);
        raised = 0;
        window.manageBankList();
        window.manageBankList(); // a second call duplicates nothing
        EXPECT_EQ(window.bankList->text(), text);
        EXPECT_EQ(window.bankList->listCount(), 181);
        EXPECT_EQ(raised, 0);
    }
}

TEST(FillBankCodeList, FillsTheListOfTheCurrentFormat)
{
    ExportWindow window;
    const struct {
        QString format, text;
        int count;
    } cases[] = {
        {"Wachovia", "<pick a bank code>", 12},
        {"Wachovia", "<pick a bank code>", 12}, // again: one copy
        {"Royal Bank of Canada - Payee Match 2.0", "<pick currency>", 3},
        {"Royal Bank of Canada - Disbursement Auditor", "<pick a centre>", 7},
        {"Citibank - Standard Positive Pay", "<pick a bank code>", 14},
    };
    // Each format with a list puts its placeholder first and selects it, overwriting the text set
    // just before. The repeated Wachovia case expects 12 again, not 24, so the old entries are
    // dropped before each fill.
    for (const auto &c : cases) {
        window.bankList->setText(c.format);
        window.bankCode->setText("something else");
        window.fillBankCodeList();
        EXPECT_EQ(window.bankCode->text(), c.text) << c.format.toStdString();
        EXPECT_EQ(window.bankCode->listCount(), c.count) << c.format.toStdString();
        EXPECT_EQ(window.bankCode->listIndex(), 0) << c.format.toStdString();
    }
    // A format without a list empties the list and keeps the text.
    window.bankList->setText("Royal Bank of Canada");
    window.bankCode->setText("Toronto");
    window.fillBankCodeList();
    EXPECT_EQ(window.bankCode->listCount(), 0);
    EXPECT_EQ(window.bankCode->text(), "Toronto");
    EXPECT_EQ(window.bankCode->listIndex(), -1);
}

TEST(SetExportFileName, CompletesTrimsResolvesAndSwitchesTheEnding)
{
    const QString here = testScratchDir();
    const QString docs = documentsFolder() + "/";
    // With alter true, a name ending in .txt or .csv, in any letter case, gets the format's
    // ending; with alter false, an ending stays as it is. An empty name becomes "PositivePay
    // Export" in the documents folder, ending in .csv, or .txt when alter is false. Other endings,
    // no ending and an empty format keep the name, and a custom format's name is only trimmed. For
    // a folder that does not exist, only the file name is kept and moved to the documents folder:
    // checks.txt becomes docs + checks.csv.
    const struct {
        QString format, before;
        bool alter;
        QString after;
    } cases[] = {
        {"Chase - CSV", "", true, docs + "PositivePay Export.csv"},
        {"Chase - CSV", "", false, docs + "PositivePay Export.txt"},
        {"Chase - CSV", here + "/out.TXT", true, here + "/out.csv"},
        {"Chase - CSV", here + "/out.tXt", true, here + "/out.csv"},
        {"Chase - CSV", here + "/out.txt", false, here + "/out.txt"},
        {"Chase - ARP Standard", here + "/out.CSV", true, here + "/out.txt"},
        {"Chase - ARP Standard", here + "/out.txt", true, here + "/out.txt"},
        {"Chase - CSV", here + "/out.dat", true, here + "/out.dat"},
        {"Chase - CSV", here + "/out", true, here + "/out"},
        {"Custom Format: Payroll", "  " + here + "/out.csv  ", true, here + "/out.csv"},
        {"", here + "/out.TXT", true, here + "/out.TXT"},
        {"Chase - CSV", here + "/no such folder/checks.txt", true, docs + "checks.csv"},
    };
    // Each case gets a fresh window, so no case sees the format or file name left by the one
    // before.
    for (const auto &c : cases) {
        ExportWindow window;
        window.bankList->setText(c.format);
        window.fileName->setText(c.before);
        window.setExportFileName(c.alter);
        EXPECT_EQ(window.fileName->text(), c.after) << c.format.toStdString() << " / " << c.before.toStdString();
    }
}

TEST(SetExportFileName, PointsTheOutputDialogAtAnExistingFile)
{
    const QString existing = testScratchDir() + "/existing.csv";
    ASSERT_TRUE(writeFileBytes(existing, "x"));
    ExportWindow window;
    window.bankList->setText("Chase - CSV");
    window.fileName->setText(testScratchDir() + "/missing.csv");
    window.setExportFileName(true);
    // The output dialog gets the file name only once it names a file that exists; for a missing
    // file, its name stays empty.
    EXPECT_EQ(window.dlgOpenFile.fileName, "");
    window.fileName->setText(existing);
    window.setExportFileName(true);
    EXPECT_EQ(window.dlgOpenFile.fileName, existing);
}

TEST(SetExportFileName, RunsWhenABuiltInFormatIsChosen)
{
    ExportWindow window;
    window.manageBankList();
    window.fileName->setText(testScratchDir() + "/out.txt");
    // Only the text is set here, with no call to setExportFileName, yet the ending and the edit
    // button change. So choosing a format in the list runs both.
    window.bankList->setText("Venture Bank");
    EXPECT_EQ(window.fileName->text(), testScratchDir() + "/out.csv");
    EXPECT_EQ(window.editFormat->text(), "Add");
    // A custom format leaves the ending to its own layout.
    window.bankList->setText("Custom Format: Payroll");
    EXPECT_EQ(window.fileName->text(), testScratchDir() + "/out.csv");
    EXPECT_EQ(window.editFormat->text(), "Edit");
}

TEST(MigrateBankName, ReplacesRetiredNamesInTheListAndTheAccount)
{
    const QString truist = "Truist Bank - Direct Transmission Standard - Fixed Width";
    const struct {
        QString stored, shown;
        bool rewritten;
    } cases[] = {
        {"Compass Bank - CSV", "BBVA Bank - CSV", true},
        {"Truist Bank", truist, true},
        {"Truist Bank - Direct Transmission Standard Fixed Width", truist, true},
        {"Branch Banking & Trust Company - Fixed Format", truist, true},
        {"CNLBank", "CNL Bank", true},
        {"CNL Bank", "CNL Bank", false},
        {"cnlbank", "cnlbank", false},
        {"<choose a bank>", "<choose a bank>", false},
        {"Custom Format: Truist Bank", "Custom Format: Truist Bank", false},
    };
    for (const auto &c : cases) {
        // The key is deleted before each case, so a name that is not rewritten reads as "(absent)"
        // and not as a value from the case before.
        deletePref("MainbankList");
        ExportWindow window;
        window.manageBankList();
        window.myAccount->setText("Main");
        window.bankList->setText(c.stored);
        window.migrateBankName("Main", window.bankList->text());
        EXPECT_EQ(window.bankList->text(), c.shown) << c.stored.toStdString();
        // A rewritten name is stored under the account name followed by "bankList". Matching is
        // exact in letter case, so "cnlbank" stays as it was typed, and a custom format holding a
        // retired name is not touched.
        EXPECT_EQ(getPref("MainbankList", "(absent)").toText(), c.rewritten ? c.shown : "(absent)")
            << c.stored.toStdString();
        if (c.rewritten) { // the current name is the selected entry
            EXPECT_EQ(window.bankList->listIndex(), window.bankList->findExact(c.shown));
        }
    }
}

TEST(MigrateBankName, KeepsTheAccountsBankCode)
{
    const struct {
        QString storedCode, text;
        int index;
    } cases[] = {
        {"Toronto", "Toronto", 3}, {"Ottawa", "Ottawa", -1}, // not on the list: kept, not chosen
    };
    for (const auto &c : cases) {
        ExportWindow window;
        window.manageBankList();
        window.bankList->setText("Wachovia"); // the box holds another format's list
        window.bankList->setText("Royal Bank of Canada");
        window.bankCode->setText(c.storedCode);
        // Migrating "Royal Bank of Canada" must swap the 12 Wachovia codes for the 7 Disbursement
        // Auditor codes. It must also keep the account's stored code as the text, selecting it
        // only when it is one of those entries, as Toronto is at index 3.
        window.migrateBankName("Main", window.bankList->text());
        EXPECT_EQ(window.bankList->text(), "Royal Bank of Canada - Disbursement Auditor");
        EXPECT_EQ(window.bankCode->list(0), "<pick a centre>");
        EXPECT_EQ(window.bankCode->listCount(), 7);
        EXPECT_EQ(window.bankCode->text(), c.text);
        EXPECT_EQ(window.bankCode->listIndex(), c.index);
    }
}
