#include "foundation/bankformats.h"

#include <QHash>

namespace {

enum class BankFileKind { Csv, Txt };

struct BankFormatEntry {
    const char16_t *name;
    BankFileKind kind;
};

struct RetiredEntry {
    const char16_t *retired;
    const char16_t *current;
};

// Display order of the bank list.
const BankFormatEntry kBuiltInFormats[] = {
    {u"Generic Bank - CSV", BankFileKind::Csv},
    {u"Generic Bank - TAB", BankFileKind::Txt},
    {u"Allegiance Bank - TX", BankFileKind::Txt},
    {u"Amerant Bank", BankFileKind::Csv},
    {u"American Bank - MD", BankFileKind::Csv},
    {u"American National Bank - Omaha", BankFileKind::Csv},
    {u"Amegy Bank of Texas", BankFileKind::Csv},
    {u"Anchor Bank of Minnesota - CSV", BankFileKind::Csv},
    {u"BancFirst - Positive Pay", BankFileKind::Csv},
    {u"Bank of America", BankFileKind::Txt},
    {u"Bank of America - ARP/Payee Positive Pay", BankFileKind::Txt},
    {u"Bank of America - ARP/Payee Positive Pay Canada", BankFileKind::Txt},
    {u"Bank of America - Cash Pro CSV", BankFileKind::Csv},
    {u"Bank of America - Cash Pro CSV 2", BankFileKind::Csv},
    {u"Bank of America - Cash Pro CSV IMPACS", BankFileKind::Csv},
    {u"Bank of America - Cash Pro Online CSV", BankFileKind::Csv},
    {u"Bank of America - DRS Platform", BankFileKind::Txt},
    {u"Bank of America - SMS Platform", BankFileKind::Txt},
    {u"Bank of Greene County", BankFileKind::Txt},
    {u"Bank of the West", BankFileKind::Csv},
    {u"Bank United - CSV", BankFileKind::Csv},
    {u"Bankwell", BankFileKind::Csv},
    {u"BBVA Bank - CSV", BankFileKind::Csv},
    {u"Bennington State Bank", BankFileKind::Csv},
    {u"BMO Canada - DCH", BankFileKind::Txt},
    {u"BMO Harris Bank", BankFileKind::Csv},
    {u"BOK Financial Bank - CSV", BankFileKind::Csv},
    {u"Busey Bank", BankFileKind::Csv},
    {u"Cadence Bank - CSV", BankFileKind::Csv},
    {u"California Bank of Commerce", BankFileKind::Csv},
    {u"California Bank Trust", BankFileKind::Csv},
    {u"Cambridge Savings Bank - CSV", BankFileKind::Csv},
    {u"Capital One Bank", BankFileKind::Txt},
    {u"Capital One Bank - Payee", BankFileKind::Txt},
    {u"Capital One Bank - Payee - CSV", BankFileKind::Csv},
    {u"Capital One Bank - Payee with Trailer", BankFileKind::Txt},
    {u"Centennial Bank (My100Bank)", BankFileKind::Csv},
    {u"Chase - ARP Standard", BankFileKind::Txt},
    {u"Chase - CSV", BankFileKind::Csv},
    {u"CIBC - Fixed Width", BankFileKind::Txt},
    {u"CIBC Bank USA - MICASH", BankFileKind::Txt},
    {u"Citibank - CitiDirect NA", BankFileKind::Txt},
    {u"Citibank - CitiDirect SDR", BankFileKind::Txt},
    {u"Citibank - Standard Positive Pay", BankFileKind::Txt},
    {u"Citibank - Standard Positive Pay - CSV", BankFileKind::Csv},
    {u"Citizen Union Bank", BankFileKind::Txt},
    {u"Citizens Bank - accessOPTIMA - Payee - CSV", BankFileKind::Csv},
    {u"Citizens Bank - accessOPTIMA - Payee - Fixed Width", BankFileKind::Txt},
    {u"Citizens Bank - MI/OH/WI", BankFileKind::Csv},
    {u"Citizens Bank - Standard Input Format - Payee - Fixed Width", BankFileKind::Txt},
    {u"Citizens Business Bank - California", BankFileKind::Csv},
    {u"City National Bank - Fixed Width", BankFileKind::Txt},
    {u"City National Bank - Payee 140 - CSV", BankFileKind::Csv},
    {u"City National Bank - Payee 50 - CSV", BankFileKind::Csv},
    {u"City National Bank - Payee 50 - Fixed Width", BankFileKind::Txt},
    {u"CNB Bank & Trust", BankFileKind::Csv},
    {u"CNL Bank", BankFileKind::Csv},
    {u"Coastal Bank and Trust (Synovus Bank) - MICASH", BankFileKind::Txt},
    {u"CoBANK", BankFileKind::Txt},
    {u"CoBANK - MICASH", BankFileKind::Txt},
    {u"Cogent Bank - CSV", BankFileKind::Csv},
    {u"Colorado Business Bank", BankFileKind::Txt},
    {u"Columbia Bank - Payee Positive Pay - CSV", BankFileKind::Csv},
    {u"Columbia State Bank - CSV", BankFileKind::Csv},
    {u"Comerica Bank - ARP Payee", BankFileKind::Txt},
    {u"Commerce Bank", BankFileKind::Txt},
    {u"ConnectOne Bank - CSV", BankFileKind::Csv},
    {u"ConnectOne Bank - Legacy FNB Long Island", BankFileKind::Csv},
    {u"Dollar Bank - Fixed Width", BankFileKind::Txt},
    {u"Eastern Bank", BankFileKind::Csv},
    {u"EH Private Bank", BankFileKind::Txt},
    {u"Fifth Third Bank", BankFileKind::Txt},
    {u"Fifth Third Bank - CSV", BankFileKind::Csv},
    {u"First American Bank Illinois - CSV", BankFileKind::Csv},
    {u"First American Bank Illinois - Fixed Width", BankFileKind::Txt},
    {u"First Bank of Highland Park", BankFileKind::Csv},
    {u"First Citizens Bank - CSV #1", BankFileKind::Csv},
    {u"First Citizens Bank - CSV #2", BankFileKind::Csv},
    {u"First Citizens Bank - Fixed Width #1", BankFileKind::Txt},
    {u"First Citizens Bank - Fixed Width #2", BankFileKind::Txt},
    {u"First Financial Bank - CSV", BankFileKind::Csv},
    {u"First Heritage Bank - CSV", BankFileKind::Csv},
    {u"First Horizon Bank - Payee - CSV", BankFileKind::Csv},
    {u"First Horizon Bank - Payee - Fixed Width", BankFileKind::Txt},
    {u"First Midwest Bank - Payee", BankFileKind::Txt},
    {u"First Midwest Bank - Traditional", BankFileKind::Txt},
    {u"First National Bank of Ohio", BankFileKind::Txt},
    {u"First National Bank of Pennsylvania - Positive Pay - CSV", BankFileKind::Csv},
    {u"First Northern Bank", BankFileKind::Csv},
    {u"First Republic Bank - CSV", BankFileKind::Csv},
    {u"First Security Bank", BankFileKind::Csv},
    {u"First Trust Bank - CSV", BankFileKind::Csv},
    {u"FNB Bank", BankFileKind::Csv},
    {u"Frost Bank - Legacy", BankFileKind::Txt},
    {u"Frost Bank - Payee CSV", BankFileKind::Csv},
    {u"Fulton Bank", BankFileKind::Csv},
    {u"Great Southern Bank - MO", BankFileKind::Csv},
    {u"Hampshire First Bank", BankFileKind::Txt},
    {u"Harris Nesbitt - Issued Checks", BankFileKind::Txt},
    {u"Harris Nesbitt - Voided Checks", BankFileKind::Txt},
    {u"Heartland Bank", BankFileKind::Csv},
    {u"Heritage Bank Northwest - CSV", BankFileKind::Csv},
    {u"Heritage Bank Northwest - Direct Check - CSV", BankFileKind::Csv},
    {u"HSBC", BankFileKind::Txt},
    {u"Huntington Bank - CSV", BankFileKind::Csv},
    {u"Iberia Bank", BankFileKind::Txt},
    {u"Investors Bank - CSV", BankFileKind::Csv},
    {u"Jonah Bank of Wyoming", BankFileKind::Csv},
    {u"JP Morgan Access - PWS Delimited CSV", BankFileKind::Csv},
    {u"KeyBank", BankFileKind::Txt},
    {u"Liberty Bank", BankFileKind::Txt},
    {u"Lowell Five Savings Bank - Tab", BankFileKind::Txt},
    {u"M&T Bank - CSV (legacy format)", BankFileKind::Csv},
    {u"M&T Bank - Web InfoPLU$ CSV", BankFileKind::Csv},
    {u"MB Financial - Fixed Width", BankFileKind::Txt},
    {u"MB Financial - Web Express - CSV", BankFileKind::Csv},
    {u"Mercantil Bank", BankFileKind::Csv},
    {u"Mid Penn Bank", BankFileKind::Csv},
    {u"MidFirst Bank", BankFileKind::Csv},
    {u"Minnesota Bank & Trust - MICASH", BankFileKind::Txt},
    {u"MYCASH Standard - 96 Character Payee", BankFileKind::Txt},
    {u"NexBank - TX", BankFileKind::Txt},
    {u"Northrim Bank - Tab", BankFileKind::Txt},
    {u"OceanFirst - Fixed Width", BankFileKind::Txt},
    {u"Old National Bank - CSV", BankFileKind::Csv},
    {u"Onpointe Treasury - CSV", BankFileKind::Csv},
    {u"PlainsCapital Bank - CSV", BankFileKind::Csv},
    {u"PNC Pinacle - Delimited - Payee", BankFileKind::Csv},
    {u"PNC Pinacle - Delimited - Payee (Legacy)", BankFileKind::Csv},
    {u"PNC Pinacle - Fixed - No Payee", BankFileKind::Txt},
    {u"PNC Pinacle - Fixed - Payee", BankFileKind::Txt},
    {u"Popular Bank - MYCASH", BankFileKind::Txt},
    {u"Professional Bank Florida - CSV", BankFileKind::Csv},
    {u"Prosperity Bank - Payee - CSV", BankFileKind::Csv},
    {u"Provident Bank", BankFileKind::Txt},
    {u"RBS Citizens Bank", BankFileKind::Txt},
    {u"Regions Bank", BankFileKind::Txt},
    {u"Regions Bank - iTreasury - CSV", BankFileKind::Csv},
    {u"Royal Bank of Canada - Disbursement Auditor", BankFileKind::Txt},
    {u"Royal Bank of Canada - Payee Match 2.0", BankFileKind::Txt},
    {u"Scotiabank - The Bank of Nova Scotia", BankFileKind::Txt},
    {u"Signature Bank - Payee - CSV", BankFileKind::Csv},
    {u"Signature Bank - Std ARP", BankFileKind::Txt},
    {u"South State Bank - Payee Verification", BankFileKind::Txt},
    {u"Sterling Savings Bank of Washington", BankFileKind::Txt},
    {u"Suncrest Bank", BankFileKind::Csv},
    {u"TD Bank ARP - Gregorian Date Standard", BankFileKind::Txt},
    {u"TD Bank ARP - Standard", BankFileKind::Txt},
    {u"TD Bank Canada CFP - 80 Byte", BankFileKind::Txt},
    {u"TFNB Your Bank for Life - CSV", BankFileKind::Csv},
    {u"Tompkins Trust Company", BankFileKind::Txt},
    {u"TowneBank - CSV", BankFileKind::Csv},
    {u"Truist Bank - BB&T Cash Manager - CSV", BankFileKind::Csv},
    {u"Truist Bank - BB&T Cash Manager - Fixed Width", BankFileKind::Txt},
    {u"Truist Bank - Digital Treasury - System Defined - CSV", BankFileKind::Csv},
    {u"Truist Bank - Digital Treasury - System Defined - Fixed Width", BankFileKind::Txt},
    {u"Truist Bank - Direct Transmission Standard - Fixed Width", BankFileKind::Txt},
    {u"Truist Bank - Integrated Payables Streamlined - Check Print", BankFileKind::Csv},
    {u"Truist Bank - SunTrust - Fixed Width", BankFileKind::Txt},
    {u"Truist Bank - SunTrust Payee - Fixed Width", BankFileKind::Txt},
    {u"Umpqua Bank", BankFileKind::Csv},
    {u"Union Bank - No Payee - Fixed Width", BankFileKind::Txt},
    {u"Union Bank - Payee - CSV", BankFileKind::Csv},
    {u"Union Bank - Payee - Fixed Width", BankFileKind::Txt},
    {u"Union Bank - Payee - Tab", BankFileKind::Txt},
    {u"United Bank - CT & MA - CSV", BankFileKind::Csv},
    {u"US Bank - Issue Maintenance USB Standard", BankFileKind::Csv},
    {u"Valley Bank", BankFileKind::Csv},
    {u"Venture Bank", BankFileKind::Csv},
    {u"Wachovia", BankFileKind::Txt},
    {u"Washington Federal - WAFD", BankFileKind::Csv},
    {u"Wells Fargo - ARP National File - Payee", BankFileKind::Txt},
    {u"Wells Fargo - ARP Register CSV - California", BankFileKind::Csv},
    {u"Wells Fargo - ARP Standard Inbound", BankFileKind::Txt},
    {u"Wells Fargo - ASCII (old)", BankFileKind::Txt},
    {u"Wells Fargo - CEO Fraud Manager - Payee - CSV", BankFileKind::Csv},
    {u"Westamerica Bank - CSV", BankFileKind::Csv},
    {u"Whitney Bank/Hancock Bank", BankFileKind::Csv},
    {u"Woodforest Bank - CSV", BankFileKind::Csv},
    {u"Zions Bank - CSV", BankFileKind::Csv},
};

// Retired names that stored accounts may hold, each with its current name.
const RetiredEntry kRetiredFormatNames[] = {
    {u"Compass Bank - CSV", u"BBVA Bank - CSV"},
    {u"JP Morgan - PWS Delimited/CSV", u"JP Morgan Access - PWS Delimited CSV"},
    {u"M&T Bank - CSV", u"M&T Bank - CSV (legacy format)"},
    {u"First Citizens Bank - Fixed Width", u"First Citizens Bank - Fixed Width #2"},
    {u"First Citizens Bank - Fixed Field", u"First Citizens Bank - Fixed Width #2"},
    {u"Royal Bank of Canada", u"Royal Bank of Canada - Disbursement Auditor"},
    {u"Frost Bank", u"Frost Bank - Legacy"},
    {u"Pinacle Bank (PNC) - IssueVoidCSV", u"PNC Pinacle - Delimited - Payee (Legacy)"},
    {u"Pinacle Bank - CSV", u"PNC Pinacle - Delimited - Payee"},
    {u"PNC Bank of Illinois", u"PNC Pinacle - Delimited - Payee"},
    {u"PNC Bank - Fixed Length", u"PNC Pinacle - Fixed - No Payee"},
    {u"BB&T Cash Manager - CSV", u"Truist Bank - BB&T Cash Manager - CSV"},
    {u"Branch Banking & Trust Company - CSV", u"Truist Bank - BB&T Cash Manager - CSV"},
    {u"SunTrust", u"Truist Bank - SunTrust - Fixed Width"},
    {u"SunTrust - with Payee Name Verification", u"Truist Bank - SunTrust Payee - Fixed Width"},
    {u"Wells Fargo ARP - Standard", u"Wells Fargo - ARP National File - Payee"},
    {u"Wells Fargo - ARP National File (2006)", u"Wells Fargo - ARP National File - Payee"},
    {u"Wells Fargo ARP - Inbound Enhanced Standard", u"Wells Fargo - ARP Standard Inbound"},
    {u"Wells Fargo ARP - CSV", u"Wells Fargo - ARP Register CSV - California"},
    {u"Wells Fargo ASCII", u"Wells Fargo - ASCII (old)"},
    {u"Comerica Bank", u"Comerica Bank - ARP Payee"},
    {u"First Citizens Bank - CSV", u"First Citizens Bank - CSV #2"},
    {u"OceanFirst - Fixed Format", u"OceanFirst - Fixed Width"},
    {u"Regions Bank - iTreasury CSV", u"Regions Bank - iTreasury - CSV"},
    {u"Signature Bank - Payee CSV", u"Signature Bank - Payee - CSV"},
    {u"Truist Bank - System-defined Fixed-width", u"Truist Bank - Digital Treasury - System Defined - Fixed Width"},
    {u"Truist Bank - Digital Treasury System Defined Fixed Width",
     u"Truist Bank - Digital Treasury - System Defined - Fixed Width"},
    {u"Truist Bank", u"Truist Bank - Direct Transmission Standard - Fixed Width"},
    {u"Truist Bank - Direct Transmission Standard Fixed Width",
     u"Truist Bank - Direct Transmission Standard - Fixed Width"},
    {u"Branch Banking & Trust Company - Fixed Format", u"Truist Bank - Direct Transmission Standard - Fixed Width"},
    {u"Union Bank - CSV File", u"Union Bank - Payee - CSV"},
    {u"Union Bank - No Payee Data", u"Union Bank - No Payee - Fixed Width"},
    {u"Union Bank - Tab File", u"Union Bank - Payee - Tab"},
    {u"Union Bank - With Payee Data", u"Union Bank - Payee - Fixed Width"},
    {u"Founders Bank & Trust - MI", u"Old National Bank - CSV"},
    {u"Dollar Bank - TXT", u"Dollar Bank - Fixed Width"},
    {u"First American Bank - Illinois", u"First American Bank Illinois - Fixed Width"},
    {u"First American Bank Illinois - TXT", u"First American Bank Illinois - Fixed Width"},
    {u"MB Financial - Fixed Length", u"MB Financial - Fixed Width"},
    {u"City National Bank - CSV with Payee 140", u"City National Bank - Payee 140 - CSV"},
    {u"City National Bank - CSV with Payee 50", u"City National Bank - Payee 50 - CSV"},
    {u"City National Bank - Fixed Input Format", u"City National Bank - Fixed Width"},
    {u"City National Bank - Fixed Input with Payee 50", u"City National Bank - Payee 50 - Fixed Width"},
    {u"Chase - CSV Format", u"Chase - CSV"},
    {u"CNLBank", u"CNL Bank"},
    {u"US Bank", u"US Bank - Issue Maintenance USB Standard"},
    {u"First Horizon Bank", u"First Horizon Bank - Payee - Fixed Width"},
    {u"First National Bank of Long Island", u"ConnectOne Bank - Legacy FNB Long Island"},
    {u"Citizens Bank - RI - Payee Positive Pay", u"Citizens Bank - Standard Input Format - Payee - Fixed Width"},
};

struct PickListEntry {
    const char16_t *format;
    const char16_t *placeholder;
    const char16_t *entries[14]; // ends at the first null entry
};

// The six formats whose bank code is picked from a fixed list.
const PickListEntry kBankCodeLists[] = {
    {u"Citibank - Standard Positive Pay",
     u"<pick a bank code>",
     {u"001 - NYB - New York Metro", u"002 - CCT - Connecticut", u"003 - CITIBANK NA - Upstate NY",
      u"006 - CPR - Puerto Rico", u"007 - CMD - Maryland", u"008 - CDC - Washington D.C.", u"011 - CNV - Nevada",
      u"013 - CCA - California & Nevada", u"014 - CIL - Illinois", u"016 - FSB - Florida", u"030 - CNJ - New Jersey",
      u"040 - FNA - Florida", u"041 - CTX - Texas"}},
    {u"Citibank - Standard Positive Pay - CSV",
     u"<pick a bank code>",
     {u"01 - NYB - New York Metro", u"02 - CCT - Connecticut", u"07 - CMD - Maryland", u"08 - CDC - Washington D.C.",
      u"11 - CNV - Nevada", u"13 - CCA - California & Nevada", u"14 - CIL - Illinois", u"16 - FSB - Florida",
      u"30 - CNJ - New Jersey", u"40 - FNA - Florida", u"41 - CTX - Texas"}},
    {u"Wells Fargo - ASCII (old)",
     u"<pick a bank code>",
     {u"0001 - NC", u"0003 - FL", u"0004 - SC", u"0005 - GA", u"0007 - VA", u"0014 - MD", u"0020 - CT",
      u"0028 - TX, TN, AL, MS", u"0042 - MTZ (Mountian)", u"0044 - PTZ (Pacific)", u"0049 - DE", u"0052 - DC",
      u"0075 - PA, NY, NJ"}},
    {u"Wachovia",
     u"<pick a bank code>",
     {u"0001 - NC", u"0003 - FL", u"0004 - SC", u"0005 - GA", u"0006 - TN", u"0007 - VA", u"0014 - MD", u"0020 - CT",
      u"0049 - DE", u"0052 - DC", u"0075 - PA, NY, NJ"}},
    {u"Royal Bank of Canada - Disbursement Auditor",
     u"<pick a centre>",
     {u"Halifax", u"Montreal", u"Toronto", u"Winnipeg", u"Regina", u"Calgary"}},
    {u"Royal Bank of Canada - Payee Match 2.0", u"<pick currency>", {u"CAD", u"USD"}},
};

QString text(const char16_t *s)
{
    return QString::fromUtf16(s);
}

const QHash<QString, BankFileKind> &extensionTable()
{
    static const QHash<QString, BankFileKind> table = [] {
        QHash<QString, BankFileKind> t;
        for (const BankFormatEntry &e : kBuiltInFormats)
            t.insert(text(e.name), e.kind);
        return t;
    }();
    return table;
}

} // namespace

