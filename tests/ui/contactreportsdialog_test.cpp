// The contact reports dialog: the three report paths of an account, the
// "Browse" pickers and the checks on Save.

#include "ui/contactreportsdialog.h"

#include "dialogtestsupport.h"
#include "fakefiledialogs.h"
#include "fakemessagesink.h"
#include "foundation/filepaths.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "platform/gui/formcombobox.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// Every preference key is prefixed with this account name: OpenDialog sets it as accountKey and
// storePaths writes under it, so keys read like "OperatingvendorContactReportFileName".
const QString kAccount = QStringLiteral("Operating");

// Report files that exist, in two folders.
struct Reports {
    // The folder ends with a slash so the file paths are plain concatenations; the Browse test
    // compares initialFolder with this exact string, slash included.
    QString folder = testScratchDir() + QStringLiteral("/reports/");
    QString vendor = folder + QStringLiteral("Vendors.xlsx");
    QString customer = folder + QStringLiteral("Customers.xlsx");
    // The employee report lives in another folder, so the Browse test can tell a box's own folder
    // from another one.
    QString employee = testScratchDir() + QStringLiteral("/staff/Employees.xlsx");
    // Never written, so it names a missing file inside an existing folder, used both for Save
    // refusals and for Browse falling back to the folder.
    QString missing = folder + QStringLiteral("Missing.xlsx");
    Reports()
    {
        // Only the files' existence matters; the two bytes are arbitrary. Each write is expected
        // to succeed.
        for (const QString &path : {vendor, customer, employee})
            EXPECT_TRUE(writeFileBytes(path, "PK"));
    }
};

// Members are built in declaration order, so both fakes exist before the dialog and outlive it;
// tests read them to see which messages and file dialogs the dialog showed.
struct OpenDialog {
    FakeMessageSink messages;
    FakeFileDialogs fileDialogs;
    ContactReportsDialog dialog;
    OpenDialog()
    {
        // accountKey is set before show(), since showing fills the boxes from that account's
        // preferences.
        dialog.accountKey = kAccount;
        dialog.show();
    }
    // Sets the boxes directly, without Browse.
    void enter(const QString &vendor, const QString &customer, const QString &employee)
    {
        dialog.vendorContactReportFileName->setText(vendor);
        dialog.customerContactReportFileName->setText(customer);
        dialog.employeeContactReportFileName->setText(employee);
    }
    // Returns the boxes in vendor, customer, employee order, the order every expected list uses.
    QStringList boxes() const
    {
        return {dialog.vendorContactReportFileName->text(), dialog.customerContactReportFileName->text(),
                dialog.employeeContactReportFileName->text()};
    }
};

// Each key is the account plus the box's object name, the keys the dialog reads on show.
void storePaths(const QString &vendor, const QString &customer, const QString &employee)
{
    EXPECT_TRUE(savePref(kAccount + "vendorContactReportFileName", vendor));
    EXPECT_TRUE(savePref(kAccount + "customerContactReportFileName", customer));
    EXPECT_TRUE(savePref(kAccount + "employeeContactReportFileName", employee));
}

} // namespace

TEST(ContactReportsDialog, FormControlsAndCaptions)
{
    ContactReportsDialog dialog;
    // Checks the frame against the given object name and title.
    expectDialogFrame(dialog, "additionalReportFiles", "Name Contact Reports");
    EXPECT_EQ(dialog.cancelClose->text(), "Cancel");
    EXPECT_EQ(dialog.saveSettings->text(), "Save");
    // Save is the default button, so Enter presses Save rather than Cancel.
    EXPECT_TRUE(dialog.saveSettings->isDefault());
    EXPECT_FALSE(dialog.cancelClose->isDefault());

    const struct {
        const char *name;
        const char *caption;
    } labels[] = {
        {"titleLabel", "Name Contact List Reports"},
        {"Label2", "Review the Instruction's Bank-Specific section for steps to create these reports."},
        {"vendorContactReportFileNameLabel", "Vendor Contact List *"},
        {"customerContactReportFileNameLabel", "Customer Contact List **"},
        {"employeeContactReportFileNameLabel", "Employee Contact List **"},
        {"Label1", "* Required Reports    ** Optional Reports"},
    };
    for (const auto &l : labels) {
        const QLabel *label = dialog.findChild<QLabel *>(l.name);
        // ASSERT ends the whole test when a label is missing, so a null pointer is never
        // dereferenced.
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->text(), l.caption);
    }
    // Relies on the loop above having asserted that titleLabel exists.
    EXPECT_TRUE(dialog.findChild<QLabel *>("titleLabel")->font().bold());
    for (const char *name : {"vendorContactReportSelectReport", "customerContactReportSelectReport",
                             "employeeContactReportSelectReport"}) {
        const QPushButton *button = dialog.findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), "Browse");
    }
}

