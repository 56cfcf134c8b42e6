// The export run from the click to the writer: account resolution, the input
// checks in their order, the report imports and their verdict, the output
// name, the values handed to the writer, the dispatch and the File Control #.

#include "foundation/outputfile.h"
#include "foundation/productinfo.h"
#include "run/formatdispatch.h"
#include "runtestkit.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

const QString kCheckPrint = QStringLiteral("Truist Bank - Integrated Payables Streamlined - Check Print");
const QString kPayeeMatch = QStringLiteral("Royal Bank of Canada - Payee Match 2.0");
const QString kBlankFields = QStringLiteral("One or more fields are blank. Please complete all fields and try again.");

// Account options are stored under the account name followed by the key, so "batchNum" of account
// Main is "MainbatchNum".
void setAccountPref(const QString &key, const QString &value)
{
    savePref(QStringLiteral("Main") + key, value);
}

} // namespace

// Every check fails at first; each step expects the message of the first
// failing check, then mends that check alone, so every message shows up in
// its place of the order.
TEST_F(RunTest, InputChecksGiveTheirMessagesInOrder)
{
    const QString missing = scratchPath(QStringLiteral("reports/missing.xlsx"));
    const QString vendors = scratchPath(QStringLiteral("reports/Vendors.xlsx"));
    ASSERT_TRUE(writeVendorContactListWorkbook(vendors));

    // The account's values, under the empty name of the first steps and under "Main".
    auto account = [](const char *key, const QString &value) {
        return [=] {
            savePref(QLatin1String(key), value);
            savePref(QStringLiteral("Main") + QLatin1String(key), value);
        };
    };
    // Same closure pattern for a window text box, used as a mend by the steps below.
    auto text = [this](RunField field, const QString &value) { return [=, this] { window.texts[field] = value; }; };

    window.bankFormat = kCheckPrint;
    // Both optional contact lists point at a file that does not exist, so their checks fail until
    // their steps clear them.
    account("customerContactReportFileName", missing)();
    account("employeeContactReportFileName", missing)();
    window.texts.clear();
    window.shown = {RunField::RemoteID,  RunField::BatchID,  RunField::BankID,
                    RunField::AccountID, RunField::BankCode, RunField::AccountNumber};
    // While the box holds this placeholder, the run is expected to ask for a bank code. The step
    // that empties it moves the failure on to the blank-fields check, and a later step refills it.
    window.texts[RunField::BankCode] = QStringLiteral("<pick a centre>");
    window.captions[RunField::BankCode] = QStringLiteral("Currency");
    // An account entry with an empty name is the only way to an empty account box.
    window.entries = {QStringLiteral("<Add New>"), QString(), QStringLiteral("Main")};
    window.account = QString();
    window.selected = 1;

    // Each step pairs the message expected now with the change that makes that one check pass. The
    // order of the array is the order of the checks; swapping two rows would make the expected
    // message wrong.
    const struct {
        QString message;
        std::function<void()> mend;
    } steps[] = {
        {QStringLiteral("The Vendor Contact List report is required but not specified. Click the Select Reports button "
                        "to specify the report."),
         account("vendorContactReportFileName", missing)},
        {QStringLiteral("The Vendor Contact List report is required. The file specified does not exist. Click the "
                        "Select Reports button to select the correct report."),
         account("vendorContactReportFileName", vendors)},
        {QStringLiteral("The Customer Contact List report specified does not exist. Click the Select Reports button "
                        "to select the correct report or to clear the filename field."),
         account("customerContactReportFileName", QString())},
        {QStringLiteral("The Employee Contact List report specified does not exist. Click the Select Reports button "
                        "to select the correct report or to clear the filename field."),
         // The later checks do not depend on the format but the last one,
         // which belongs to this format.
         [=, this] {
             account("employeeContactReportFileName", QString())();
             window.bankFormat = kPayeeMatch;
         }},
        {QStringLiteral("The QuickBooks Transaction Report file is required. Click the Browse button to select the "
                        "report."),
         text(RunField::ReportFileName, missing)},
        {QStringLiteral("The QuickBooks Transaction Report file specified does not exist. Click the Browse button to "
                        "select the correct report."),
         text(RunField::ReportFileName, reportPath)},
        {QStringLiteral("Please enter a valid output file name. Then try again."),
         text(RunField::FileName, scratchPath(QStringLiteral("out/bank.txt")))},
        {QStringLiteral("Please enter a bank code/service center. Then try again."),
         text(RunField::BankCode, QString())},
        {kBlankFields, text(RunField::RemoteID, QStringLiteral("R1"))},
        {kBlankFields, text(RunField::BatchID, QStringLiteral("12345"))},
        {kBlankFields, text(RunField::BankID, QStringLiteral("B1"))},
        {kBlankFields, text(RunField::AccountID, QStringLiteral("A1"))},
        {kBlankFields, text(RunField::BankCode, QStringLiteral("<pick currency>"))},
        {kBlankFields, text(RunField::AccountNumber, QStringLiteral("N1"))},
        {QStringLiteral("Account field is blank. Pick or Enter an Account name to match your QuickBooks Online Report "
                        "data."),
         [this] { window.selectAccount(2); }},
        {QStringLiteral("The Currency field value isn't valid. Pick a value from the list and try again."),
         text(RunField::BankCode, QStringLiteral("CAD"))},
        // The text alone is not enough: an entry of the list must be chosen.
        {QStringLiteral("The Currency field value isn't valid. Pick a value from the list and try again."),
         [this] { window.bankCodeSelected = true; }},
        {QStringLiteral("The File Control# must be a number and must not be longer than 4 digits! Modify it and try "
                        "again."),
         text(RunField::BatchID, QStringLiteral("0041"))},
    };
    // Every run must fail with exactly one message until the last mend. A mend that fixed more
    // than its own check would make the next expected message appear out of place.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.message.toStdString());
        messages.clear();
        window.calls.clear();
        EXPECT_FALSE(run());
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, step.message);
        EXPECT_EQ(messages.last().title, currentProduct.productTitle);
        EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
        EXPECT_EQ(messages.last().buttons, MessageButtons::OK);
        // Nothing is saved before the checks pass; button and pointer come back.
        EXPECT_FALSE(window.calls.contains(QStringLiteral("saveUserSettings")));
        // writer.calls is never reset in this test, so it must stay 0 through every failing step
        // and become exactly 1 at the end.
        EXPECT_EQ(writer.calls, 0);
        expectRestored();
        step.mend();
    }
    messages.clear();
    // After all mends, including the four-digit "0041" that replaces the five-digit "12345", the
    // run passes and calls the writer once.
    EXPECT_TRUE(run());
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(writer.calls, 1);
}

