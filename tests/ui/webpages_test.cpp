/*
 * Tests the helpers that build web addresses and hand them to the desktop. They cover form
 * encoding of values, the support-request address with its fixed key order, the company name read
 * from settings under the product's settingsAppName, the release-notes anchor, and the dialog
 * shown when the desktop cannot open a page. FakeDesktop records each opened URL and clipboard
 * text. whenModalShown lets a test drive the dialog while it is modal.
 */
#include "fakedesktop.h"
#include "modalwatcher.h"
#include "platform/settingsstore.h"
#include "ui/directurldialog.h"
#include "ui/makersite.h"
#include "ui/webpages.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TEST(UrlEncode, EncodesEverythingButUnreservedCharactersAndTurnsBlanksIntoPlus)
{
    // Unreserved characters (letters, digits, - _ . ~) pass unchanged and a blank becomes "+".
    // Every other character is percent-encoded per UTF-8 byte, so é gives two escapes (%C3%A9) and
    // € three.
    const struct {
        QString text;
        QString encoded;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("Acme-Supply_Co.~9"), QStringLiteral("Acme-Supply_Co.~9")},
        {QStringLiteral("Smith & Sons"), QStringLiteral("Smith+%26+Sons")},
        {QStringLiteral("\"Q\" <B> 'C'"), QStringLiteral("%22Q%22+%3CB%3E+%27C%27")},
        {QStringLiteral("#1 50% +tax a=b/c?"), QStringLiteral("%231+50%25+%2Btax+a%3Db%2Fc%3F")},
        {QStringLiteral("Caf\u00E9 \u20AC"), QStringLiteral("Caf%C3%A9+%E2%82%AC")},
    };
    // The input is streamed after a failure so the report names the case that broke.
    for (const auto &c : cases)
        EXPECT_EQ(urlEncode(c.text), c.encoded) << c.text.toStdString();
}

TEST(SupportRequest, AddressCarriesEveryKeyInOrderWithEncodedValues)
{
    ProductInfo product;
    product.productTitle = QStringLiteral("QVN Vorlith - QB Online");
    product.buildVersion = QStringLiteral("2.52");
    // "QVN Vorlith - QB Online" loses its "QVN " and becomes "Vorlith+-+QB+Online". qbveronline is
    // filled in with "QuickBooks Online" and qbfullver is left empty, and "/" in the OS names
    // becomes %2F.
    EXPECT_EQ(supportRequestAddress(product, QStringLiteral("Debian GNU/Linux 12"),
                                    QStringLiteral("Debian GNU/Linux 12 (bookworm) 6.1.0-18-amd64"), QString()),
              QStringLiteral("https://www.qvn-software.example/support-request/?product=Vorlith+-+QB+Online"
                             "&build=2.52&qbveronline=QuickBooks+Online&qbfullver="
                             "&os=Debian+GNU%2FLinux+12"
                             "&osfullname=Debian+GNU%2FLinux+12+%28bookworm%29+6.1.0-18-amd64&orgname="));

    // Only the exact "QVN " goes from the title; a company name cannot add a key.
    product.productTitle = QStringLiteral("qvn QVN Vorlith");
    // The org name is encoded like any value: "&" becomes %26, "#" %23 and "=" %3D, so "&os=x"
    // stays inside orgname.
    const QString address
        = supportRequestAddress(product, QStringLiteral("Windows 10"), QStringLiteral("Windows 10  10.0.19045"),
                                QStringLiteral("Ann & Bo #2 &os=x"));
    EXPECT_TRUE(address.contains(QStringLiteral("?product=qvn+Vorlith&build=")));
    // The two blanks in the OS full name become "++", one plus per blank.
    EXPECT_TRUE(address.endsWith(QStringLiteral("&os=Windows+10&osfullname=Windows+10++10.0.19045"
                                                "&orgname=Ann+%26+Bo+%232+%26os%3Dx")));
}