TEST(ContactReportsDialog, ShowingFillsTheBoxesWithTheAccountsPathsAsStored)
{
    // Blanks and an empty value come back exactly as stored: showing does not trim. The key under
    // "Other" must not be read, so only the account's own keys fill the boxes.
    storePaths(" C:\\QBO\\Vendors.xlsx", "/data/Customers.xlsx ", "");
    ASSERT_TRUE(savePref("OthervendorContactReportFileName", "not this one"));
    OpenDialog open;
    EXPECT_EQ(open.boxes(), QStringList({" C:\\QBO\\Vendors.xlsx", "/data/Customers.xlsx ", ""}));
}

TEST(ContactReportsDialog, SaveRefusesAMissingOrAbsentReportAndStoresNothing)
{
    const Reports reports;
    const QString required = "The Vendor Contact List is required for this bank format. To continue, pick the "
                             "report using the Browse button.";
    const QString vendorMissing = "The Vendor Contact List file does not exist. To continue, pick your report "
                                  "using the Browse button.";
    const QString customerMissing = "The Customer Contact List is optional for this bank format. However, the "
                                    "file entered does not exist. To continue, either pick the report using the "
                                    "Browse button or clear the filename field.";
    const QString employeeMissing = "The Employee Contact List is optional for this bank format. However, the "
                                    "file entered does not exist. To continue, either pick the report using the "
                                    "Browse button or clear the filename field.";
    // Whitespace counts as empty, and a folder is not a report. The optional reports are refused
    // only when non-empty and not an existing file.
    const struct {
        QString vendor, customer, employee, message;
    } cases[] = {
        {"", reports.customer, reports.employee, required},
        {"   ", "", "", required},
        {reports.missing, "", "", vendorMissing},
        {reports.folder, "", "", vendorMissing}, // a folder is no report file
        {reports.vendor, reports.missing, reports.employee, customerMissing},
        {reports.vendor, " " + reports.customer + " ", reports.missing, employeeMissing},
        // The first failing test speaks.
        {reports.missing, reports.missing, reports.missing, vendorMissing},
    };
    for (const auto &c : cases) {
        // Old values are stored and snapshotted so a refused Save can be shown to change nothing.
        storePaths("old vendor", "old customer", "old employee");
        const QStringList before = storedSettings();
        OpenDialog open;
        // Blanks are added around the entries, so the checks must run on trimmed text: in the
        // first case, " " becomes "" and is refused as required, while " " + reports.vendor
        // elsewhere still counts as existing.
        open.enter(" " + c.vendor, c.customer + "  ", c.employee);
        open.dialog.saveSettings->click();

        // Exactly one message per click: only the first failing check speaks.
        ASSERT_EQ(open.messages.count(), 1) << c.message.toStdString();
        EXPECT_EQ(open.messages.last().text, c.message);
        EXPECT_EQ(open.messages.last().title, currentProduct.productTitle);
        EXPECT_EQ(open.messages.last().icon, MessageIcon::Critical);
        EXPECT_TRUE(open.dialog.isVisible());
        EXPECT_EQ(storedSettings(), before);
        // The boxes keep the entries, trimmed.
        EXPECT_EQ(open.boxes(), QStringList({c.vendor.trimmed(), c.customer.trimmed(), c.employee.trimmed()}));
    }
}

TEST(ContactReportsDialog, SaveStoresTheThreePathsTrimmedAndCloses)
{
    const Reports reports;
    const struct {
        QString vendor, customer, employee;
    } cases[] = {
        {"  " + reports.vendor + "  ", " " + reports.customer, reports.employee + " "},
        {reports.vendor, "", "   "}, // optional reports may stay empty
    };
    // The expected list holds just the three keys in key order, with empty optional paths written
    // as empty values rather than left out.
    for (const auto &c : cases) {
        OpenDialog open;
        open.enter(c.vendor, c.customer, c.employee);
        open.dialog.saveSettings->click();

        EXPECT_EQ(open.messages.count(), 0);
        // A successful Save closes the dialog as Accepted and leaves the trimmed text in the
        // boxes.
        EXPECT_FALSE(open.dialog.isVisible());
        EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
        const QStringList trimmed{c.vendor.trimmed(), c.customer.trimmed(), c.employee.trimmed()};
        EXPECT_EQ(open.boxes(), trimmed);
        EXPECT_EQ(storedSettings(),
                  QStringList({
                      "OperatingcustomerContactReportFileName=" + trimmed[1],
                      "OperatingemployeeContactReportFileName=" + trimmed[2],
                      "OperatingvendorContactReportFileName=" + trimmed[0],
                  }));
    }
}