// File Control # values are tested only for the Payee Match format and only when the box is shown.
TEST_F(RunTest, HiddenFieldsAreNeverTestedAndFileControlNumbersOnlyForTheirFormat)
{
    const struct {
        QString format;
        QString batchID;
        bool batchShown;
        bool passes;
    } cases[] = {
        {kPayeeMatch, QStringLiteral("0041"), true, true},
        {kPayeeMatch, QStringLiteral("7"), true, true},
        {kPayeeMatch, QStringLiteral("12345"), true, false},
        {kPayeeMatch, QStringLiteral("12a"), true, false},
        {kPayeeMatch, QStringLiteral("-1"), true, false},
        {kPayeeMatch, QStringLiteral("1.5"), true, false},
        {kPayeeMatch, QStringLiteral("12345"), false, true},
        {QStringLiteral("Test Bank"), QStringLiteral("12345"), true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.format + QLatin1Char(' ') + c.batchID).toStdString());
        messages.clear();
        // Reset each case, so a count of 1 means this case alone reached the writer.
        writer.calls = 0;
        window.bankFormat = c.format;
        window.shown = c.batchShown ? QSet<RunField>{RunField::BatchID} : QSet<RunField>{};
        // Every other field is hidden and blank.
        window.texts[RunField::BatchID] = c.batchID;
        // The return value is not checked; the verdict is read from the writer count and the
        // message count.
        run();
        EXPECT_EQ(writer.calls, c.passes ? 1 : 0);
        EXPECT_EQ(messages.count(), c.passes ? 0 : 1);
    }
}

