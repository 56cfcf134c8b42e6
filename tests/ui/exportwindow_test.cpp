// The main window: start-up, status lines, menus and commands.

#include "fakefiledialogs.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "platform/gui/formcombobox.h"
#include "foundation/settingsfile.h"
#include "ui/exportwindow.h"
#include "ui/programdialogservices.h"
#include "windowtestsupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

TEST(ExportWindowStartUp, RunsItsStepsInOrder)
{
    // A count of 6 is above five, so the help hint must end hidden. The snapshot taken at the
    // settings path call proves it is still shown up to that point.
    savePref("exportCount", 6);
    RecordingServices services;
    ExportWindow window(&services);
    // What the window shows at the moment a service is called. The initial -1 and false values
    // mark a hook that never ran.
    struct Seen {
        QString caption;
        int bankEntries = -1;
        bool loading = false;
        bool hintShown = false;
    } atDownload, atDefaultPath;
    // The hook runs at the first start-up step, so its snapshot shows the window before anything
    // is built. The builds list it writes is then read into the product record, which is why the
    // latest build becomes "99.99" and the status lines raise the new-build alert.
    services.onDownload = [&] {
        // First step: nothing is built yet; the builds list it leaves is
        // what the product record reads next.
        atDownload = {window.windowTitle(), window.bankList->listCount(), window.isFormLoading(),
                      !window.helpAdmonition->isHidden()};
        writeBuildsList("MORVESSA\t\t99.99\r\n");
    };
    // By the second service call the caption is set and the bank list holds its 180 entries, but
    // the window still reports that the form is loading.
    services.onDefaultSettingsPath = [&] {
        atDefaultPath = {window.windowTitle(), window.bankList->listCount(), window.isFormLoading(),
                         !window.helpAdmonition->isHidden()};
    };
    // Form_Load copies this proposed path into dlgBackup.fileName, as checked further down.
    services.defaultSettingsPath = "/backups/Vorlith Settings.DAT";

    window.Form_Load();

    EXPECT_EQ(atDownload.caption, "Export");
    EXPECT_EQ(atDownload.bankEntries, 0);
    EXPECT_TRUE(atDownload.loading);
    EXPECT_EQ(atDefaultPath.caption, "QVN Vorlith - QB Online - build " + currentProduct.buildVersion);
    EXPECT_EQ(atDefaultPath.bankEntries, 180);
    EXPECT_TRUE(atDefaultPath.loading);
    EXPECT_TRUE(atDefaultPath.hintShown); // hidden only by the last step
    EXPECT_FALSE(window.isFormLoading());
    EXPECT_TRUE(window.helpAdmonition->isHidden());
    EXPECT_EQ(currentProduct.latestBuild, "99.99");
    EXPECT_EQ(window.statusLine1->text(), "- ALERT! There is a new build available!");
    EXPECT_EQ(window.statusLine2->text(), "- Pick Updates from the Help & Support menu to get the new build, 99.99.");
    // Exactly these two calls, in this order: the builds download comes before the settings path
    // request.
    EXPECT_EQ(services.calls, QStringList({"downloadCurrentBuildsFile", "getDefaultSettingsFilePath"}));

    EXPECT_EQ(window.dlgOpenReport.title, "Pick your QuickBooks Online Report");
    EXPECT_EQ(window.dlgOpenReport.filter, "XLSX Files (*.xlsx)|*.xlsx;");
    EXPECT_EQ(window.dlgOpenFile.title, "Enter a file name");
    EXPECT_EQ(window.dlgOpenFile.filter, "TXT Files (*.txt)|*.txt|CSV Files (*.csv)|*.csv;");
    EXPECT_EQ(window.dlgBackup.filter, "DAT Files (*.dat)|*.dat;");
    EXPECT_EQ(window.dlgBackup.fileName, "/backups/Vorlith Settings.DAT");
    // All three dialogs open on their first filter; filterIndex counts from 1, not 0.
    for (const FileDialogSetup *d : {&window.dlgOpenReport, &window.dlgOpenFile, &window.dlgBackup}) {
        EXPECT_EQ(d->filterIndex, 1);
    }
}

TEST(ExportWindowStartUp, CaptionCarriesTheBuild)
{
    ExportWindow window;
    window.Form_Load();
    // The caption is built from the compiled version numbers through makeBuildVersion, so it does
    // not depend on what another test left in the product record.
    EXPECT_EQ(window.windowTitle(),
              "QVN Vorlith - QB Online - build " + makeBuildVersion(VORLITH_VERSION_MAJOR, VORLITH_VERSION_REVISION));
    EXPECT_EQ(window.bankList->text(), "<choose a bank>"); // a first start loads the defaults
    EXPECT_TRUE(window.myCreate->isEnabled());
}

