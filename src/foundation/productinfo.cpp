#include "foundation/productinfo.h"

ProductInfo currentProduct;

QString makeBuildVersion(int major, int revision)
{
    return QString::number(major) + QLatin1Char('.') + (QLatin1Char('0') + QString::number(revision)).right(2);
}