TEST_F(RunTest, AccountIsResolvedBeforeTheChecks)
{
    // A name typed in other letter case and with blanks selects the entry,
    // shows it exactly, stores it and loads its values.
    window.entries = {QStringLiteral("<Add New>"), QStringLiteral("Acme"), QStringLiteral("Main")};
    // Blanks and letter case differ from the entry "Main", which sits at index 2. The run is
    // expected to select it, show it as "Main" and replace the stored "Acme".
    window.account = QStringLiteral("  mAIN ");
    window.selected = -1;
    savePref(QStringLiteral("myAccount"), QStringLiteral("Acme"));
    setAccountPref(QStringLiteral("appendTimeStampPositivePayFile"), QStringLiteral("True"));
    EXPECT_TRUE(run());
    EXPECT_EQ(window.account, "Main");
    EXPECT_EQ(window.selected, 2);
    EXPECT_EQ(getPref(QStringLiteral("myAccount"), "").toText(), "Main");
    EXPECT_TRUE(window.calls.contains(QStringLiteral("getUserSettings Main")));
    // The account's settings must load before the button is disabled.
    EXPECT_LT(window.calls.indexOf(QStringLiteral("getUserSettings Main")),
              window.calls.indexOf(QStringLiteral("disable")));
    EXPECT_EQ(messages.count(), 0);
    // The account's options and name are those of the entry.
    EXPECT_EQ(writer.seen.accountName, "Main");
    EXPECT_EQ(writer.seen.outputFileName, scratchPath(QStringLiteral("out/bank 2024-Mar-05 01.07.09 PM.txt")));
}

TEST_F(RunTest, AnAccountNotOnTheListIsAddedOnlyWhenTheUserSaysYes)
{
    const QString question
        = QStringLiteral("The Account specified is not on the list of accounts. Add it in order to continue?");
    window.account = QStringLiteral("New Books");
    window.selected = -1;

    // No: nothing changes and the run ends before it touched the button.
    messages.queueAnswer(MessageAnswer::No);
    // On No, no window method is called at all and the entry list keeps its two entries.
    EXPECT_FALSE(run());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, question);
    EXPECT_EQ(messages.last().title, "Calderin");
    EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
    EXPECT_EQ(messages.last().buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.last().defaultButton, MessageAnswer::Yes);
    EXPECT_EQ(window.calls, QStringList());
    EXPECT_EQ(window.entries.size(), 2);

    // Yes: the name is added (the bank list goes back to "<choose a bank>",
    // which has no writer) and the run goes on with the fields as they are.
    messages.clear();
    EXPECT_FALSE(run());
    EXPECT_EQ(messages.texts(),
              QStringList({question, QStringLiteral("Export function for selected bank was not found!")}));
    EXPECT_EQ(window.calls.first(), "addAccountIfNew New Books");
    EXPECT_TRUE(window.calls.contains(QStringLiteral("saveUserSettings")));
    EXPECT_EQ(window.selected, -1);
    expectRestored();

    // A name the account list refuses ends the run after the window's message.
    messages.clear();
    window.calls.clear();
    window.account = QStringLiteral("Bad|Name");
    // The window refuses this name, so the run ends after addAccountIfNew with no other window
    // call.
    window.refusedNames = {window.account};
    EXPECT_FALSE(run());
    EXPECT_EQ(window.calls, QStringList({QStringLiteral("addAccountIfNew Bad|Name")}));
}

TEST_F(RunTest, AnEmptyAccountEndsTheRunAtOnce)
{
    // A name of blanks only counts as empty. The run stops before any window call, and the box is
    // left holding "".
    window.account = QStringLiteral("   ");
    window.selected = -1;
    EXPECT_FALSE(run());
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              "An Account is required. Select an account and try again!\r\n\r\nIf you need to add "
              "an account, pick <Add New> from the Account list.");
    EXPECT_EQ(messages.last().title, "Calderin");
    EXPECT_EQ(window.calls, QStringList());
    EXPECT_EQ(window.account, "");
}

