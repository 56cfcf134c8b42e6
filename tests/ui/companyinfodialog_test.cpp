/*
 * Tests the company information dialog, which shows and saves one account's eight payer address
 * settings. The helpers store an address through savePayerAddress, or type one into the dialog's
 * boxes by walking the kPayerAddressFields table, whose entries pair a setting name with a
 * PayerAddress member pointer. OpenDialog sets the account before showing, because showing is what
 * fills the boxes from the settings. The tests cover the saved values being trimmed and formatted,
 * validation and store failures leaving the settings untouched, and Cancel or the frame's close
 * storing nothing. The last two tests open the dialog modally, and a zero-delay timer acts on it
 * from inside its event loop.
 */
#include "ui/companyinfodialog.h"

#include "dialogtestsupport.h"
#include "fakemessagesink.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "platform/gui/formcombobox.h"
#include "ui/exportwindow.h"
#include "ui/programdialogservices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kAccount = QStringLiteral("Operating");

void storeAddress(const PayerAddress &address)
{
    // An ASSERT in a void helper only returns from the helper; the calling test carries on after
    // the failure is recorded.
    ASSERT_TRUE(savePayerAddress(kAccount, address));
}

void enter(CompanyInfoDialog &dialog, const PayerAddress &address)
{
    // Each line edit's object name is its setting name, and address.*field.value selects the
    // matching member, so every field is filled whatever order the table lists them in.
    for (const PayerAddressField &field : kPayerAddressFields)
        dialog.findChild<QLineEdit *>(QLatin1String(field.setting.name))->setText(address.*field.value);
}

// A shown dialog for kAccount, filled from the settings.
struct OpenDialog {
    CompanyInfoDialog dialog;
    OpenDialog()
    {
        // Must be set before show(), since show() reads the stored values for this account.
        dialog.accountKey = kAccount;
        dialog.show();
    }
};

const PayerAddress kStored{"Old Name", "", "1 Old Rd", "", "Troy", "NY", "12180", "United States"};

} // namespace

