/*
 * Builds the product identity record and fills in its newest build from a tab-separated builds
 * list kept in the program's own folder. getProductInfo makes a fresh record and calls
 * getLatestBuildInfo, which reads the list through readCurrentBuildsFile at currentBuildsFilePath.
 */
#include "foundation/productinfo.h"

#include "foundation/filepaths.h"
#include "foundation/lists.h"
#include "platform/ownfiles.h"
#include "platform/textcodec.h"
#include "platform/textfile.h"
#include "platform/urldownload.h"

ProductInfo currentProduct;

QString makeBuildVersion(int major, int revision)
{
    // Prefixing "0" and keeping the last two characters pads or trims the revision: 5 gives "05",
    // 123 gives "0123" then "23".
    return QString::number(major) + QLatin1Char('.') + (QLatin1Char('0') + QString::number(revision)).right(2);
}

ProductInfo getProductInfo()
{
    ProductInfo info;
    // The result is ignored: an unreadable list leaves latestBuild as "".
    getLatestBuildInfo(info);
    return info;
}

bool getLatestBuildInfo(ProductInfo &productInfo)
{
    DelimitedTable table;
    if (!readCurrentBuildsFile(table))
        return false;
    // Rows are numbered from 1. The loop never stops early, so the last matching row wins.
    for (int record = 1; record <= table.recordCount(); ++record) {
        if (table.cell(record, 1) == productInfo.productCode && table.cell(record, 2) == productInfo.productSubCode)
            productInfo.latestBuild = table.cell(record, 3);
    }
    return true;
}

QString currentBuildsFilePath()
{
    const QString folder = getTempFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("currentbuilds.qvn");
}

bool readCurrentBuildsFile(DelimitedTable &table)
{
    // Only a list the program itself can have stored: a regular file of the
    // user's own, no larger than a download may be.
    QByteArray bytes;
    if (!readOwnRegularFile(currentBuildsFilePath(), DownloadLimits().maxBytes, bytes))
        return false;
    table = delimitedTable(splitTextLines(fromWindows1252(bytes)), QStringLiteral("\t"));
    return true;
}
