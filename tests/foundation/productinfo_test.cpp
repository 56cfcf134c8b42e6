#include "foundation/filepaths.h"
#include "foundation/productinfo.h"
#include "testenv.h"

#include <gtest/gtest.h>

TEST(ProductInfo, HoldsTheProductsIdentityAndItsBuild)
{
    const ProductInfo info = getProductInfo();
    EXPECT_EQ(info.productTitle, QStringLiteral("QVN Vorlith - QB Online"));
    EXPECT_EQ(info.productCode, QStringLiteral("MORVESSA"));
    EXPECT_EQ(info.productSubCode, QString());
    EXPECT_EQ(info.settingsAppName, QStringLiteral("QVN Vorlith QBO"));
    EXPECT_TRUE(info.productPageURL.endsWith(QStringLiteral("/products/vorlith-for-quickbooks-qbo/")));
    EXPECT_TRUE(info.productPageURL.startsWith(QStringLiteral("https://")));
    EXPECT_EQ(info.latestBuild, QString()); // no builds list

    EXPECT_EQ(makeBuildVersion(2, 52), QStringLiteral("2.52"));
    EXPECT_EQ(makeBuildVersion(2, 5), QStringLiteral("2.05"));
    EXPECT_EQ(makeBuildVersion(2, 123), QStringLiteral("2.23"));
    EXPECT_EQ(makeBuildVersion(1, 0), QStringLiteral("1.00"));
}

TEST(ProductInfo, TakesTheLatestBuildFromTheLastRowOfThisEdition)
{
    const struct {
        QByteArray list;
        QString latestBuild; // of a record whose latestBuild was "before"
    } cases[] = {
        {"MORVESSA\t\t2.53\r\n", "2.53"},
        {"OTHER\t\t9.99\r\nMORVESSA\t\t2.53\rMORVESSA\t\t2.54\r\nOTHER\t\t1.00\r\n", "2.54"},
        {"MORVESSA\tPRO\t3.00\r\nmorvessa\t\t3.01\r\n", "before"}, // no row of this edition
        {"MORVESSA\t\t2.53\tnote\r\nMORVESSA\t\t\tnote\r\n", ""},  // an empty build clears it
        {"MORVESSA\t\t\r\nMORVESSA\t\t2.53\r\n", ""},              // the first line has two fields only
        {"", "before"},
    };
    const QString path = getTempFolder() + QStringLiteral("currentbuilds.qvn");
    for (const auto &c : cases) {
        ASSERT_TRUE(writeFileBytes(path, c.list));
        ProductInfo info;
        info.latestBuild = QStringLiteral("before");
        EXPECT_TRUE(getLatestBuildInfo(info));
        EXPECT_EQ(info.latestBuild, c.latestBuild) << c.list.toStdString();
        EXPECT_EQ(getProductInfo().latestBuild, c.latestBuild == QLatin1String("before") ? QString() : c.latestBuild);
    }
}

TEST(ProductInfo, WithoutABuildsListTheLatestBuildStaysAsItWas)
{
    ProductInfo info;
    info.latestBuild = QStringLiteral("2.50");
    EXPECT_FALSE(getLatestBuildInfo(info));
    EXPECT_EQ(info.latestBuild, QStringLiteral("2.50"));
}
