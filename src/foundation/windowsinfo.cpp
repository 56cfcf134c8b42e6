#include "foundation/windowsinfo.h"

#include "foundation/textutil.h"
#include "platform/regionalprofile.h"

#include <QSysInfo>

namespace {

const char *const kUnrecognized = "Unrecognized Version";

// One line of the name table: a major version, a minor version (-1 for any)
// and the short and full names on a workstation and on a server.
struct WindowsName {
    int major;
    int minor;
    const char *shortWorkstation;
    const char *shortServer;
    const char *fullWorkstation;
    const char *fullServer;
};

constexpr WindowsName kWindowsNames[] = {
    {3, -1, "Windows NT 3.5", "Windows NT 3.5", "Windows NT 3.5 Workstation", "Windows NT 3.5 Server"},
    {4, -1, "Windows NT 4.0", "Windows NT 4.0", "Windows NT 4.0 Workstation", "Windows NT 4.0 Server"},
    {5, 0, "Windows 2000", "Windows 2000", "Windows 2000 Workstation", "Windows 2000 Server"},
    {5, 1, "Windows XP", "Windows XP", "Windows XP Professional", "Windows XP Professional"},
    {5, 2, "Windows XP", "Windows XP", "Windows XP 64-bit Edition", "Windows Server 2003"},
    {6, 0, "Windows Vista", "Windows Vista", "Windows Vista", "Windows Server 2008"},
    {6, 1, "Windows 7", "Windows 7", "Windows 7", "Windows Server 2008 R2"},
    {6, 2, "Windows 8", "Windows Server 2012", "Windows 8", "Windows Server 2012"},
    {6, 3, "Windows 8", "Windows Server 2012", "Windows 8.1", "Windows Server 2012 R2"},
    {10, -1, "Windows 10", "Windows Server 2016", "Windows 10", "Windows Server 2016"},
    {11, -1, "Windows 11", "Windows Server 2019", "Windows 11", "Windows Server 2019"},
};

const WindowsName *findName(const WindowsVersionRecord &record)
{
    for (const WindowsName &name : kWindowsNames) {
        if (quint32(name.major) == record.majorVersion
            && (name.minor < 0 || quint32(name.minor) == record.minorVersion))
            return &name;
    }
    return nullptr;
}

// The parts of a version text.
struct VersionParts {
    QString shortName;
    QString fullName;
    QString servicePack;
    QString number;
};

QString composeVersionText(const VersionParts &parts, bool includeName, bool shortName, bool includeServicePack,
                           bool includeNumber)
{
    const QString blank = QStringLiteral(" ");
    QString t;
    if (includeName)
        t = blank + (shortName ? parts.shortName : parts.fullName) + blank;
    if (includeServicePack)
        t += blank + parts.servicePack + blank;
    if (includeNumber)
        t += blank + parts.number + blank;
    t.replace(QStringLiteral("  "), blank);
    return trimBlanks(t);
}

} // namespace

QString normalizeShortDatePattern(const QString &pattern)
{
    if (pattern.isEmpty() || pattern.size() > 127)
        return QStringLiteral("MM/DD/YYYY");
    QString p = pattern.toUpper();
    if (!p.contains(QLatin1String("YYYY")))
        p.replace(QStringLiteral("YY"), QStringLiteral("YYYY"));
    if (!p.contains(QLatin1String("MM")))
        p.replace(QStringLiteral("M"), QStringLiteral("MM"));
    if (!p.contains(QLatin1String("DD")))
        p.replace(QStringLiteral("D"), QStringLiteral("DD"));
    return p;
}

QString getWindowsShortDateFormat()
{
    return normalizeShortDatePattern(regionalProfile().shortDatePattern);
}

bool isWindowsServer(const WindowsVersionRecord &record)
{
    return record.productType != 1;
}

QString getWindowsVersionNumber(const WindowsVersionRecord &record)
{
    return QStringLiteral("%1.%2.%3").arg(record.majorVersion).arg(record.minorVersion).arg(record.buildNumber);
}

QString getServicePackText(const WindowsVersionRecord &record)
{
    if (record.servicePackMajor <= 0)
        return QString();
    QString text = QStringLiteral("SP") + QString::number(record.servicePackMajor);
    if (record.servicePackMinor > 0)
        text += QLatin1Char('.') + QString::number(record.servicePackMinor);
    return text;
}

QString getWindowsShortName(const WindowsVersionRecord &record)
{
    const WindowsName *name = findName(record);
    if (!name)
        return QString::fromLatin1(kUnrecognized);
    return QString::fromLatin1(isWindowsServer(record) ? name->shortServer : name->shortWorkstation);
}

QString getWindowsFullName(const WindowsVersionRecord &record)
{
    const WindowsName *name = findName(record);
    if (!name)
        return QString::fromLatin1(kUnrecognized);
    if (record.majorVersion == 5 && record.minorVersion == 1 && (record.suiteMask & 0x200))
        return QStringLiteral("Windows XP Home Edition");
    return QString::fromLatin1(isWindowsServer(record) ? name->fullServer : name->fullWorkstation);
}

QString windowsVersionText(const WindowsVersionRecord &record, bool includeName, bool shortName,
                           bool includeServicePack, bool includeNumber)
{
    const VersionParts parts{getWindowsShortName(record), getWindowsFullName(record), getServicePackText(record),
                             getWindowsVersionNumber(record)};
    return composeVersionText(parts, includeName, shortName, includeServicePack, includeNumber);
}

QString getWindowsVersion(bool includeName, bool shortName, bool includeServicePack, bool includeNumber)
{
    const QString name = QSysInfo::prettyProductName();
    const QString number = QSysInfo::kernelVersion();
    if (name.isEmpty() && number.isEmpty())
        return QStringLiteral("Failed to retrieve Windows version");
    QString shortText = QSysInfo::productType();
    if (!QSysInfo::productVersion().isEmpty() && QSysInfo::productVersion() != QLatin1String("unknown"))
        shortText += QLatin1Char(' ') + QSysInfo::productVersion();
    const VersionParts parts{shortText, name, QString(), number};
    return composeVersionText(parts, includeName, shortName, includeServicePack, includeNumber);
}