TEST(SupportRequest, OpensTheAddressWithTheStoredCompanyOfTheRecordsApplication)
{
    FakeDesktop desktop;
    ProductInfo product;
    product.settingsAppName = QStringLiteral("QVN Test Edition");
    // The company is stored under the product's settingsAppName. The second write, under another
    // name, must not be picked up.
    settingsStore().write(QStringLiteral("QVN Test Edition"), kPrefsSection, QStringLiteral("QBLegalCompanyName"),
                          QStringLiteral("Lee & Park, LLC"));
    settingsStore().write(QStringLiteral("QVN Vorlith QBO"), kPrefsSection, QStringLiteral("QBLegalCompanyName"),
                          QStringLiteral("Wrong Company"));

    openSupportRequest(product);
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    const QString opened = desktop.openedUrls.first();
    EXPECT_TRUE(opened.startsWith(QStringLiteral("https://www.qvn-software.example/support-request/"
                                                 "?product=Vorlith+-+QB+Online&build=")))
        << opened.toStdString();
    EXPECT_TRUE(opened.contains(QStringLiteral("&qbveronline=QuickBooks+Online&qbfullver=&os=")));
    // The comma in "Lee & Park, LLC" is encoded as %2C.
    EXPECT_TRUE(opened.endsWith(QStringLiteral("&orgname=Lee+%26+Park%2C+LLC"))) << opened.toStdString();

    // Without the setting the address ends with an empty orgname.
    product.settingsAppName = QStringLiteral("QVN Other Edition");
    // A second call appends a second URL to openedUrls rather than replacing the first.
    openSupportRequest(product);
    ASSERT_EQ(desktop.openedUrls.size(), 2);
    EXPECT_TRUE(desktop.openedUrls.last().endsWith(QStringLiteral("&orgname=")));
}

TEST(ReleaseNotes, OpensTheProductPageAtItsReleaseNotes)
{
    FakeDesktop desktop;
    viewReleaseNotes();
    // A default ProductInfo is used, and exactly one URL, its product page with the
    // "#release-notes" fragment, is opened.
    EXPECT_EQ(desktop.openedUrls, QStringList{ProductInfo().productPageURL + QStringLiteral("#release-notes")});
}

TEST(UrlDialog, AFailedOpenShowsTheAddressAndTheErrorAndCopiesTheBoxText)
{
    FakeDesktop desktop;
    // The fake desktop is made to refuse, so openSupportRequest must fall back to the dialog.
    desktop.answer = DesktopResult::failure(DesktopErrorNoProgram, QStringLiteral("No web browser could be started."));
    setMakerSiteAddressForTests(QStringLiteral("https://help.example"));

    QString caption, errorLine, shownAddress;
    bool seen = false;
    // The callback runs while the dialog is modal, so every read and click happens inside it,
    // before openSupportRequest returns.
    whenModalShown([&](QWidget *dialog) {
        seen = dialog->objectName() == QLatin1String("myDirectURL");
        caption = dialog->windowTitle();
        errorLine = dialog->findChild<QLabel *>(QStringLiteral("errorReceived"))->text();
        auto *urlText = dialog->findChild<QLineEdit *>(QStringLiteral("urlText"));
        shownAddress = urlText->text();
        // The first copy puts the address as shown on the clipboard.
        dialog->findChild<QPushButton *>(QStringLiteral("copyToClipBoard"))->click();
        urlText->setText(shownAddress + QStringLiteral("&edited=1"));
        // After the edit, the copy takes the box's current text, not the address that was opened.
        dialog->findChild<QPushButton *>(QStringLiteral("copyToClipBoard"))->click();
        EXPECT_TRUE(dialog->isVisible()); // Copy keeps the dialog open
        dialog->findChild<QPushButton *>(QStringLiteral("okClose"))->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    openSupportRequest(ProductInfo());
    // The override is cleared so that later tests build addresses from the default site.
    setMakerSiteAddressForTests(QString());

    ASSERT_TRUE(seen);
    EXPECT_EQ(caption, QStringLiteral("URL Error"));
    EXPECT_EQ(errorLine, QStringLiteral("Error 31: No web browser could be started."));
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    // The dialog shows exactly the address the desktop was asked to open.
    EXPECT_EQ(shownAddress, desktop.openedUrls.first());
    EXPECT_TRUE(shownAddress.startsWith(QStringLiteral("https://help.example/support-request/?product=")));
    EXPECT_EQ(desktop.clipboardTexts, (QStringList{shownAddress, shownAddress + QStringLiteral("&edited=1")}));
}

// With the fake desktop's default answer both opens succeed, so no modal appears.
TEST(UrlDialog, NotShownWhenThePageOpens)
{
    FakeDesktop desktop;
    bool shown = false;
    whenModalShown([&](QWidget *) { shown = true; });
    viewReleaseNotes();
    openSupportRequest(ProductInfo());
    EXPECT_FALSE(shown);
    EXPECT_EQ(desktop.openedUrls.size(), 2);
}