TEST(ExportWindowStartUp, HidesTheHelpHintAfterMoreThanFiveExports)
{
    const struct {
        const char *stored; // nullptr: never stored
        bool hidden;
    } cases[] = {{nullptr, false}, {"5", false}, {"6", true}, {"120", true}, {"six", false}, {"", false}};
    for (const auto &c : cases) {
        // The absent case deletes the preference so that the value from the previous iteration
        // cannot leak into it.
        if (c.stored)
            savePref("exportCount", QString::fromUtf8(c.stored));
        else
            deletePref("exportCount");
        ExportWindow window;
        window.Form_Load();
        EXPECT_EQ(window.helpAdmonition->isHidden(), c.hidden) << (c.stored ? c.stored : "absent");
    }
}

// The build numbers are compared as decimal numbers: 2.6 is above 2.52, so it alerts, while 2.5 is
// below, so it does not. An empty or non-numeric latest build never alerts, and neither does an
// empty current build.
TEST(ExportWindowStatus, AlertsOnlyWhenTheLatestBuildIsNewer)
{
    const struct {
        QString build, latest;
        bool alert;
    } cases[] = {
        {"2.52", "2.6", true}, {"2.52", "2.53", true}, {"2.52", "2.52", false}, {"2.52", "2.5", false},
        {"2.52", "", false},   {"2.52", "new", false}, {"", "2.6", false},
    };
    for (const auto &c : cases) {
        ExportWindow window;
        // The create button is disabled first, so the check below proves that
        // updateStatusMessagingAndActionButton enables it again in every case, with or without an
        // alert.
        window.myCreate->setEnabled(false);
        currentProduct.buildVersion = c.build;
        currentProduct.latestBuild = c.latest;
        window.updateStatusMessagingAndActionButton();
        EXPECT_TRUE(window.myCreate->isEnabled());
        EXPECT_EQ(window.statusLine1->text().isEmpty(), !c.alert) << c.latest.toStdString();
        EXPECT_EQ(window.statusLine2->text().isEmpty(), !c.alert) << c.latest.toStdString();
    }
    // Resets the product record so that later tests do not see the build values set here.
    currentProduct = ProductInfo();
}

TEST(ExportWindowLayout, HasTheDesignedMenusAndControls)
{
    ExportWindow window;
    // Each caption as it shows ("&&" as one "&", no "&" of an access key) and
    // its access key.
    auto shown = [](QAction *a) {
        QString caption;
        const QString text = a->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            // After "&" comes a second "&", which shows, or the access key.
            if (text.at(i) == '&' && ++i == text.size())
                break;
            caption += text.at(i);
        }
        return a->objectName() + "=" + caption + " " + QKeySequence::mnemonic(text).toString();
    };
    QStringList top;
    for (QAction *a : window.menuBar()->actions())
        top << shown(a);
    // The Backup and Help & Support menus carry no object name, so their entries begin with "=".
    EXPECT_EQ(top,
              QStringList({"Options=Options Alt+O", "AboutMe=About & Purchase Alt+A", "=Backup Alt+B",
                           "=Help & Support Alt+H", "openHelp=Instructions Alt+I"}));
    auto itemsOf = [&](QMenu *menu) {
        QStringList items;
        for (QAction *a : menu->actions())
            items << shown(a);
        return items;
    };
    EXPECT_EQ(itemsOf(window.Backup), QStringList({"Export=Export Settings Alt+E", "Import=Import Settings Alt+I"}));
    EXPECT_EQ(itemsOf(window.Helpx),
              QStringList({"viewUpdates=Updates Alt+U", "supportRequest=Support Request Alt+S"}));

    // Per-format fields and the instructions button start hidden.
    const QList<QWidget *> hidden
        = {window.remoteID,          window.bankID,   window.batchID,         window.accountID,
           window.accountNumber,     window.bankCode, window.providedByLabel, window.loadCoInfoSettings,
           window.additionalReports, window.openDoc};
    for (QWidget *w : hidden)
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(window.bankCode->text(), "<pick a bank number>");
    EXPECT_EQ(window.myCreate->text(), "Create PositivePay File");
    EXPECT_TRUE(window.myCreate->font().bold());
    // Label6 has no member of its own, so it is found by its object name.
    EXPECT_EQ(window.findChild<QLabel *>("Label6")->text(), "Account");
    // Labels never read their text as markup.
    for (QLabel *l : window.findChildren<QLabel *>())
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
    // Fixed size.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

