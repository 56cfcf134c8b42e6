/*
 * Checks the about box as the user meets it: its captions, built from the build version, the
 * licence text and its two buttons. FakeDesktop records the address that Support opens, so the
 * test reads it from openedUrls. Accept / Continue hides the box and leaves the Accepted result. A
 * second test scrolls the agreement to its end and overwrites the title, then sends a window
 * activation and checks that both are reset.
 */
#include "fakedesktop.h"
#include "ui/aboutdialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

TEST(AboutBox, CaptionTextsAndButtons)
{
    FakeDesktop desktop;
    AboutDialog about;
    EXPECT_EQ(about.objectName(), QStringLiteral("myAbout"));
    EXPECT_EQ(about.windowTitle(),
              QStringLiteral("About & Purchase - QVN Vorlith - QB Online - build ")
                  + makeBuildVersion(VORLITH_VERSION_MAJOR, VORLITH_VERSION_REVISION));
    EXPECT_EQ(about.Label2->text(), QStringLiteral("Use the Vorlith to create files you can upload to various banks."));
    EXPECT_EQ(about.createSupportRequest->text(), QStringLiteral("Support"));
    EXPECT_EQ(about.okSave->text(), QStringLiteral("Accept / Continue"));
    EXPECT_TRUE(about.Lic->toPlainText().startsWith(QStringLiteral("VORLITH END USER LICENCE AGREEMENT")));

    about.show();
    // Support sends the request of the box's own record and leaves the box open.
    about.createSupportRequest->click();
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    EXPECT_TRUE(desktop.openedUrls.first().contains(QStringLiteral("/support-request/?product=Vorlith+-+QB+Online")));
    EXPECT_TRUE(about.isVisible());

    about.okSave->click();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(AboutBox, EveryActivationShowsTheAgreementFromItsFirstLine)
{
    AboutDialog about;
    about.show();
    about.Lic->moveCursor(QTextCursor::End);
    about.Lic->verticalScrollBar()->setValue(about.Lic->verticalScrollBar()->maximum());
    about.setWindowTitle(QStringLiteral("changed"));

    // sendEvent delivers the event synchronously, so the dialog's activation handling runs once
    // before the three checks below read its result.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&about, &activation);
    EXPECT_EQ(about.Lic->textCursor().position(), 0);
    EXPECT_EQ(about.Lic->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(about.windowTitle().startsWith(QStringLiteral("About & Purchase - ")));
}