TEST_F(RunTest, ContactListVerdictComesBeforeTheReportVerdict)
{
    const QString broken = scratchPath(QStringLiteral("reports/broken.xlsx"));
    ASSERT_TRUE(writeFileBytes(broken, "not a workbook"));
    const QString vendors = scratchPath(QStringLiteral("reports/Vendors.xlsx"));
    ASSERT_TRUE(writeVendorContactListWorkbook(vendors));
    const QString contacts = QStringLiteral("There was an issue with one (or more) of the QuickBooks Name Contact "
                                            "reports! The PositivePay or Check Print file will not be created.");
    const QString report = QStringLiteral("There was an issue with the QuickBooks Transaction report! The "
                                          "PositivePay or Check Print file will not be created.");
    const struct {
        const char *name;
        bool shown;
        QString transactions, vendor, customer, employee;
        QString verdict; // "" when the writer runs
    } cases[] = {
        {"both broken", true, broken, broken, QString(), QString(), contacts},
        {"one list broken, a later one fine", true, reportPath, broken, vendors, QString(), contacts},
        {"a later list broken", true, reportPath, vendors, QString(), broken, contacts},
        {"report broken", true, broken, vendors, QString(), QString(), report},
        {"lists not asked for", false, reportPath, broken, broken, broken, QString()},
        {"missing paths skipped", true, reportPath, vendors, QStringLiteral("/nowhere/c.xlsx"), QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        window.calls.clear();
        writer.calls = 0;
        window.contactsShown = c.shown;
        window.texts[RunField::ReportFileName] = c.transactions;
        setAccountPref(QStringLiteral("vendorContactReportFileName"), c.vendor);
        setAccountPref(QStringLiteral("customerContactReportFileName"), c.customer);
        setAccountPref(QStringLiteral("employeeContactReportFileName"), c.employee);
        EXPECT_EQ(run(), c.verdict.isEmpty());
        if (c.verdict.isEmpty()) {
            EXPECT_EQ(writer.calls, 1);
        } else {
            // The import told its own story first; the verdict is the last word.
            ASSERT_GE(messages.count(), 2);
            EXPECT_EQ(messages.last().text, c.verdict);
            EXPECT_EQ(writer.calls, 0);
        }
        // The window was saved before the imports, and the button came back.
        EXPECT_TRUE(window.calls.contains(QStringLiteral("saveUserSettings")));
        expectRestored();
    }
}

TEST_F(RunTest, TheWriterGetsTheImportedReportsAndTheWindowsValues)
{
    const QString vendors = scratchPath(QStringLiteral("reports/Vendors.xlsx"));
    ASSERT_TRUE(writeVendorContactListWorkbook(vendors));
    setAccountPref(QStringLiteral("vendorContactReportFileName"), vendors);
    setAccountPref(QStringLiteral("exportedTransactions"), QStringLiteral("900|003|01/02/2024|Old Payee,"));
    setAccountPref(QStringLiteral("batchNum"), QStringLiteral("7"));
    window.contactsShown = true;
    // Every text has leading or trailing blanks. All are trimmed except the bank code, which
    // reaches the writer as typed.
    window.texts[RunField::BankID] = QStringLiteral("  071000013 ");
    window.texts[RunField::AccountID] = QStringLiteral(" 12-345678");
    window.texts[RunField::RemoteID] = QStringLiteral("R7 ");
    window.texts[RunField::BatchID] = QStringLiteral(" 55");
    window.texts[RunField::AccountNumber] = QStringLiteral(" 998877 ");
    window.texts[RunField::BankCode] = QStringLiteral(" 0042 ");
    window.texts[RunField::FileName] = QStringLiteral("  ") + scratchPath(QStringLiteral("out/bank.txt"));
    window.skipPrior = false;

    EXPECT_TRUE(run());
    const WriterContext &seen = writer.seen;
    // Hidden fields pass their trimmed texts; the bank code is not trimmed.
    EXPECT_EQ(seen.bankID, "071000013");
    EXPECT_EQ(seen.accountID, "12-345678");
    EXPECT_EQ(seen.remoteID, "R7");
    EXPECT_EQ(seen.batchID, "55");
    EXPECT_EQ(seen.accountNumber, "998877");
    EXPECT_EQ(seen.bankCode, " 0042 ");
    // The window's BankID box itself is rewritten with the trimmed text.
    EXPECT_EQ(window.texts[RunField::BankID], "071000013");
    EXPECT_EQ(seen.outputFileName, scratchPath(QStringLiteral("out/bank.txt")));
    EXPECT_FALSE(seen.skipPriorChecks);
    // The stored "7" reaches the writer as 7, and the new history entries carry it as "007".
    EXPECT_EQ(seen.batchNum, 7);
    EXPECT_EQ(seen.bankFormatName, "Test Bank");
    EXPECT_EQ(seen.accountName, "Main");
    EXPECT_EQ(seen.reviewRows.size(), 1);
    EXPECT_EQ(seen.productInfo.productTitle, currentProduct.productTitle);
    // The report as imported: titles, then the four lines of the account.
    EXPECT_EQ(seen.reportTable.rowCount(), 5);
    EXPECT_EQ(seen.reportTable.cell(2, getColumnIndex(QStringLiteral("Document Number"), seen.reportTable)), "1001");
    // The vendor list was read; the others keep their empty 2 by 2 shape.
    EXPECT_EQ(seen.vendorContacts.cell(2, 1), "Acme Paper Co.");
    EXPECT_EQ(seen.customerContacts.rowCount(), 2);
    EXPECT_EQ(seen.customerContacts.columnCount(), 2);
    EXPECT_EQ(seen.employeeContacts.rowCount(), 2);
    // The writer extended the stored history; 1002 is cleared.
    EXPECT_EQ(seen.exportedTransactions.text(),
              "1003|007|01/20/2024|Jane Roe,1001|007|01/05/2024|Acme Paper Co.,900|003|01/02/2024|Old Payee,");
    // The run's check list starts with a comma and names the two exported checks in report order.
    EXPECT_EQ(seen.runCheckList.text(), ",1001,1003");
    EXPECT_EQ(readFileBytes(seen.outputFileName), "1001\r\n1003\r\n");
}

// The check-print format's own writer: the run gives it the contact lists it
// imported and the account whose company address it prints.
TEST_F(RunTest, TheCheckPrintWriterGetsTheContactListsAndTheAccount)
{
    const QString vendors = scratchPath(QStringLiteral("reports/Vendors.xlsx"));
    ASSERT_TRUE(writeVendorContactListWorkbook(vendors));
    setAccountPref(QStringLiteral("vendorContactReportFileName"), vendors);
    const struct {
        const char *key;
        const char *value;
    } payer[] = {{"payer1", "Main Street Co"}, {"payerStreet1", "1 Main St"}, {"payerCity", "Dayton"},
                 {"payerState", "OH"},         {"payerZIP", "45402"},         {"payerCountry", "United States"}};
    for (const auto &p : payer)
        setAccountPref(QLatin1String(p.key), QLatin1String(p.value));
    window.bankFormat = kCheckPrint;
    window.contactsShown = true;
    window.texts[RunField::BankID] = QStringLiteral("071000013");
    window.texts[RunField::AccountID] = QStringLiteral("12-345678");

    EXPECT_TRUE(createPositivePayFile(window, programBankWriters()));

    // Only the vendor's check goes out; the other payees have no address.
    EXPECT_EQ(readFileBytes(scratchPath(QStringLiteral("out/bank.txt"))),
              "1,Main Street Co,,1 Main St,,Dayton,OH,45402,US,071000013,12-345678\r\n"
              "2,1001,05/01/2024,125.50,Office supplies\r\n"
              "3,Acme Paper Co.,,12 Mill Road,,Dayton,OH,45402,US\r\n");
    // Only check 1001 enters the history, with batch 001.
    EXPECT_EQ(getPref(QStringLiteral("MainexportedTransactions"), "").toText(), "1001|001|01/05/2024|Acme Paper Co.,");
}

TEST_F(RunTest, StoredBatchNumberDefaultsToOneAndCountsZeroWhenUnreadable)
{
    const struct {
        const char *stored; // nullptr: never stored
        int batchNum;
    } cases[] = {{nullptr, 1}, {"12", 12}, {"abc", 0}, {"99999999999", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        if (c.stored)
            setAccountPref(QStringLiteral("batchNum"), QLatin1String(c.stored));
        EXPECT_TRUE(run());
        EXPECT_EQ(writer.seen.batchNum, c.batchNum);
    }
}

TEST_F(RunTest, OneTimeStampPerRunInTheBankFileName)
{
    const QString plain = scratchPath(QStringLiteral("out/bank.txt"));
    EXPECT_TRUE(run());
    EXPECT_EQ(writer.seen.outputFileName, plain);

    setAccountPref(QStringLiteral("appendTimeStampPositivePayFile"), QStringLiteral("True"));
    EXPECT_TRUE(run());
    // The stamp comes from the fixture's clock and sits before the extension.
    const QString stamped = scratchPath(QStringLiteral("out/bank 2024-Mar-05 01.07.09 PM.txt"));
    EXPECT_EQ(writer.seen.outputFileName, stamped);
    EXPECT_TRUE(QFile::exists(stamped));

    // An option that is no truth value and no number counts as False.
    setAccountPref(QStringLiteral("appendTimeStampPositivePayFile"), QStringLiteral("yes"));
    EXPECT_TRUE(run());
    EXPECT_EQ(writer.seen.outputFileName, plain);
}

// A bank file or review file named like a report of the run (or the same
// file by another path) would overwrite the user's report, one named like a
// settings file every account and its history, one among the settings'
// files their lock or a temporary file (the next settings write deletes it
// while its checks stay recorded): the run stops before anything is read or
// written.
TEST_F(RunTest, AnOutputFileThatIsAReportOrASettingsFileEndsTheRun)
{
    const QString report = window.texts[RunField::ReportFileName];
    const QString settings = settingsFilePath(currentProduct.settingsAppName);
    const QString settingsFolder = QFileInfo(settings).absolutePath();
    // The shared settings file of another app name must be protected as well, so it is created
    // here.
    const QString shared = settingsFilePath(kSharedSettingsAppName);
    ASSERT_TRUE(writeFileBytes(shared, "[Prefs]\nlastCheck=1\n"));
    const QString link = scratchPath(QStringLiteral("out/link to settings.ini"));
    QFile::remove(link);
    // A symbolic link to the settings file, to show that the same file reached by another path is
    // still refused.
    ASSERT_TRUE(QFile::link(settings, link));
    const QString folderLink = scratchPath(QStringLiteral("out/settings folder"));
    QFile::remove(folderLink);
    // A link to the settings folder, so a path through it lands in that folder.
    ASSERT_TRUE(QFile::link(settingsFolder, folderLink));
    const QString danglingLink = scratchPath(QStringLiteral("out/dangling.txt"));
    QFile::remove(danglingLink);
    // A link to a lock file that does not exist yet; it is still refused as being in the settings
    // folder.
    ASSERT_TRUE(QFile::link(settings + QStringLiteral(".lock"), danglingLink));
    // Reports whose name a review file takes: the transaction report and a
    // contact list, each in the output file's folder.
    const QString reportAsReview = scratchPath(QStringLiteral("review is report/PositivePay Summary Review.csv"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(reportAsReview).absolutePath()));
    ASSERT_TRUE(QFile::copy(report, reportAsReview));
    // The vendor contact list placed under the review file's name in another folder.
    const QString contactsAsReview = scratchPath(QStringLiteral("review is contacts/PositivePay Summary Review.csv"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(contactsAsReview).absolutePath()));
    ASSERT_TRUE(writeFileBytes(contactsAsReview, "vendors"));
    setAccountPref(QStringLiteral("vendorContactReportFileName"), contactsAsReview);
    const QByteArray reportBefore = readFileBytes(report);
    const QByteArray settingsBefore = readFileBytes(settings);
    const QString tail = QStringLiteral(" Please enter a different output file name. Then try again.");
    const QString isReport
        = QStringLiteral("The output file is one of the QuickBooks reports this export reads.") + tail;
    const QString isSettings = QStringLiteral("The output file is a settings file of this program.") + tail;
    const QString inSettingsFolder
        = QStringLiteral("The output file is in the folder of this program's settings.") + tail;
    const QString reviewIs
        = QStringLiteral("The review file %1 would replace one of the QuickBooks reports this export "
                         "reads.")
        + tail;
    // By default a case has no review file and keeps the original report.
    const struct {
        QString output;
        QString message;
        bool review = false;
        QString report = QString();
    } cases[] = {
        {report, isReport},
        {QFileInfo(report).absolutePath() + QStringLiteral("/./") + QFileInfo(report).fileName(), isReport},
        {settings, isSettings},
        {link, isSettings},
        {shared, isSettings},
        {settings + QStringLiteral(".lock"), inSettingsFolder},
        {settingsFolder + QStringLiteral("/QVN Vorlith - QB Online.ini.Xa1b2c"), inSettingsFolder},
        {settingsFolder + QStringLiteral("/history/Main.txt"), inSettingsFolder},
        {folderLink + QStringLiteral("/bank.txt"), inSettingsFolder},
        {danglingLink, inSettingsFolder},
        {scratchPath(QStringLiteral("review is report/bank.txt")), reviewIs.arg(reportAsReview), true, reportAsReview},
        {scratchPath(QStringLiteral("review is contacts/bank.txt")), reviewIs.arg(contactsAsReview), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.output.toStdString());
        messages.clear();
        window.texts[RunField::FileName] = c.output;
        window.texts[RunField::ReportFileName] = c.report.isEmpty() ? report : c.report;
        window.reviewFile = c.review;
        EXPECT_FALSE(run());
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.message);
        expectRestored();
    }
    // After all cases nothing was written: no writer call, reports and settings unchanged, no lock
    // file left and no export count stored.
    EXPECT_EQ(writer.calls, 0);
    EXPECT_EQ(readFileBytes(report), reportBefore);
    EXPECT_EQ(readFileBytes(reportAsReview), reportBefore);
    EXPECT_EQ(readFileBytes(contactsAsReview), "vendors");
    EXPECT_EQ(readFileBytes(settings), settingsBefore);
    EXPECT_EQ(readFileBytes(shared), "[Prefs]\nlastCheck=1\n");
    EXPECT_FALSE(QFile::exists(settings + QStringLiteral(".lock")));
    EXPECT_EQ(getPref(QStringLiteral("exportCount"), "none").toText(), "none");

    // Without a review file, a report of that name beside the bank file is
    // no concern.
    window.texts[RunField::FileName] = scratchPath(QStringLiteral("review is contacts/bank.txt"));
    window.reviewFile = false;
    // The same folder passes once no review file is asked for, and the contact list stays
    // untouched.
    EXPECT_TRUE(run());
    EXPECT_EQ(readFileBytes(contactsAsReview), "vendors");
}

TEST_F(RunTest, ANameWithoutAWriterIsNotFoundAndStoresNothing)
{
    setAccountPref(QStringLiteral("batchNum"), QStringLiteral("4"));
    // Only an exact name finds a writer. Other letter case, a leading or trailing blank, or
    // "custom format:" in lower case is not found.
    for (const char *name : {"Unknown Bank", "test bank", "Test Bank ", " Test Bank", "custom format: Mine"}) {
        SCOPED_TRACE(name);
        messages.clear();
        window.bankFormat = QLatin1String(name);
        EXPECT_FALSE(run());
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, "Export function for selected bank was not found!");
        EXPECT_EQ(messages.last().title, "Calderin");
        EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
        expectRestored();
    }
    EXPECT_EQ(writer.calls, 0);
    EXPECT_TRUE(writer.customCalls.isEmpty());
    // The stored batch number stays 4 and no history or export count appears.
    EXPECT_EQ(getPref(QStringLiteral("MainbatchNum"), "").toText(), "4");
    EXPECT_EQ(getPref(QStringLiteral("MainexportedTransactions"), "none").toText(), "none");
    EXPECT_EQ(getPref(QStringLiteral("exportCount"), "none").toText(), "none");
}

