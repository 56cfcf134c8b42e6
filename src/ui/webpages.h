#pragma once
// The maker's web pages opened in the user's browser: the release notes and
// the support-request form. A page that cannot be opened is offered in the
// URL dialog instead (ui/directurldialog.h).

#include "foundation/productinfo.h"

#include <QString>

// Form encoding of one query value: letters A-Z and a-z, digits and "-", "_",
// ".", "~" stay; a blank becomes "+"; every other character becomes "%" and
// two upper-case hexadecimal digits per byte of its UTF-8 form ("&" "%26",
// "#" "%23", "%" "%25", "+" "%2B", "e acute" "%C3%A9").
QString urlEncode(const QString &text);

// The support-request address: the maker's site, "/support-request/?", then
// the keys product (productTitle without "QVN "), build, qbveronline
// ("QuickBooks Online"), qbfullver (always empty), os, osfullname and
// orgname, in this order, every value encoded with urlEncode.
QString supportRequestAddress(const ProductInfo &productInfo, const QString &osName, const QString &osFullName,
                              const QString &companyName);

// Opens the product page's release notes (productPageURL + "#release-notes").
void viewReleaseNotes();

// Opens the support-request form filled for productInfo, this system and the
// company name of the setting QBLegalCompanyName (application
// productInfo.settingsAppName, section "Prefs", default "").
void openSupportRequest(const ProductInfo &productInfo);
