// The export run behind the main window's "Create PositivePay File" button:
// the window's own account handlers, controls and pointer.

#include "checkreportworkbook.h"
#include "fakemessagesink.h"
#include "foundation/prefs.h"
#include "modalwatcher.h"
#include "platform/gui/formcombobox.h"
#include "testenv.h"
#include "ui/exportwindow.h"
#include "ui/successmessageform.h"
#include "windowtestsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

TEST(CreateButton, ExportsForAnAccountTypedInOtherCaseWithItsOwnValues)
{
    const QString folder = storeMainAndOtherAccounts(QStringLiteral("create"));
    ASSERT_FALSE(folder.isEmpty());
    savePref("OtherbankList", "Regions Bank");
    savePref("OtherfileName", folder + QStringLiteral("/other.txt"));

    FakeMessageSink messages;
    ExportWindow window;
    window.Form_Load();
    ASSERT_EQ(window.myAccount->text(), "Other");
    // Typed with a blank behind it, the name matches no entry until the run trims it.
    QLineEdit *edit = window.myAccount->control()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("main "));
    ASSERT_EQ(window.myAccount->listIndex(), -1);

    // The summary comes in the success window, shown modally over the main window.
    QString summary;
    whenModalShown([&](QWidget *dialog) {
        auto *form = qobject_cast<SuccessMessageForm *>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->parentWidget(), &window);
        // The pointer is back while the window is shown.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        summary = form->message();
        form->OKButton->click();
    });
    window.myCreate->click();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_TRUE(summary.startsWith("Created " + folder + "/regions.txt with 2 check records.\r\n"))
        << summary.toStdString();
    EXPECT_EQ(getPref("MainbatchNum", "").toText(), "2");
    EXPECT_EQ(getPref("exportCount", "").toText(), "1");
    EXPECT_EQ(window.myAccount->text(), "Main");
    EXPECT_EQ(getPref("myAccount", "").toText(), "Main");
    EXPECT_EQ(readFileBytes(folder + QStringLiteral("/regions.txt")),
              "001234567800000010010000012550010524Acme Paper Co. P\r\n"
              "001234567800000010030000004025012024Jane Roe       P\r\n");
    EXPECT_TRUE(window.myCreate->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A new user's first Create: the account box still shows its prompt, which
// is no account name.
TEST(CreateButton, TheAccountPromptAsksForAnAccountAndAddsNone)
{
    FakeMessageSink messages;
    ExportWindow window;
    window.Form_Load();
    window.bankList->setText("Regions Bank");
    ASSERT_EQ(window.myAccount->text(), "<choose an account>");
    const QStringList entries = window.myAccount->items();

    window.myCreate->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              "An Account is required. Select an account and try again!\r\n\r\nIf you need "
              "to add an account, pick <Add New> from the Account list.");
    EXPECT_EQ(window.myAccount->items(), entries);
    EXPECT_EQ(window.myAccount->text(), "<choose an account>");
    EXPECT_EQ(window.bankList->text(), "Regions Bank");
    EXPECT_EQ(getPref("savedAccts", "<absent>").toText(), "<absent>");
}

// A bank code pick list still showing its prompt never reaches the writer:
// the run refuses it, and no file is written.
TEST(CreateButton, ABankCodeListShowingItsPromptIsRefused)
{
    const QString folder = testScratchDir() + QStringLiteral("/prompt");
    QDir().mkpath(folder);
    const QString report = folder + QStringLiteral("/Transactions.xlsx");
    ASSERT_TRUE(writeTransactionReportWorkbook(report));
    for (const char *format : {"Citibank - Standard Positive Pay", "Citibank - Standard Positive Pay - CSV"}) {
        SCOPED_TRACE(format);
        savePref("savedAccts", "|Main");
        savePref("myAccount", "Main");
        savePref("MainreportFileName", report);
        savePref("MainbankList", format);
        savePref("MainremoteID", "Acme");
        savePref("MainaccountID", "12345678");
        savePref("MainfileName", folder + QStringLiteral("/citi.txt"));

        FakeMessageSink messages;
        ExportWindow window;
        window.Form_Load();
        ASSERT_EQ(window.bankCode->text(), "<pick a bank code>");
        window.myCreate->click();
        EXPECT_EQ(messages.texts(),
                  QStringList({"The Bank Code field value isn't valid. Pick a value from the list and try again."}));
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/citi.txt")));
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/citi.csv")));
    }
}