TEST_F(RunTest, CustomFormatsGoToTheirWriterByTheirSetting)
{
    const struct {
        const char *entry;
        const char *stored; // "OptionCSV" of "My Layout"; nullptr: never stored
        bool commaSeparated;
    } cases[] = {
        {"Custom Format: My Layout", nullptr, true},  {"Custom Format:   My Layout  ", "True", true},
        {"Custom Format: My Layout", "False", false}, {"Custom Format: My Layout", "1", true},
        {"Custom Format: My Layout", "0", false},     {"Custom Format: My Layout", "fixed", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry + std::string(" ") + (c.stored ? c.stored : "(none)"));
        // The stored value persists into later cases, so the "never stored" case must come first.
        if (c.stored)
            savePref(QStringLiteral("My LayoutOptionCSV"), QString::fromLatin1(c.stored));
        window.bankFormat = QLatin1String(c.entry);
        writer.customCalls.clear();
        EXPECT_TRUE(run());
        EXPECT_EQ(writer.customCalls, QList<bool>({c.commaSeparated}));
        // Blanks around the name in the entry are dropped for the format name, while
        // bankFormatName keeps the entry as given.
        EXPECT_EQ(writer.seen.customFormatName, "My Layout");
        EXPECT_EQ(writer.seen.bankFormatName, QLatin1String(c.entry));
    }
}