TEST(ContactReportsDialog, BrowseOpensASaveDialogInTheFolderOfAnExistingFileAndFillsItsOwnBox)
{
    const Reports reports;
    OpenDialog open;
    open.enter("", reports.customer, reports.missing);

    // An empty box: the user's Documents folder (there are no Downloads), and
    // the button reads "Open".
    QString errorText;
    // Documents is made to exist and Downloads to be absent, so the empty box's folder does not
    // depend on the machine.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).removeRecursively();
    // The next file dialog returns this path, and the click writes it into the vendor box.
    open.fileDialogs.queueChoice(reports.vendor);
    open.dialog.vendorContactReportSelectReport->click();
    ASSERT_EQ(open.fileDialogs.count(), 1);
    EXPECT_EQ(open.fileDialogs.last().mode, FileDialogMode::Save);
    EXPECT_EQ(open.fileDialogs.last().setup.acceptLabel, "Open");
    EXPECT_EQ(open.fileDialogs.last().setup.title, "Pick your QuickBooks Online Report");
    EXPECT_EQ(open.fileDialogs.last().setup.filter, "XLSX Files (*.xlsx)|*.xlsx;");
    EXPECT_EQ(open.fileDialogs.last().setup.filterIndex, 1);
    // errorText receives any error from getUserDocumentsFolder but is not checked.
    EXPECT_EQ(open.fileDialogs.last().setup.initialFolder, getUserDocumentsFolder(errorText) + "/");
    EXPECT_EQ(open.fileDialogs.last().setup.fileName, "");

    // A box naming an existing file: its folder, with its name filled in.
    open.fileDialogs.queueChoice(reports.employee);
    // The customer box names an existing file, yet the queued choice is the employee report, so
    // the box ends up holding the chosen path.
    open.dialog.customerContactReportSelectReport->click();
    EXPECT_EQ(open.fileDialogs.last().setup.initialFolder, reports.folder);
    EXPECT_EQ(open.fileDialogs.last().setup.fileName, reports.customer);

    // A box naming a file that is gone: its folder, which is still there.
    open.fileDialogs.queueChoice(reports.customer);
    open.dialog.employeeContactReportSelectReport->click();
    EXPECT_EQ(open.fileDialogs.last().setup.initialFolder, reports.folder);
    EXPECT_EQ(open.fileDialogs.last().setup.fileName, reports.missing);

    // Each Browse filled only its own box with its queued choice, and no message appeared.
    EXPECT_EQ(open.boxes(), QStringList({reports.vendor, reports.employee, reports.customer}));
    EXPECT_EQ(open.messages.count(), 0);
}

TEST(ContactReportsDialog, ACancelledOrFailedBrowseLeavesTheBox)
{
    OpenDialog open;
    open.enter("typed", "", "");
    // A cancelled dialog shows no message and leaves "typed".
    open.fileDialogs.queueCancel();
    open.dialog.vendorContactReportSelectReport->click();
    EXPECT_EQ(open.messages.count(), 0);

    // The failure's code and text are joined into one message with CRLF, no icon and an OK button.
    open.fileDialogs.queueFailure(32765, "The dialog could not be shown.");
    open.dialog.vendorContactReportSelectReport->click();
    ASSERT_EQ(open.messages.count(), 1);
    EXPECT_EQ(open.messages.last().text, "Error 32765 choosing file.\r\nThe dialog could not be shown.");
    EXPECT_EQ(open.messages.last().title, currentProduct.productTitle);
    EXPECT_EQ(open.messages.last().icon, MessageIcon::None);
    EXPECT_EQ(open.messages.last().buttons, MessageButtons::OK);

    EXPECT_EQ(open.boxes(), QStringList({"typed", "", ""}));
    EXPECT_TRUE(open.dialog.isVisible());
}

TEST(ContactReportsDialog, CancelAndTheFramesCloseStoreNothingEvenAfterABrowse)
{
    const Reports reports;
    storePaths("old vendor", "", "");
    const QStringList before = storedSettings();
    // false leaves through the Cancel button, true through the frame's close; a Browse first fills
    // the vendor box either way.
    for (const bool byFrame : {false, true}) {
        OpenDialog open;
        open.fileDialogs.queueChoice(reports.vendor);
        open.dialog.vendorContactReportSelectReport->click();
        // Confirms that the box was filled, so the check below shows that a filled but unsaved box
        // stores nothing.
        ASSERT_EQ(open.dialog.vendorContactReportFileName->text(), reports.vendor);
        leaveWithoutSaving(open.dialog, open.dialog.cancelClose, byFrame);
        EXPECT_EQ(storedSettings(), before) << byFrame;
    }
}

TEST(ContactReportsDialog, TheMainWindowsSelectReportsButtonOpensItForTheUntrimmedAccount)
{
    const Reports reports;
    FakeMessageSink messages;
    ProgramWindow program;
    // The account text keeps its leading blank in the keys below, so the dialog is opened with the
    // untrimmed account.
    program.window.myAccount->setText(" Payroll");

    QWidget *parent = nullptr;
    // The callback acts on the dialog while it is shown, before the click on the main window
    // returns: it records the parent and saves.
    whenShown<ContactReportsDialog>([&](ContactReportsDialog &dialog) {
        parent = dialog.parentWidget();
        dialog.vendorContactReportFileName->setText(reports.vendor);
        dialog.saveSettings->click();
    });
    program.window.additionalReports->click();
    EXPECT_EQ(parent, &program.window);
    EXPECT_EQ(getPref(" PayrollvendorContactReportFileName", "<absent>").toText(), reports.vendor);
    // The customer key reads "" rather than "<absent>": Save writes all three keys even when a box
    // is empty.
    EXPECT_EQ(getPref(" PayrollcustomerContactReportFileName", "<absent>").toText(), "");
}