TEST(ExportWindowCommands, CallTheDialogsWithTheWindowsValues)
{
    RecordingServices services;
    ExportWindow window(&services);
    // The blanks are deliberate. The general options receive the trimmed "Main", while the
    // company, report and prior export dialogs receive " Main " untouched, as the expected calls
    // below show.
    window.myAccount->setText(" Main ");
    window.bankList->setText("Custom Format:  Payroll ");
    // The caption reads "Edit" because the bank list shows a custom format. The format name passed
    // on is the trimmed text after "Custom Format:", here "Payroll".
    ASSERT_EQ(window.editFormat->text(), "Edit");

    const struct {
        std::function<void()> act;
        QString call;
    } cases[] = {
        {[&] { window.Options->trigger(); }, "showGeneralOptions(Main)"},
        {[&] { window.AboutMe->trigger(); }, "showAbout()"},
        {[&] { window.viewUpdates->trigger(); }, "viewReleaseNotes()"},
        {[&] { window.supportRequest->trigger(); }, "openSupportRequest(QVN Vorlith - QB Online)"},
        {[&] { window.openHelp->trigger(); }, "showWordDoc(Morvessa Instructions.doc)"},
        {[&] { window.openDoc->click(); }, "showWordDoc(Morvessa Instructions.doc)"},
        {[&] { window.editFormat->click(); }, "showCustomFormat(Payroll)"},
        {[&] { window.loadCoInfoSettings->click(); }, "showCompanyInfo( Main )"},
        {[&] { window.additionalReports->click(); }, "showAdditionalReportFiles( Main )"},
        {[&] { window.loadSkipExportSettings->click(); }, "showPriorExport( Main ,exportedTransactions)"},
    };
    // The call log is cleared before each action, so each action must make exactly one service
    // call.
    for (const auto &c : cases) {
        services.calls.clear();
        c.act();
        EXPECT_EQ(services.calls, QStringList({c.call}));
    }
    EXPECT_TRUE(window.openDoc->isEnabled());

    // "Add" opens the dialog on a new format; another caption opens nothing.
    window.bankList->setText("Venture Bank");
    ASSERT_EQ(window.editFormat->text(), "Add");
    services.calls.clear();
    window.editFormat->click();
    window.editFormat->setText("Other");
    window.editFormat->click();
    EXPECT_EQ(services.calls, QStringList({"showCustomFormat()"}));

    // Menus whose file dialog is cancelled do nothing visible and do not fail.
    FakeFileDialogs dialogs;
    // No result is queued on the fake dialogs. These four commands only have to return, and
    // nothing further is checked after them.
    window.Export->trigger();
    window.Import->trigger();
    window.saveSettings->click();
    window.myCreate->click();
}

TEST(ExportWindowCommands, CloseButtonAndFrameBothCloseTheWindow)
{
    // Closing through Command1 and closing through the frame are each tried on a freshly started
    // and shown window.
    for (bool byButton : {true, false}) {
        ExportWindow window;
        window.Form_Load();
        window.show();
        if (byButton)
            window.Command1->click();
        else
            window.close();
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(ExportWindowCommands, EnterPressesCreateAndEscapePressesSelectReportsWhenShown)
{
    ExportWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int created = 0, reports = 0;
    QObject::connect(window.myCreate, &QPushButton::clicked, [&] { ++created; });
    QObject::connect(window.additionalReports, &QPushButton::clicked, [&] { ++reports; });

    window.fileName->setFocus();
    // Return in the file name box and Enter on the keypad in the bank list each click the create
    // button, for two clicks in all.
    QTest::keyClick(window.fileName, Qt::Key_Return);
    QTest::keyClick(window.bankList->control(), Qt::Key_Enter);
    EXPECT_EQ(created, 2);

    QTest::keyClick(window.fileName, Qt::Key_Escape); // hidden: nothing
    window.additionalReports->show();
    // Escape clicks the Select Reports button only while that button is visible, so only this
    // second Escape is counted.
    QTest::keyClick(window.fileName, Qt::Key_Escape);
    EXPECT_EQ(reports, 1);
}

TEST(ExportWindowStartUp, TheProgramsServicesProposeTheSettingsBackupPath)
{
    ProgramDialogServices services;
    ExportWindow window(&services);
    window.Form_Load();
    // With the program's real services, the backup name comes from getDefaultSettingsFilePath and
    // ends in the product name followed by " Settings.DAT".
    EXPECT_EQ(window.dlgBackup.fileName, getDefaultSettingsFilePath());
    EXPECT_TRUE(window.dlgBackup.fileName.endsWith("/QVN Vorlith - QB Online Settings.DAT"));
}