TEST_F(RunTest, FileControlNumberMovesOnAfterItsWriter)
{
    window.bankFormat = kPayeeMatch;
    window.shown = {RunField::BatchID};
    const struct {
        const char *used;
        const char *next;
        TestWriter::Mode mode;
    } cases[] = {
        {"0041", "42", TestWriter::Mode::Write},
        {"0999", "1000", TestWriter::Mode::Write},
        {"9999", "1", TestWriter::Mode::Write},
        // Also when the file could not be made.
        {"12", "13", TestWriter::Mode::FailCreate},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.used);
        writer.mode = c.mode;
        window.texts[RunField::BatchID] = QLatin1String(c.used);
        run();
        EXPECT_EQ(writer.seen.batchID, QLatin1String(c.used));
        EXPECT_EQ(window.texts[RunField::BatchID], QLatin1String(c.next));
        EXPECT_EQ(window.lastFileControl, QLatin1String(c.used));
        EXPECT_EQ(window.nextFileControl, QLatin1String(c.next));
    }
    // A hidden box that holds no number keeps it; the next number is none.
    window.shown.clear();
    // With the box hidden, "x1" is not rejected by the input checks; it is kept and no next number
    // is offered.
    window.texts[RunField::BatchID] = QStringLiteral("x1");
    writer.mode = TestWriter::Mode::Write;
    run();
    EXPECT_EQ(window.texts[RunField::BatchID], "x1");
    EXPECT_EQ(window.lastFileControl, "x1");
    EXPECT_EQ(window.nextFileControl, "");

    // Other formats leave the box alone.
    window.bankFormat = QStringLiteral("Test Bank");
    window.texts[RunField::BatchID] = QStringLiteral("0041");
    run();
    EXPECT_EQ(window.texts[RunField::BatchID], "0041");
}

