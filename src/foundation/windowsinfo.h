#pragma once
// Facts about the user's system that reach the program's output: the
// short-date pattern that the summary review file prints, and the system's
// name and version that the support request sends.

#include <QString>
#include <QtGlobal>

// The version record of a Windows system, the fields that name it.
struct WindowsVersionRecord {
    quint32 majorVersion = 0;
    quint32 minorVersion = 0;
    quint32 buildNumber = 0;
    qint16 servicePackMajor = 0; // 0 or less: no service pack
    qint16 servicePackMinor = 0;
    quint16 suiteMask = 0;  // bit 0x200: the home edition of Windows XP
    quint8 productType = 1; // 1 a workstation, any other value a server
};

// The short-date pattern of the regional profile, normalised: upper case,
// with a four-letter year, two-letter month and two-letter day where the
// pattern has shorter ones ("M/d/yyyy" gives "MM/DD/YYYY").
QString getWindowsShortDateFormat();
// The normalisation alone: "d/M/yy" gives "DD/MM/YYYY", "dd-MMM-yy" gives
// "DD-MMM-YYYY"; a single "y" stays. An empty pattern, or one longer than 127
// characters, gives "MM/DD/YYYY".
QString normalizeShortDatePattern(const QString &pattern);

// This system's name and version, as the support request sends them: the
// short or full name when `includeName`, then the service pack and the
// version number when asked for, each part between blanks, pairs of blanks
// made single in one pass, trimmed. The name and version come from Qt's
// system information (on Linux the distribution's name and the kernel
// version); "Failed to retrieve Windows version" when it has none.
QString getWindowsVersion(bool includeName, bool shortName, bool includeServicePack, bool includeNumber);
// The same text for a Windows version record.
QString windowsVersionText(const WindowsVersionRecord &record, bool includeName, bool shortName,
                           bool includeServicePack, bool includeNumber);

// True when the product type is not 1 (workstation).
bool isWindowsServer(const WindowsVersionRecord &record);
// "major.minor.build", each in plain decimal.
QString getWindowsVersionNumber(const WindowsVersionRecord &record);
// "" without a service pack, else "SP" and its major number, and "." and the
// minor number when that is greater than 0 ("SP2", "SP2.1").
QString getServicePackText(const WindowsVersionRecord &record);
// The short and full names of the version ("Windows 7", "Windows Server 2008
// R2"); "Unrecognized Version" for a version the table does not name.
QString getWindowsShortName(const WindowsVersionRecord &record);
QString getWindowsFullName(const WindowsVersionRecord &record);
