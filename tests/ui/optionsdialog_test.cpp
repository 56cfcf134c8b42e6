// The options dialog: the account's two time-stamp options as check boxes.

#include "ui/optionsdialog.h"

#include "dialogtestsupport.h"
#include "fakemessagesink.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "platform/gui/formcombobox.h"
#include "platform/settingsstore.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kAccount = QStringLiteral("Operating");
const QString kBankFileKey = kAccount + QStringLiteral("appendTimeStampPositivePayFile");
const QString kReviewFileKey = kAccount + QStringLiteral("appendTimeStampSummaryReviewFile");

struct OpenDialog {
    OptionsDialog dialog;
    OpenDialog()
    {
        dialog.accountKey = kAccount;
        dialog.show();
    }
};

} // namespace

TEST(OptionsDialog, FormControlsAndCaptions)
{
    OptionsDialog dialog;
    expectDialogFrame(dialog, "generalOptions", "Options");
    EXPECT_EQ(dialog.appendTimeStampPositivePayFile->text(), "Append a time stamp to the Positive Pay file");
    EXPECT_EQ(dialog.appendTimeStampSummaryReviewFile->text(), "Append a time stamp to the Summary Review file");
    EXPECT_EQ(dialog.cancelClose->text(), "Cancel");
    EXPECT_EQ(dialog.saveSettings->text(), "Save");
    EXPECT_TRUE(dialog.saveSettings->isDefault());
    const QLabel *heading = dialog.findChild<QLabel *>();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "Settings for the current Account");
    EXPECT_TRUE(heading->font().bold());
}

TEST(OptionsDialog, ShowingTicksTheBoxesOfTheOptionsThatAreOn)
{
    const struct {
        const char *stored; // nullptr: never stored
        bool ticked;
    } cases[] = {
        {nullptr, false},
        {"0", false},
        {"1", true},
        {"", false},
        // Values another program wrote count as the export reads them.
        {"True", true},
        {"False", false},
    };
    for (const auto &bank : cases) {
        for (const auto &review : cases) {
            deletePref(kBankFileKey);
            deletePref(kReviewFileKey);
            if (bank.stored) {
                ASSERT_TRUE(savePref(kBankFileKey, bank.stored));
            }
            if (review.stored) {
                ASSERT_TRUE(savePref(kReviewFileKey, review.stored));
            }
            OpenDialog open;
            EXPECT_EQ(open.dialog.appendTimeStampPositivePayFile->isChecked(), bank.ticked) << bank.stored;
            EXPECT_EQ(open.dialog.appendTimeStampSummaryReviewFile->isChecked(), review.ticked) << review.stored;
        }
    }
}

TEST(OptionsDialog, SaveStoresBothBoxesAsZeroOrOneAndCloses)
{
    const struct {
        bool bank, review;
        const char *bankStored, *reviewStored;
    } cases[] = {
        {false, false, "0", "0"},
        {true, false, "1", "0"},
        {false, true, "0", "1"},
        {true, true, "1", "1"},
    };
    for (const auto &c : cases) {
        OpenDialog open;
        open.dialog.appendTimeStampPositivePayFile->setChecked(c.bank);
        open.dialog.appendTimeStampSummaryReviewFile->setChecked(c.review);
        open.dialog.saveSettings->click();
        EXPECT_FALSE(open.dialog.isVisible());
        EXPECT_EQ(open.dialog.result(), QDialog::Accepted);
        EXPECT_EQ(storedSettings(),
                  QStringList({kBankFileKey + "=" + c.bankStored, kReviewFileKey + "=" + c.reviewStored}));
    }
}

TEST(OptionsDialog, CancelAndTheFramesCloseStoreNothing)
{
    ASSERT_TRUE(savePref(kBankFileKey, "1"));
    const QStringList before = storedSettings();
    for (const bool byFrame : {false, true}) {
        OpenDialog open;
        open.dialog.appendTimeStampPositivePayFile->setChecked(false);
        open.dialog.appendTimeStampSummaryReviewFile->setChecked(true);
        leaveWithoutSaving(open.dialog, open.dialog.cancelClose, byFrame);
        EXPECT_EQ(storedSettings(), before) << byFrame;
    }
}

TEST(OptionsDialog, ASaveTheStoreRefusesIsReportedAndTheDialogStaysOpen)
{
    FakeMessageSink messages;
    OpenDialog open;
    open.dialog.appendTimeStampPositivePayFile->setChecked(true);
    // A folder where the settings file should be: every write fails.
    ASSERT_TRUE(QDir().mkpath(settingsFilePath(currentProduct.settingsAppName)));
    open.dialog.saveSettings->click();

    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              "The settings could not be saved. Check that the settings folder can be "
              "written to, then save again.");
    EXPECT_EQ(messages.last().title, currentProduct.productTitle);
    EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
    EXPECT_TRUE(open.dialog.isVisible());
    EXPECT_TRUE(open.dialog.appendTimeStampPositivePayFile->isChecked());
}

TEST(OptionsDialog, TheMainWindowsOptionsMenuOpensItForTheTrimmedAccountName)
{
    ProgramWindow program;
    program.window.myAccount->setText("  Payroll  ");

    QWidget *parent = nullptr;
    whenShown<OptionsDialog>([&](OptionsDialog &dialog) {
        parent = dialog.parentWidget();
        dialog.appendTimeStampSummaryReviewFile->setChecked(true);
        dialog.saveSettings->click();
    });
    program.window.Options->trigger();
    EXPECT_EQ(parent, &program.window);
    EXPECT_EQ(getPref("PayrollappendTimeStampPositivePayFile", "<absent>").toText(), "0");
    EXPECT_EQ(getPref("PayrollappendTimeStampSummaryReviewFile", "<absent>").toText(), "1");
}