TEST_F(RunTest, OnlyACompleteBankFileCountsAsCreated)
{
    const QString target = scratchPath(QStringLiteral("out/bank.txt"));
    const struct {
        TestWriter::Mode mode;
        bool created;
        const char *message; // beginning of the one message shown, "" for none
    } cases[] = {
        {TestWriter::Mode::Write, true, ""},
        {TestWriter::Mode::FailCreate, false, "Error creating output file: "},
        {TestWriter::Mode::LeaveOpen, false, "Error creating output file: "},
        {TestWriter::Mode::OpenNothing, false, "Error creating output file: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.mode));
        // Removed first, so the existence check reflects this case only.
        QFile::remove(target);
        messages.clear();
        writer.mode = c.mode;
        EXPECT_EQ(run(), c.created);
        EXPECT_EQ(QFile::exists(target), c.created);
        if (*c.message) {
            ASSERT_EQ(messages.count(), 1);
            EXPECT_TRUE(messages.last().text.startsWith(QLatin1String(c.message)));
            EXPECT_TRUE(messages.last().text.endsWith(QLatin1String("A positive pay file will not be created.")));
        } else {
            EXPECT_EQ(messages.count(), 0);
        }
        expectRestored();
    }
}

TEST(FileControlNumber, FollowingNumber)
{
    const struct {
        const char *used;
        const char *next; // nullptr: no number
    } cases[] = {{"1", "2"},    {"0041", "42"},     {"0999", "1000"}, {"9998", "9999"}, {"9999", "1"},  {"0000", "1"},
                 {"", nullptr}, {"12345", nullptr}, {"1a", nullptr},  {"+1", nullptr},  {" 1", nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.used);
        const std::optional<QString> next = followingFileControlNumber(QLatin1String(c.used));
        EXPECT_EQ(next.has_value(), c.next != nullptr);
        // Both are tested so that neither an empty optional nor a null expectation is dereferenced
        // when the presence check above fails.
        if (next && c.next) {
            EXPECT_EQ(*next, QLatin1String(c.next));
        }
    }
}
