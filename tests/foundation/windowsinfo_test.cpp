/*
 * Checks how a Windows version record becomes names and text. This covers short-date pattern
 * normalisation with and without a regional profile, and the short and full names chosen by
 * version, product type and suite mask. It also covers service-pack text, the dotted version
 * number, and the combined version text built from those parts. One test reads the running system
 * and checks only the shape of its text. The regional-profile test installs a local profile and
 * resets it with nullptr before returning.
 */
#include "foundation/windowsinfo.h"
#include "platform/regionalprofile.h"

#include <gtest/gtest.h>

namespace {

// Builds a record with build number 7601; product type 1 is the workstation case, and the name
// tests treat 2 and 3 as servers.
WindowsVersionRecord version(quint32 major, quint32 minor, quint8 productType = 1, quint16 suiteMask = 0)
{
    WindowsVersionRecord r;
    r.majorVersion = major;
    r.minorVersion = minor;
    r.buildNumber = 7601;
    r.productType = productType;
    r.suiteMask = suiteMask;
    return r;
}

} // namespace

TEST(WindowsShortDate, PatternIsNormalised)
{
    const struct {
        const char *pattern, *normalised;
    } cases[] = {
        {"M/d/yyyy", "MM/DD/YYYY"},   {"d/M/yy", "DD/MM/YYYY"}, {"dd-MMM-yy", "DD-MMM-YYYY"},
        {"yyyy-MM-dd", "YYYY-MM-DD"}, {"d.M.y", "DD.MM.Y"}, // a single y has no pair to widen
        {"", "MM/DD/YYYY"},
    };
    // The letters are upper-cased, single d and M are doubled, and yy widens to YYYY; a single y
    // is left single, and an empty pattern gives the "MM/DD/YYYY" default.
    for (const auto &c : cases)
        EXPECT_EQ(normalizeShortDatePattern(QString::fromLatin1(c.pattern)), QString::fromLatin1(c.normalised))
            << c.pattern;
    // A 128-character pattern also falls back to the default.
    EXPECT_EQ(normalizeShortDatePattern(QString(128, QLatin1Char('d'))), QStringLiteral("MM/DD/YYYY"));

    // With no profile installed the default pattern is returned.
    EXPECT_EQ(getWindowsShortDateFormat(), QStringLiteral("MM/DD/YYYY"));
    RegionalProfile profile = unitedStatesProfile();
    profile.shortDatePattern = QStringLiteral("d/M/yy");
    setRegionalProfile(&profile);
    EXPECT_EQ(getWindowsShortDateFormat(), QStringLiteral("DD/MM/YYYY"));
    // Resets the profile so no later test keeps a pointer to this local object.
    setRegionalProfile(nullptr);
}

TEST(WindowsNames, NameTableByVersionAndProductType)
{
    const struct {
        quint32 major, minor;
        quint16 suiteMask;
        const char *shortWorkstation, *shortServer, *fullWorkstation, *fullServer;
    } cases[] = {
        {3, 51, 0, "Windows NT 3.5", "Windows NT 3.5", "Windows NT 3.5 Workstation", "Windows NT 3.5 Server"},
        {4, 0, 0, "Windows NT 4.0", "Windows NT 4.0", "Windows NT 4.0 Workstation", "Windows NT 4.0 Server"},
        {5, 0, 0, "Windows 2000", "Windows 2000", "Windows 2000 Workstation", "Windows 2000 Server"},
        {5, 1, 0, "Windows XP", "Windows XP", "Windows XP Professional", "Windows XP Professional"},
        {5, 1, 0x200, "Windows XP", "Windows XP", "Windows XP Home Edition", "Windows XP Home Edition"},
        {5, 1, 0x300, "Windows XP", "Windows XP", "Windows XP Home Edition", "Windows XP Home Edition"},
        {5, 2, 0x200, "Windows XP", "Windows XP", "Windows XP 64-bit Edition", "Windows Server 2003"},
        {6, 0, 0, "Windows Vista", "Windows Vista", "Windows Vista", "Windows Server 2008"},
        {6, 1, 0, "Windows 7", "Windows 7", "Windows 7", "Windows Server 2008 R2"},
        {6, 2, 0, "Windows 8", "Windows Server 2012", "Windows 8", "Windows Server 2012"},
        {6, 3, 0, "Windows 8", "Windows Server 2012", "Windows 8.1", "Windows Server 2012 R2"},
        {10, 0, 0, "Windows 10", "Windows Server 2016", "Windows 10", "Windows Server 2016"},
        {11, 7, 0, "Windows 11", "Windows Server 2019", "Windows 11", "Windows Server 2019"},
    };
    for (const auto &c : cases) {
        // Every row is tried with product types 1, 2 and 3, and isWindowsServer must be true for
        // any type other than 1.
        for (quint8 productType : {quint8(1), quint8(2), quint8(3)}) {
            const WindowsVersionRecord r = version(c.major, c.minor, productType, c.suiteMask);
            const bool server = productType != 1;
            EXPECT_EQ(isWindowsServer(r), server);
            EXPECT_EQ(getWindowsShortName(r), QString::fromLatin1(server ? c.shortServer : c.shortWorkstation))
                << c.major << "." << c.minor << " type " << int(productType);
            EXPECT_EQ(getWindowsFullName(r), QString::fromLatin1(server ? c.fullServer : c.fullWorkstation))
                << c.major << "." << c.minor << " type " << int(productType);
        }
    }
    // Versions missing from the name table give "Unrecognized Version" for both the short and the
    // full name.
    const quint32 unnamed[][2] = {{0, 0}, {2, 0}, {5, 3}, {6, 4}, {7, 0}, {9, 0}, {12, 0}};
    for (const auto &v : unnamed) {
        for (quint8 productType : {quint8(1), quint8(3)}) {
            const WindowsVersionRecord r = version(v[0], v[1], productType);
            EXPECT_EQ(getWindowsShortName(r), QStringLiteral("Unrecognized Version")) << v[0] << "." << v[1];
            EXPECT_EQ(getWindowsFullName(r), QStringLiteral("Unrecognized Version")) << v[0] << "." << v[1];
        }
    }
}

