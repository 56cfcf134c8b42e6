#pragma once
// The product identity record: what the program calls itself, the
// application name of its settings, its build and the newest build named by
// the stored builds list.

#include <QString>

class DelimitedTable;

// The maker's web site (scheme and host), fixed when the program is built.
inline const QString kMakerSiteAddress = QStringLiteral("https://www.qvn-software.example");

// The build as "major.revision", the revision as its last two digits
// (2 and 52 give "2.52", 2 and 5 give "2.05", 2 and 123 give "2.23").
QString makeBuildVersion(int major, int revision);

struct ProductInfo {
    QString productTitle = QStringLiteral("QVN Vorlith - QB Online");
    QString productCode = QStringLiteral("MORVESSA");
    QString productSubCode;
    QString settingsAppName = QStringLiteral("QVN Vorlith QBO");
    QString productPageURL = kMakerSiteAddress + QStringLiteral("/products/vorlith-for-quickbooks-qbo/");
    QString buildVersion = makeBuildVersion(VORLITH_VERSION_MAJOR, VORLITH_VERSION_REVISION);
    // The newest build of this edition named by the builds list; "" when unknown.
    QString latestBuild;
};

// The record the main window and the export run use. It holds the fixed
// identity from the start; getProductInfo adds the newest build.
extern ProductInfo currentProduct;

// A new record: the fixed identity and the newest build of this edition
// named by the stored builds list ("" when the list is missing or names none).
ProductInfo getProductInfo();

// Sets productInfo.latestBuild from the builds list: the third field of the
// last row whose first two fields are productCode and productSubCode
// (exactly). False, with latestBuild unchanged, when the list cannot be read.
bool getLatestBuildInfo(ProductInfo &productInfo);

// Where the builds list is stored: "currentbuilds.qvn" in the program's
// own folder (getTempFolder); "" when that folder cannot be had.
QString currentBuildsFilePath();

// Reads the stored builds list (tab-separated, no title row), in time
// proportional to its length. Only a regular file of the user's own, no
// larger than the download's bound, is read. False when there is none or it
// cannot be read.
bool readCurrentBuildsFile(DelimitedTable &table);