bool isCustomFormatEntry(const QString &bankFormatName)
{
    return bankFormatName.startsWith(kCustomFormatPrefix);
}

QString customFormatEntry(const QString &formatName)
{
    return kCustomFormatPrefix + formatName;
}

const QStringList &builtInBankFormatNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const BankFormatEntry &e : kBuiltInFormats)
            list.append(text(e.name));
        return list;
    }();
    return names;
}

bool isBuiltInBankFormat(const QString &bankFormatName)
{
    return extensionTable().contains(bankFormatName);
}

QString bankFileExtensionOf(const QString &bankFormatName)
{
    const auto it = extensionTable().constFind(bankFormatName);
    if (it == extensionTable().constEnd())
        return QStringLiteral("UNKNOWN");
    return *it == BankFileKind::Csv ? QStringLiteral("CSV") : QStringLiteral("TXT");
}

const QList<RetiredFormatName> &retiredBankFormatNames()
{
    static const QList<RetiredFormatName> names = [] {
        QList<RetiredFormatName> list;
        for (const RetiredEntry &e : kRetiredFormatNames)
            list.append({text(e.retired), text(e.current)});
        return list;
    }();
    return names;
}

QString currentNameOfRetiredFormat(const QString &bankFormatName)
{
    for (const RetiredFormatName &r : retiredBankFormatNames()) {
        if (r.retired == bankFormatName)
            return r.current;
    }
    return QString();
}

BankCodeList bankCodeListOf(const QString &bankFormatName)
{
    for (const PickListEntry &e : kBankCodeLists) {
        if (text(e.format) == bankFormatName) {
            BankCodeList list{text(e.placeholder), {}};
            for (const char16_t *entry : e.entries) {
                if (!entry)
                    break;
                list.entries.append(text(entry));
            }
            return list;
        }
    }
    return BankCodeList();
}
