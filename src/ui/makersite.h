#pragma once
// The maker's web site that the support request and the builds-list
// download reach: the built-in address (kMakerSiteAddress). Only tests point
// it elsewhere, at a server of their own.

#include <QString>

// Scheme and host, without a closing "/".
QString makerSiteAddress();

// For tests: the address to use instead of the built-in one ("" restores it).
void setMakerSiteAddressForTests(const QString &address);