TEST(CompanyInfoDialog, FormControlsAndCaptions)
{
    CompanyInfoDialog dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("coInfo"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Company Information"));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog.okSave->text(), QStringLiteral("Save"));
    EXPECT_TRUE(dialog.okSave->isDefault());
    EXPECT_TRUE(dialog.okSave->font().bold());
    EXPECT_EQ(dialog.cancelClose->text(), QStringLiteral("Cancel"));
    for (const PayerAddressField &field : kPayerAddressFields)
        EXPECT_NE(dialog.findChild<QLineEdit *>(QLatin1String(field.setting.name)), nullptr) << field.setting.name;

    QStringList captions;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        captions << label->text();
    for (const char *caption :
         {"Enter your company name and address as it should appear on checks:", "Payer Name *", "Payer Name 2",
          "Street *", "Street 2", "City, ST ZIP *", "Country *", "* Required fields"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
}

TEST(CompanyInfoDialog, ShowingFillsTheBoxesWithTheAccountsValuesAsStored)
{
    storeAddress({" Acme ", "Two", "12 Main St", "Suite 4", "Albany", "ny", "12207", "usa"});
    // Settings are keyed by account name plus field name, so this value for another account must
    // not show up in the dialog.
    ASSERT_TRUE(savePref(QStringLiteral("Otherpayer1"), QStringLiteral("Not this one")));
    OpenDialog open;
    const PayerAddress shown = open.dialog.enteredAddress();
    // Showing does no trimming or case change: the leading and trailing spaces of " Acme " and the
    // lowercase "ny" appear as stored.
    EXPECT_EQ(shown.payer1, QStringLiteral(" Acme "));
    EXPECT_EQ(shown.payer2, QStringLiteral("Two"));
    EXPECT_EQ(shown.payerState, QStringLiteral("ny"));
    EXPECT_EQ(shown.payerCountry, QStringLiteral("usa"));
}

TEST(CompanyInfoDialog, SaveStoresExactlyTheEightTrimmedValuesAndCloses)
{
    FakeMessageSink messages;
    OpenDialog open;
    enter(open.dialog,
          {" Acme Tools ", "", " 12 Main St ", "  ", " Albany ", " ny ", "122076789", "  United  States "});
    open.dialog.okSave->click();

    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(open.dialog.isVisible());
    // For example, " ny " becomes "NY", "122076789" becomes "12207-6789", and the blank "  "
    // becomes empty. "  United  States " loses only its outer spaces and keeps the doubled inner
    // one.
    EXPECT_EQ(storedSettings(),
              (QStringList{
                  "Operatingpayer1=Acme Tools",
                  "Operatingpayer2=",
                  "OperatingpayerCity=Albany",
                  "OperatingpayerCountry=United  States",
                  "OperatingpayerState=NY",
                  "OperatingpayerStreet1=12 Main St",
                  "OperatingpayerStreet2=",
                  "OperatingpayerZIP=12207-6789",
              }));
}

TEST(CompanyInfoDialog, AFailedCheckShowsItsMessageStoresNothingAndKeepsTheEntries)
{
    FakeMessageSink messages;
    storeAddress(kStored);
    OpenDialog open;
    const PayerAddress typed{"New Name", "", "9 New Ave", "", "Albany", "ZZ", "122076789", "usa"};
    enter(open.dialog, typed);
    open.dialog.okSave->click();

    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("The State code 'ZZ' is not a recognized state. Enter a standard two-digit state code."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Missing Required Information"));
    EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
    EXPECT_EQ(messages.last().buttons, MessageButtons::OK);

    EXPECT_TRUE(open.dialog.isVisible());
    const PayerAddress after = open.dialog.enteredAddress();
    EXPECT_EQ(after.payer1, typed.payer1);
    EXPECT_EQ(after.payerState, typed.payerState);
    // The ZIP box already shows the formatted value although the state check failed, while the
    // other boxes keep what was typed.
    EXPECT_EQ(after.payerZIP, QStringLiteral("12207-6789")); // formatted before the checks
    const PayerAddress stored = loadPayerAddress(kAccount);
    for (const PayerAddressField &field : kPayerAddressFields)
        EXPECT_EQ(stored.*field.value, kStored.*field.value) << field.setting.name;
}

TEST(CompanyInfoDialog, ASaveTheStoreRefusesIsReportedAndTheDialogStaysOpen)
{
    FakeMessageSink messages;
    OpenDialog open;
    const PayerAddress typed{"Acme", "", "12 Main St", "", "Albany", "NY", "12207", "United States"};
    enter(open.dialog, typed);
    // A folder where the settings file should be: every write fails.
    ASSERT_TRUE(QDir().mkpath(settingsFilePath(currentProduct.settingsAppName)));
    open.dialog.okSave->click();

    ASSERT_EQ(messages.count(), 1);
    // A refused write is reported under the product title, whereas a failed check is reported
    // under "Missing Required Information".
    EXPECT_EQ(messages.last().title, currentProduct.productTitle);
    EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
    EXPECT_TRUE(open.dialog.isVisible());
    EXPECT_EQ(open.dialog.enteredAddress().payer1, typed.payer1);
}

TEST(CompanyInfoDialog, CancelAndTheFramesCloseStoreNothingAndReopeningShowsTheStoredValues)
{
    storeAddress(kStored);
    const QStringList before = storedSettings();
    const PayerAddress typed{"New Name", "x", "9 New Ave", "y", "Albany", "NY", "12207", "usa"};

    // The same dialog is closed and then shown again, so the check at the end proves that a
    // reopened dialog reloads the stored values instead of keeping the discarded typing.
    for (const bool byFrame : {false, true}) {
        OpenDialog open;
        enter(open.dialog, typed);
        if (byFrame)
            open.dialog.close();
        else
            open.dialog.cancelClose->click();
        EXPECT_FALSE(open.dialog.isVisible()) << byFrame;
        EXPECT_EQ(open.dialog.result(), QDialog::Rejected) << byFrame;
        EXPECT_EQ(storedSettings(), before) << byFrame;

        open.dialog.show();
        EXPECT_EQ(open.dialog.enteredAddress().payer1, kStored.payer1) << byFrame;
    }
}

TEST(CompanyInfoDialog, ShowCompanyInfoRunsTheDialogModallyForTheAccount)
{
    storeAddress(kStored);
    QString shownName;
    // showCompanyInfo blocks in the dialog's modal loop, so this zero-delay timer fires inside
    // that loop; clicking Save ends the loop and lets the call return.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<CompanyInfoDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shownName = dialog->payer1->text();
        dialog->payer1->setText(QStringLiteral("Renamed"));
        dialog->okSave->click();
    });
    showCompanyInfo(kAccount, nullptr);
    EXPECT_EQ(shownName, kStored.payer1);
    EXPECT_EQ(getPref(kAccount + QStringLiteral("payer1"), QString()), PrefValue("Renamed"));
}

TEST(CompanyInfoDialog, TheMainWindowsCompanyAddressButtonOpensItForTheAccount)
{
    storeAddress(kStored);
    ProgramDialogServices services;
    ExportWindow window(&services);
    // Makes the main window the parent of the dialogs that the services open, which is what the
    // parent check further down expects.
    services.setParentWindow(&window);
    window.Form_Load();
    // The button opens the dialog for the account typed in this box, not for one read from the
    // settings.
    window.myAccount->setText(kAccount);

    QWidget *parent = nullptr;
    QString shownName;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<CompanyInfoDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        parent = dialog->parentWidget();
        shownName = dialog->payer1->text();
        dialog->payer1->setText(QStringLiteral("Renamed"));
        dialog->okSave->click();
    });
    window.loadCoInfoSettings->click();
    EXPECT_EQ(parent, &window);
    EXPECT_EQ(shownName, kStored.payer1);
    EXPECT_EQ(loadPayerAddress(kAccount).payer1, QStringLiteral("Renamed"));
}
