#include "fakedesktop.h"
#include "fakemessagesink.h"
#include "loopbackhttpserver.h"
#include "modalwatcher.h"
#include "ui/buildsdownload.h"
#include "ui/exportwindow.h"
#include "ui/makersite.h"
#include "ui/programdialogservices.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

// The main window with the program's own dialogs and services, as the program starts it.
class ProgramServicesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMakerSiteAddressForTests(server.baseAddress());
        setBuildsDownloadLimitsForTests({1000, 1024 * 1024});
        services.setParentWindow(&window);
    }
    void TearDown() override
    {
        setBuildsDownloadLimitsForTests(DownloadLimits());
        setMakerSiteAddressForTests(QString());
    }

    LoopbackHttpServer server;
    FakeDesktop desktop;
    FakeMessageSink messages;
    ProgramDialogServices services;
    ExportWindow window{&services};
};

TEST_F(ProgramServicesWindow, StartUpDownloadsTheBuildsListThatTheNewBuildAlertReads)
{
    server.respond(200, "MORVESSA\t\t99.99\r\n");
    window.Form_Load();
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(window.statusLine1->text(), QStringLiteral("- ALERT! There is a new build available!"));
}

TEST_F(ProgramServicesWindow, MenusOpenThePagesTheInstructionsAndTheAboutBox)
{
    server.respond(404, QByteArray());
    window.Form_Load();

    window.viewUpdates->trigger();
    window.supportRequest->trigger();
    ASSERT_EQ(desktop.openedUrls.size(), 2);
    EXPECT_TRUE(desktop.openedUrls.at(0).endsWith(QStringLiteral("#release-notes")));
    EXPECT_TRUE(desktop.openedUrls.at(1).startsWith(server.baseAddress() + QStringLiteral("/support-request/")));

    // The test program's folder holds no instructions document.
    window.openHelp->trigger();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, QStringLiteral("Missing File"));

    QString shown;
    QWidget *owner = nullptr;
    whenModalShown([&](QWidget *dialog) {
        shown = dialog->objectName();
        owner = dialog->parentWidget();
    });
    window.AboutMe->trigger();
    EXPECT_EQ(shown, QStringLiteral("myAbout"));
    EXPECT_EQ(owner, &window);
}