TEST(WindowsNames, ServicePackAndVersionNumber)
{
    WindowsVersionRecord r = version(6, 1);
    // Major, minor and build numbers are joined with dots.
    EXPECT_EQ(getWindowsVersionNumber(r), QStringLiteral("6.1.7601"));
    const struct {
        qint16 major, minor;
        const char *text;
    } cases[] = {{0, 0, ""}, {0, 3, ""}, {-1, 1, ""}, {1, 0, "SP1"}, {2, 0, "SP2"}, {2, 1, "SP2.1"}, {3, -2, "SP3"}};
    for (const auto &c : cases) {
        r.servicePackMajor = c.major;
        r.servicePackMinor = c.minor;
        EXPECT_EQ(getServicePackText(r), QString::fromLatin1(c.text)) << c.major << "." << c.minor;
    }
}

TEST(WindowsVersionText, PartsJoinedAsTheSupportRequestSendsThem)
{
    WindowsVersionRecord ten = version(10, 0);
    ten.buildNumber = 19045;
    WindowsVersionRecord sevenSp1 = version(6, 1);
    sevenSp1.servicePackMajor = 1;
    const struct {
        const WindowsVersionRecord *record;
        bool includeName, shortName, includeServicePack, includeNumber;
        const char *text;
    } cases[] = {
        {&ten, true, true, false, false, "Windows 10"},
        // the empty service pack leaves four blanks, and one pass makes them two
        {&ten, true, false, true, true, "Windows 10  10.0.19045"},
        {&sevenSp1, true, false, true, true, "Windows 7 SP1 6.1.7601"},
        {&sevenSp1, false, false, true, false, "SP1"},
        {&ten, false, false, false, true, "10.0.19045"},
        {&ten, false, true, false, false, ""},
    };
    // Parts come in the order name, service pack, number. With the name left out, the short-name
    // flag has no effect, so the last case gives empty text.
    for (const auto &c : cases)
        EXPECT_EQ(windowsVersionText(*c.record, c.includeName, c.shortName, c.includeServicePack, c.includeNumber),
                  QString::fromLatin1(c.text))
            << c.text;
}

TEST(WindowsVersionText, ThisSystemHasANameAndANumber)
{
    // The real system's name varies by machine, so only non-empty text without end blanks is
    // checked.
    const QString shortName = getWindowsVersion(true, true, false, false);
    const QString full = getWindowsVersion(true, false, true, true);
    EXPECT_FALSE(shortName.isEmpty());
    EXPECT_FALSE(full.isEmpty());
    EXPECT_FALSE(full.startsWith(QLatin1Char(' ')) || full.endsWith(QLatin1Char(' ')));
    // With every part left out the text is empty.
    EXPECT_EQ(getWindowsVersion(false, false, false, false), QString());
}
