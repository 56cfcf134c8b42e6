// The export run behind the main window's "Create PositivePay File" button:
// the window's own account handlers, controls and pointer.

#include "checkreportworkbook.h"
#include "fakemessagesink.h"
#include "foundation/prefs.h"
#include "platform/gui/formcombobox.h"
#include "testenv.h"
#include "ui/exportwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

TEST(CreateButton, ExportsForAnAccountTypedInOtherCaseWithItsOwnValues)
{
    const QString folder = testScratchDir() + QStringLiteral("/create");
    QDir().mkpath(folder);
    const QString report = folder + QStringLiteral("/Transactions.xlsx");
    ASSERT_TRUE(writeTransactionReportWorkbook(report));
    savePref("savedAccts", "|Main|Other");
    savePref("myAccount", "Other");
    savePref("MainreportFileName", report);
    savePref("MainbankList", "Regions Bank");
    savePref("MainaccountID", "12345678");
    savePref("MainfileName", folder + QStringLiteral("/regions.txt"));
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

    window.myCreate->click();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(window.myAccount->text(), "Main");
    EXPECT_EQ(getPref("myAccount", "").toText(), "Main");
    EXPECT_EQ(readFileBytes(folder + QStringLiteral("/regions.txt")),
              "001234567800000010010000012550010524Acme Paper Co. P\r\n"
              "001234567800000010030000004025012024Jane Roe       P\r\n");
    EXPECT_TRUE(window.myCreate->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
