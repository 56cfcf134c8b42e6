#include "ui/webpages.h"

#include "foundation/settingskeys.h"
#include "foundation/windowsinfo.h"
#include "platform/desktop.h"
#include "platform/settingsstore.h"
#include "ui/directurldialog.h"
#include "ui/makersite.h"

namespace {

// Opens address in the browser; a failure shows the URL dialog with it.
void openWebPage(const QString &address)
{
    const DesktopResult result = desktopServices().openUrl(address);
    if (!result.ok)
        showDirectUrl(address, result);
}

} // namespace

QString urlEncode(const QString &text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString encoded;
    const QByteArray bytes = text.toUtf8();
    encoded.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-'
            || byte == '_' || byte == '.' || byte == '~') {
            encoded += QLatin1Char(c);
        } else if (byte == ' ') {
            encoded += QLatin1Char('+');
        } else {
            encoded += QLatin1Char('%');
            encoded += QLatin1Char(hex[byte >> 4]);
            encoded += QLatin1Char(hex[byte & 0x0F]);
        }
    }
    return encoded;
}

QString supportRequestAddress(const ProductInfo &productInfo, const QString &osName, const QString &osFullName,
                              const QString &companyName)
{
    QString product = productInfo.productTitle;
    product.remove(QStringLiteral("QVN "));
    const std::pair<const char *, QString> query[] = {
        {"product", product},
        {"build", productInfo.buildVersion},
        {"qbveronline", QStringLiteral("QuickBooks Online")},
        {"qbfullver", QString()},
        {"os", osName},
        {"osfullname", osFullName},
        {"orgname", companyName},
    };
    QString address = makerSiteAddress() + QStringLiteral("/support-request/");
    QLatin1Char separator('?');
    for (const auto &[key, value] : query) {
        address += separator + QLatin1String(key) + QLatin1Char('=') + urlEncode(value);
        separator = QLatin1Char('&');
    }
    return address;
}

void viewReleaseNotes()
{
    const ProductInfo productInfo = getProductInfo();
    openWebPage(productInfo.productPageURL + QStringLiteral("#release-notes"));
}

void openSupportRequest(const ProductInfo &productInfo)
{
    QString companyName;
    const SettingKey &legalName = Setting::QBLegalCompanyName;
    if (settingsStore().read(productInfo.settingsAppName, kPrefsSection, legalName.key(), companyName)
        != SettingRead::Found) {
        companyName = legalName.defaultValue().toText();
    }
    openWebPage(supportRequestAddress(productInfo, getWindowsVersion(true, true, false, false),
                                      getWindowsVersion(true, false, true, true), companyName));
}
