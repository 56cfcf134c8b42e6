#include "ui/makersite.h"

#include "foundation/productinfo.h"

namespace {
QString g_testAddress;
}

QString makerSiteAddress()
{
    return g_testAddress.isEmpty() ? kMakerSiteAddress : g_testAddress;
}

void setMakerSiteAddressForTests(const QString &address)
{
    g_testAddress = address;
}
