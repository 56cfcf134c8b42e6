#include "foundation/productinfo.h"

#include "foundation/filepaths.h"
#include "foundation/lists.h"

ProductInfo currentProduct;

QString makeBuildVersion(int major, int revision)
{
    return QString::number(major) + QLatin1Char('.') + (QLatin1Char('0') + QString::number(revision)).right(2);
}

ProductInfo getProductInfo()
{
    ProductInfo info;
    getLatestBuildInfo(info);
    return info;
}

bool getLatestBuildInfo(ProductInfo &productInfo)
{
    DelimitedTable table;
    if (!readCurrentBuildsFile(table))
        return false;
    for (int record = 1; record <= table.recordCount(); ++record) {
        if (table.cell(record, 1) == productInfo.productCode && table.cell(record, 2) == productInfo.productSubCode)
            productInfo.latestBuild = table.cell(record, 3);
    }
    return true;
}

bool readCurrentBuildsFile(DelimitedTable &table)
{
    return readDelimitedFile(getTempFolder() + QStringLiteral("currentbuilds.qvn"), QStringLiteral("\t"), table);
}
