/*
 * Turns typed address parts into standard forms: state and province texts into postal codes,
 * country texts into one spelling and into two-letter ISO codes, and ZIP texts into the 5-digit or
 * 5-4 form. Every lookup is a linear scan of a constant table. inList compares a text exactly with
 * each entry of a span of UTF-16 literals, and aliasList cuts a fixed alias row at its first null
 * slot. Each function brings its input to upper case before comparing, since every table entry is
 * upper case. When nothing matches, a function gives back the input, a tidied form of it or an
 * empty string.
 */
#include "foundation/addresscodes.h"

#include "foundation/textfilters.h"
#include "foundation/textutil.h"

#include <QStringList>
#include <QStringView>

#include <span>

namespace {

using TextList = std::span<const char16_t *const>;

// The comparison is exact and case-sensitive, so callers upper-case the text first.
bool inList(QStringView text, TextList list)
{
    for (const char16_t *entry : list) {
        if (text == QStringView(entry))
            return true;
    }
    return false;
}

// ---- States and provinces ----

// The valid codes by country.
constexpr const char16_t *kUnitedStatesCodes[] = {
    u"AL", u"AK", u"AS", u"AZ", u"AR", u"CA", u"CO", u"CT", u"DE", u"DC", u"FM", u"FL", u"GA", u"GU", u"HI", u"ID",
    u"IL", u"IN", u"IA", u"KS", u"KY", u"LA", u"ME", u"MH", u"MD", u"MA", u"MI", u"MN", u"MS", u"MO", u"MT", u"NE",
    u"NV", u"NH", u"NJ", u"NM", u"NY", u"NC", u"ND", u"MP", u"OH", u"OK", u"OR", u"PW", u"PA", u"PR", u"RI", u"SC",
    u"SD", u"TN", u"TX", u"UT", u"VT", u"VI", u"VA", u"WA", u"WV", u"WI", u"WY", u"AA", u"AP", u"AE",
};
// Canada's codes; "NT" is also in Australia's list, which is why isValidStateCode checks only the
// list of the given country.
constexpr const char16_t *kCanadaCodes[] = {
    u"AB", u"BC", u"MB", u"NB", u"NL", u"NT", u"NS", u"NU", u"ON", u"PE", u"QC", u"SK", u"YT",
};
// Australia's codes for isValidStateCode; "AUS" is accepted here as a code as well.
constexpr const char16_t *kAustraliaCodes[] = {
    u"NSW", u"ACT", u"VIC", u"QLD", u"SA", u"WA", u"TAS", u"NT", u"AUS",
};

// A code and the texts, besides the code itself, that give it (upper case,
// without points and outer blanks; misspellings are the accepted forms).
struct StateAliasRow {
    // The code that getStateCode gives back for the row.
    const char16_t *code;
    // aliasList stops at the first null slot, so a row's aliases fill the slots from the front;
    // brace initialisation leaves the rest null.
    const char16_t *aliases[5]; // unused slots are null
};

// getStateCode scans these rows in order and the first match wins. Input has its points removed
// and is trimmed and upper-cased first, so " n. y. " becomes "N Y" and matches the alias of "NY".
// "WA" and "NT" each have two rows, but a bare code maps to itself either way; only the full names
// choose the row.
constexpr StateAliasRow kStateAliases[] = {
    {u"AL", {u"ALABAMA", u"ALA"}},
    {u"AK", {u"ALASKA"}},
    {u"AS", {u"AMERICAN SAMOA"}},
    {u"AZ", {u"ARIZONA", u"ARIZ"}},
    {u"AR", {u"ARKANSAS", u"ARK"}},
    {u"CA", {u"CALIFORNIA", u"CAL", u"CALIF"}},
    {u"CO", {u"COLORADO", u"COL", u"COLO"}},
    {u"CT", {u"CONNECTICUT", u"CONN"}},
    {u"DE", {u"DELAWARE", u"DEL"}},
    {u"DC", {u"DISTRICT OF COLUMBIA", u"D C"}},
    {u"FM", {u"FEDERATED STATES OF MICRONESIA"}},
    {u"FL", {u"FLORIDA", u"FLA"}},
    {u"GA", {u"GEORGIA", u"GEO"}},
    {u"GU", {u"GUAM"}},
    {u"HI", {u"HAWAII"}},
    {u"ID", {u"IDAHO"}},
    {u"IL", {u"ILLINOIS", u"ILL"}},
    {u"IN", {u"INDIANA", u"IND"}},
    {u"IA", {u"IOWA"}},
    {u"KS", {u"KANSAS", u"KAN", u"KANS"}},
    {u"KY", {u"KENTUCKY"}},
    {u"LA", {u"LOUISIANA"}},
    {u"ME", {u"MAINE"}},
    {u"MH", {u"MARSHALL ISLANDS"}},
    {u"MD", {u"MARYLAND"}},
    {u"MA", {u"MASSACHUSETTS", u"MASS"}},
    {u"MI", {u"MICHIGAN", u"MICH"}},
    {u"MN", {u"MINNESOTA", u"MINN"}},
    {u"MS", {u"MISSISSIPPI", u"MISS"}},
    {u"MO", {u"MISSOURI"}},
    {u"MT", {u"MONTANA", u"MONT"}},
    {u"NE", {u"NEBRASKA", u"NEB", u"NEBR"}},
    {u"NV", {u"NEVADA", u"NEV"}},
    {u"NH", {u"NEW HAMPSHIRE", u"NHAMP", u"N HAMP"}},
    {u"NJ", {u"NEW JERSEY", u"N J"}},
    {u"NM", {u"NEW MEXICO", u"NMEX", u"N MEX", u"N M"}},
    {u"NY", {u"NEW YORK", u"N Y"}},
    {u"NC", {u"NORTH CAROLINA", u"NCAR", u"N CAR"}},
    {u"ND", {u"NORTH DAKOTA", u"NDAK", u"N DAK"}},
    {u"MP", {u"NORTHERN MARIANA ISLANDS"}},
    {u"OH", {u"OHIO", u"O"}},
    {u"OK", {u"OKLAHOMA", u"OKLA"}},
    {u"OR", {u"OREGON", u"ORE"}},
    {u"PW", {u"PALAU"}},
    {u"PA", {u"PENNSYLVANIA", u"PENN", u"PENNA"}},
    {u"PR", {u"PUERTO RICO"}},
    {u"RI", {u"RHODE ISLAND", u"R I"}},
    {u"SC", {u"SOUTH CAROLINA", u"SCAR", u"S CAR"}},
    {u"SD", {u"SOUTH DAKOTA", u"SDAK", u"S DAK"}},
    {u"TN", {u"TENNESSEE", u"TENN"}},
    {u"TX", {u"TEXAS", u"TEX"}},
    {u"UT", {u"UTAH", u"UTERR", u"U TERR"}},
    {u"VT", {u"VERMONT"}},
    {u"VI", {u"VIRGIN ISLANDS"}},
    {u"VA", {u"VIRGINIA"}},
    {u"WA", {u"WASHINGTON", u"WASH"}},
    {u"WV", {u"WEST VIRGINIA", u"W VA", u"W VIR"}},
    {u"WI", {u"WISCONSIN", u"WIS", u"WISC"}},
    {u"WY", {u"WYOMING", u"WYO"}},
    {u"AB", {u"ALBERTA"}},
    {u"BC", {u"BRITISH COLUMBIA"}},
    {u"MB", {u"MANITOBA"}},
    {u"NB", {u"NEW BRUNSWICK"}},
    {u"NL", {u"NEWFOUNDLAND"}},
    {u"NT", {u"NORTHWEST TERITORIES"}},
    {u"NS", {u"NOVA SCOTIA"}},
    {u"NU", {u"NUNAVUT"}},
    {u"ON", {u"ONTARIO"}},
    {u"PE", {u"PRINCE EDWARDS ISLANS"}},
    {u"QC", {u"QUEBEC", u"QU\u00C9BEC"}},
    {u"SK", {u"SASKATCHEWAN"}},
    {u"YT", {u"YUKON"}},
    {u"NSW", {u"NEW SOUTH WALES", u"NSW NSW"}},
    {u"ACT", {u"AUSTRALIAN CAPITAL TERRITORY"}},
    {u"VIC", {u"VICTORIA"}},
    {u"QLD", {u"QUEENSLAND"}},
    {u"SA", {u"SOUTH AUSTRALIA"}},
    {u"WA", {u"WESTERN AUSTRALIA"}},
    {u"TAS", {u"TASMANIA"}},
    {u"NT", {u"NORTHERN TERRITORY"}},
};

// The country guess: state texts in the order they are tried.
constexpr const char16_t *kAustraliaGuessCodes[] = {u"NSW", u"ACT", u"VIC", u"QLD", u"SA", u"TAS", u"AUS"};
// Besides codes, these lists hold whole upper-case region names that getCountryFromState tries
// against the state text.
constexpr const char16_t *kBrazilStates[] = {u"SP"};
constexpr const char16_t *kUnitedKingdomCounties[] = {
    u"MIDDLESEX",      u"NORTH YORKSHIRE", u"OXFORDSHIRE",   u"SOMERSET",        u"SURREY",
    u"WALES",          u"BERKSHIRE",       u"EAST SUSSEX",   u"ESSEX",           u"HAMPSHIRE",
    u"LEICESTERSHIRE", u"LONDON",          u"WEST MIDLANDS", u"SUFFOLK",         u"NORTHAMPTONSHIRE",
    u"BUCKS",          u"CORNWALL",        u"DORSET",        u"FLINTSHIRE",      u"GLOUCESTERSHIRE",
    u"GLOUCESTER",     u"GREATER LONDON",  u"LANCASHIRE",    u"SOUTH GLAMORGAN", u"WEST YORKSHIRE",
    u"WEST SUSSEX",    u"WILTSHIRE",
};
constexpr const char16_t *kNewZealandRegions[] = {u"AUCKLAND"};
constexpr const char16_t *kSouthAfricaProvinces[] = {u"GAUTENG"};
constexpr const char16_t *kSpainRegions[] = {u"MADRID"};
constexpr const char16_t *kIrelandCounties[] = {u"DUBLIN"};

// One list of state texts and the country name that getCountryFromState gives when the state text
// is in that list.
struct CountryGuess {
    TextList states;
    // A Latin-1 name, read with QString::fromLatin1.
    const char *country;
};

// The first list that holds the state text decides the country. The Australian guess list leaves
// out "WA" and "NT", so "WA" gives "United States" (the first list) and "NT" gives "Canada".
const CountryGuess kCountryGuesses[] = {
    {kUnitedStatesCodes, "United States"},
    {kCanadaCodes, "Canada"},
    {kAustraliaGuessCodes, "Australia"},
    {kBrazilStates, "Brazil"},
    {kUnitedKingdomCounties, "United Kingdom"},
    {kNewZealandRegions, "New Zealand"},
    {kSouthAfricaProvinces, "South Africa"},
    {kSpainRegions, "Spain"},
    {kIrelandCounties, "Ireland"},
};

// ---- Countries ----

// Aliases of a country and the name they give.
struct CountryAliasRow {
    // The name normalizeCountryName gives when any alias matches.
    const char *name;
    // Up to eight aliases, compared after blanks are collapsed and trimmed and the text
    // upper-cased; points are kept, so "U.S.A." matches only with its points.
    const char16_t *aliases[8]; // unused slots are null
};

// Only exact matches count. "CA" as a country text gives "Canada", and "England" gives "United
// Kingdom".
constexpr CountryAliasRow kCountryAliases[] = {
    {"United States", {u"U.S.", u"U.S.A.", u"US", u"USA", u"UNITED STATES", u"US OF A", u"UNITED STATES OF AMERICA"}},
    {"Canada", {u"CA"}},
    {"Netherlands", {u"THE NETHERLANDS"}},
    {"Russian Federation", {u"USSR", u"CCCP"}},
    {"United Arab Emirates", {u"UAE"}},
    {"New Zealand", {u"NZ"}},
    {"United Kingdom", {u"ENGLAND", u"UK"}},
    {"Antigua And Barbuda", {u"ANTIGUA", u"ANTIGUA AND BARBUDA"}},
    {"Turks And Caicos Islands", {u"TURKS & CAICOS", u"TURKS AND CAICOS", u"TURKS & CAICOS ISLANDS"}},
};

// Upper-case country names and their ISO 3166-1 alpha-2 codes.
struct CountryCodeRow {
    const char16_t *code;
    const char16_t *name;
};

// Several names may share a code; getCountryCode looks up by name only, taking the first row whose
// name equals the upper-cased, normalised text. Names are stored in upper case to match.
constexpr CountryCodeRow kCountryCodes[] = {
    {u"AD", u"ANDORRA"},
    {u"AE", u"UNITED ARAB EMIRATES"},
    {u"AE", u"THE UNITED ARAB EMIRATES"},
    {u"AF", u"AFGHANISTAN"},
    {u"AG", u"ANTIGUA AND BARBUDA"},
    {u"AI", u"ANGUILLA"},
    {u"AL", u"ALBANIA"},
    {u"AM", u"ARMENIA"},
    {u"AO", u"ANGOLA"},
    {u"AQ", u"ANTARCTICA"},
    {u"AR", u"ARGENTINA"},
    {u"AS", u"AMERICAN SAMOA"},
    {u"AT", u"AUSTRIA"},
    {u"AU", u"AUSTRALIA"},
    {u"AW", u"ARUBA"},
    {u"AX", u"\u00C5LAND ISLANDS"},
    {u"AX", u"ALAND ISLANDS"},
    {u"AZ", u"AZERBAIJAN"},
    {u"BA", u"BOSNIA AND HERZEGOVINA"},
    {u"BB", u"BARBADOS"},
    {u"BD", u"BANGLADESH"},
    {u"BE", u"BELGIUM"},
    {u"BF", u"BURKINA FASO"},
    {u"BG", u"BULGARIA"},
    {u"BH", u"BAHRAIN"},
    {u"BI", u"BURUNDI"},
    {u"BJ", u"BENIN"},
    {u"BL", u"SAINT BARTH\u00C9LEMY"},
    {u"BL", u"SAINT BARTHELEMY"},
    {u"BM", u"BERMUDA"},
    {u"BN", u"BRUNEI DARUSSALAM"},
    {u"BO", u"BOLIVIA"},
    {u"BO", u"PLURINATIONAL STATE OF BOLIVIA"},
    {u"BQ", u"BONAIRE, SINT EUSTATIUS AND SABA"},
    {u"BR", u"BRAZIL"},
    {u"BS", u"BAHAMAS"},
    {u"BS", u"THE BAHAMAS"},
    {u"BT", u"BHUTAN"},
    {u"BV", u"BOUVET ISLAND"},
    {u"BW", u"BOTSWANA"},
    {u"BY", u"BELARUS"},
    {u"BZ", u"BELIZE"},
    {u"CA", u"CANADA"},
    {u"CC", u"COCOS ISLANDS"},
    {u"CC", u"KEELING ISLANDS"},
    {u"CD", u"THE DEMOCRATIC REPUBLIC OF CONGO"},
    {u"CF", u"CENTRAL AFRICAN REPUBLIC"},
    {u"CG", u"CONGO"},
    {u"CG", u"THE CONGO"},
    {u"CH", u"SWITZERLAND"},
    {u"CI", u"C\u00D4TE D'IVOIRE"},
    {u"CI", u"COTE D'IVOIRE"},
    {u"CI", u"COTE DIVOIRE"},
    {u"CK", u"COOK ISLANDS"},
    {u"CK", u"THE COOK ISLANDS"},
    {u"CL", u"CHILE"},
    {u"CM", u"CAMEROON"},
    {u"CN", u"CHINA"},
    {u"CO", u"COLOMBIA"},
    {u"CR", u"COSTA RICA"},
    {u"CU", u"CUBA"},
    {u"CV", u"CABO VERDE"},
    {u"CW", u"CURA\u00C7AO"},
    {u"CW", u"CURACAO"},
    {u"CX", u"CHRISTMAS ISLAND"},
    {u"CY", u"CYPRUS"},
    {u"CZ", u"CZECHIA"},
    {u"DE", u"GERMANY"},
    {u"DJ", u"DJIBOUTI"},
    {u"DK", u"DENMARK"},
    {u"DM", u"DOMINICA"},
    {u"DO", u"DOMINICAN REPUBLIC"},
    {u"DO", u"THE DOMINICAN REPUBLIC"},
    {u"DZ", u"ALGERIA"},
    {u"EC", u"ECUADOR"},
    {u"EE", u"ESTONIA"},
    {u"EG", u"EGYPT"},
    {u"EH", u"WESTERN SAHARA"},
    {u"ER", u"ERITREA"},
    {u"ES", u"SPAIN"},
    {u"ET", u"ETHIOPIA"},
    {u"FI", u"FINLAND"},
    {u"FJ", u"FIJI"},
    {u"FK", u"FALKLAND ISLANDS"},
    {u"FK", u"THE FALKLAND ISLANDS"},
    {u"FM", u"MICRONESIA"},
    {u"FM", u"FEDERATED STATES OF MICRONESIA"},
    {u"FO", u"FAROE ISLANDS"},
    {u"FO", u"THE FAROE ISLANDS"},
    {u"FR", u"FRANCE"},
    {u"GA", u"GABON"},
    {u"GB", u"UNITED KINGDOM OF GREAT BRITAIN AND NORTHERN IRELAND"},
    {u"GB", u"UNITED KINGDOM OF GREAT BRITAIN"},
    {u"GB", u"UNITED KINGDOM"},
    {u"GB", u"GREAT BRITAIN"},
    {u"GD", u"GRENADA"},
    {u"GE", u"GEORGIA"},
    {u"GF", u"FRENCH GUIANA"},
    {u"GG", u"GUERNSEY"},
    {u"GH", u"GHANA"},
    {u"GI", u"GIBRALTAR"},
    {u"GL", u"GREENLAND"},
    {u"GM", u"GAMBIA"},
    {u"GN", u"GUINEA"},
    {u"GP", u"GUADELOUPE"},
    {u"GQ", u"EQUATORIAL GUINEA"},
    {u"GR", u"GREECE"},
    {u"GS", u"SOUTH GEORGIA AND THE SOUTH SANDWICH ISLANDS"},
    {u"GS", u"THE SOUTH GEORGIA ISLAND"},
    {u"GS", u"SOUTH GEORGIA ISLAND"},
    {u"GS", u"SOUTH GEORGIA"},
    {u"GS", u"THE SOUTH SANDWICH ISLANDS"},
    {u"GS", u"SOUTH SANDWICH ISLANDS"},
    {u"GS", u"SOUTH SANDWICH ISLAND"},
    {u"GT", u"GUATEMALA"},
    {u"GU", u"GUAM"},
    {u"GW", u"GUINEA-BISSAU"},
    {u"GY", u"GUYANA"},
    {u"HK", u"HONG KONG"},
    {u"HM", u"HEARD ISLAND"},
    {u"HM", u"MCDONALD ISLAND"},
    {u"HM", u"HEARD ISLANDS"},
    {u"HM", u"MCDONALD ISLANDS"},
    {u"HM", u"HEARD ISLAND AND MCDONALD ISLANDS"},
    {u"HN", u"HONDURAS"},
    {u"HR", u"CROATIA"},
    {u"HT", u"HAITI"},
    {u"HU", u"HUNGARY"},
    {u"ID", u"INDONESIA"},
    {u"IE", u"IRELAND"},
    {u"IL", u"ISRAEL"},
    {u"IM", u"ISLE OF MAN"},
    {u"IN", u"INDIA"},
    {u"IO", u"BRITISH INDIAN OCEAN TERRITORY"},
    {u"IO", u"THE BRITISH INDIAN OCEAN TERRITORY"},
    {u"IQ", u"IRAQ"},
    {u"IR", u"IRAN"},
    {u"IR", u"ISLAMIC REPUBLIC OF IRAN"},
    {u"IS", u"ICELAND"},
    {u"IT", u"ITALY"},
    {u"JE", u"JERSEY"},
    {u"JM", u"JAMAICA"},
    {u"JO", u"JORDAN"},
    {u"JP", u"JAPAN"},
    {u"KE", u"KENYA"},
    {u"KG", u"KYRGYZSTAN"},
    {u"KH", u"CAMBODIA"},
    {u"KI", u"KIRIBATI"},
    {u"KM", u"COMOROS"},
    {u"KN", u"SAINT KITTS AND NEVIS"},
    {u"KP", u"NORTH KOREA"},
    {u"KP", u"THE DEMOCRATIC PEOPLE'S REPUBLIC OF KOREA"},
    {u"KP", u"THE DEMOCRATIC PEOPLES REPUBLIC OF KOREA"},
    {u"KP", u"THE PEOPLE'S REPUBLIC OF KOREA"},
    {u"KP", u"THE PEOPLES REPUBLIC OF KOREA"},
    {u"KR", u"SOUTH KOREA"},
    {u"KR", u"KOREA"},
    {u"KR", u"THE REPUBLIC OF KOREA"},
    {u"KW", u"KUWAIT"},
    {u"KY", u"CAYMAN ISLANDS"},
    {u"KY", u"THE CAYMAN ISLANDS"},
    {u"KZ", u"KAZAKHSTAN"},
    {u"LA", u"LAOS"},
    {u"LA", u"LAO PEOPLE'S DEMOCRATIC REPUBLIC"},
    {u"LA", u"LAO PEOPLES DEMOCRATIC REPUBLIC"},
    {u"LA", u"THE LAO PEOPLE'S DEMOCRATIC REPUBLIC"},
    {u"LA", u"THE LAO PEOPLES DEMOCRATIC REPUBLIC"},
    {u"LB", u"LEBANON"},
    {u"LC", u"SAINT LUCIA"},
    {u"LI", u"LIECHTENSTEIN"},
    {u"LK", u"SRI LANKA"},
    {u"LR", u"LIBERIA"},
    {u"LS", u"LESOTHO"},
    {u"LT", u"LITHUANIA"},
    {u"LU", u"LUXEMBOURG"},
    {u"LV", u"LATVIA"},
    {u"LY", u"LIBYA"},
    {u"MA", u"MOROCCO"},
    {u"MC", u"MONACO"},
    {u"MD", u"MOLDOVA"},
    {u"MD", u"THE REPUBLIC OF MOLDOVA"},
    {u"ME", u"MONTENEGRO"},
    {u"MF", u"SAINT MARTIN"},
    {u"MF", u"FRENCH SAINT MARTIN"},
    {u"MF", u"FRENCH SINT MARTIN"},
    {u"MG", u"MADAGASCAR"},
    {u"MH", u"MARSHALL ISLANDS"},
    {u"MH", u"THE MARSHALL ISLANDS"},
    {u"MK", u"REPUBLIC OF NORTH MACEDONIA"},
    {u"ML", u"MALI"},
    {u"MM", u"MYANMAR"},
    {u"MN", u"MONGOLIA"},
    {u"MO", u"MACAO"},
    {u"MP", u"NORTHERN MARIANA ISLANDS"},
    {u"MQ", u"MARTINIQUE"},
    {u"MR", u"MAURITANIA"},
    {u"MS", u"MONTSERRAT"},
    {u"MT", u"MALTA"},
    {u"MU", u"MAURITIUS"},
    {u"MV", u"MALDIVES"},
    {u"MW", u"MALAWI"},
    {u"MX", u"MEXICO"},
    {u"MY", u"MALAYSIA"},
    {u"MZ", u"MOZAMBIQUE"},
    {u"NA", u"NAMIBIA"},
    {u"NC", u"NEW CALEDONIA"},
    {u"NE", u"NIGER"},
    {u"NE", u"THE NIGER"},
    {u"NF", u"NORFOLK ISLAND"},
    {u"NG", u"NIGERIA"},
    {u"NI", u"NICARAGUA"},
    {u"NL", u"NETHERLANDS"},
    {u"NL", u"THE NETHERLANDS"},
    {u"NO", u"NORWAY"},
    {u"NP", u"NEPAL"},
    {u"NR", u"NAURU"},
    {u"NU", u"NIUE"},
    {u"NZ", u"NEW ZEALAND"},
    {u"OM", u"OMAN"},
    {u"PA", u"PANAMA"},
    {u"PE", u"PERU"},
    {u"PF", u"FRENCH POLYNESIA"},
    {u"PG", u"PAPUA NEW GUINEA"},
    {u"PH", u"PHILIPPINES"},
    {u"PH", u"THE PHILIPPINES"},
    {u"PK", u"PAKISTAN"},
    {u"PL", u"POLAND"},
    {u"PM", u"SAINT PIERRE AND MIQUELON"},
    {u"PN", u"PITCAIRN"},
    {u"PR", u"PUERTO RICO"},
    {u"PS", u"PALESTINE"},
    {u"PS", u"STATE OF PALESTINE"},
    {u"PT", u"PORTUGAL"},
    {u"PW", u"PALAU"},
    {u"PY", u"PARAGUAY"},
    {u"QA", u"QATAR"},
    {u"RE", u"R\u00C9UNION"},
    {u"RE", u"REUNION"},
    {u"RO", u"ROMANIA"},
    {u"RS", u"SERBIA"},
    {u"RU", u"RUSSIAN FEDERATION"},
    {u"RU", u"THE RUSSIAN FEDERATION"},
    {u"RW", u"RWANDA"},
    {u"SA", u"SAUDI ARABIA"},
    {u"SB", u"SOLOMON ISLANDS"},
    {u"SC", u"SEYCHELLES"},
    {u"SD", u"SUDAN"},
    {u"SD", u"THE SUDAN"},
    {u"SE", u"SWEDEN"},
    {u"SG", u"SINGAPORE"},
    {u"SH", u"SAINT HELENA"},
    {u"SH", u"SAINT HELENA, ASCENSION AND TRISTAN DA CUNHA"},
    {u"SH", u"ASCENSION AND TRISTAN DA CUNHA SAINT HELENA"},
    {u"SI", u"SLOVENIA"},
    {u"SJ", u"SVALBARD AND JAN MAYEN"},
    {u"SK", u"SLOVAKIA"},
    {u"SL", u"SIERRA LEONE"},
    {u"SM", u"SAN MARINO"},
    {u"SN", u"SENEGAL"},
    {u"SO", u"SOMALIA"},
    {u"SR", u"SURINAME"},
    {u"SS", u"SOUTH SUDAN"},
    {u"ST", u"SAO TOME AND PRINCIPE"},
    {u"SV", u"EL SALVADOR"},
    {u"SX", u"SINT MAARTEN"},
    {u"SX", u"DUTCH SINT MAARTEN"},
    {u"SX", u"DUTCH SAINT MAARTEN"},
    {u"SX", u"DUTCH SAINT MARTIN"},
    {u"SY", u"SYRIAN ARAB REPUBLIC"},
    {u"SZ", u"ESWATINI"},
    {u"TC", u"TURKS AND CAICOS ISLANDS"},
    {u"TC", u"THE TURKS AND CAICOS ISLANDS"},
    {u"TD", u"CHAD"},
    {u"TF", u"FRENCH SOUTHERN TERRITORIES"},
    {u"TF", u"THE FRENCH SOUTHERN TERRITORIES"},
    {u"TG", u"TOGO"},
    {u"TH", u"THAILAND"},
    {u"TJ", u"TAJIKISTAN"},
    {u"TK", u"TOKELAU"},
    {u"TL", u"TIMOR-LESTE"},
    {u"TM", u"TURKMENISTAN"},
    {u"TN", u"TUNISIA"},
    {u"TO", u"TONGA"},
    {u"TR", u"TURKEY"},
    {u"TT", u"TRINIDAD AND TOBAGO"},
    {u"TV", u"TUVALU"},
    {u"TW", u"TAIWAN"},
    {u"TZ", u"TANZANIA"},
    {u"TZ", u"UNITED REPUBLIC OF TANZANIA"},
    {u"UA", u"UKRAINE"},
    {u"UG", u"UGANDA"},
    {u"UM", u"UNITED STATES MINOR OUTLYING ISLANDS"},
    {u"UM", u"THE UNITED STATES MINOR OUTLYING ISLANDS"},
    {u"UM", u"THE MINOR OUTLYING ISLANDS"},
    {u"UM", u"MINOR OUTLYING ISLANDS"},
    {u"US", u"UNITED STATES OF AMERICA"},
    {u"US", u"UNITED STATES"},
    {u"US", u"USA"},
    {u"UY", u"URUGUAY"},
    {u"UZ", u"UZBEKISTAN"},
    {u"VA", u"HOLY SEE"},
    {u"VA", u"THE HOLY SEE"},
    {u"VC", u"SAINT VINCENT AND THE GRENADINES"},
    {u"VC", u"THE GRENADINES"},
    {u"VC", u"GRENADINES"},
    {u"VE", u"VENEZUELA"},
    {u"VE", u"BOLIVARIAN REPUBLIC OF VENEZUELA"},
    {u"VG", u"BRITISH VIRGIN ISLANDS"},
    {u"VI", u"VIRGIN ISLANDS"},
    {u"VI", u"U.S. VIRGIN ISLANDS"},
    {u"VI", u"US VIRGIN ISLANDS"},
    {u"VN", u"VIET NAM"},
    {u"VU", u"VANUATU"},
    {u"WF", u"WALLIS AND FUTUNA"},
    {u"WS", u"SAMOA"},
    {u"YE", u"YEMEN"},
    {u"YT", u"MAYOTTE"},
    {u"ZA", u"SOUTH AFRICA"},
    {u"ZM", u"ZAMBIA"},
    {u"ZW", u"ZIMBABWE"},
};

// The non-null entries of a fixed array of aliases.
template <std::size_t N> TextList aliasList(const char16_t *const (&aliases)[N])
{
    // Counts the leading non-null slots: the row {u"ALASKA"} gives a span of one.
    std::size_t n = 0;
    while (n < N && aliases[n])
        ++n;
    return TextList(aliases, n);
}

QString collapseBlanks(const QString &text)
{
    // Only runs of spaces shrink, to one space each: "New   Zealand" becomes "New Zealand". Other
    // blank characters are kept as they are.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char(' ') && out.endsWith(QLatin1Char(' ')))
            continue;
        out.append(c);
    }
    return out;
}

// The 5-4 dashed form of nine digits.
QString zipPlusFour(const QString &nineDigits)
{
    // Expects nine characters: "123456789" gives "12345-6789". Both callers call it only after
    // checking a length of 9.
    return nineDigits.left(5) + QLatin1Char('-') + nineDigits.mid(5);
}

} // namespace

bool isValidStateCode(const QString &stateCode, const QString &countryCode)
{
    // Only the state code is upper-cased; countryCode must be exactly "US", "CA" or "AU", so "us"
    // or any other country gives false.
    const QString code = stateCode.toUpper();
    if (countryCode == QLatin1String("US"))
        return inList(code, kUnitedStatesCodes);
    if (countryCode == QLatin1String("CA"))
        return inList(code, kCanadaCodes);
    if (countryCode == QLatin1String("AU"))
        return inList(code, kAustraliaCodes);
    return false;
}

QString getStateCode(const QString &stateText)
{
    // Points go before trimming and upper-casing, so "Calif." becomes "CALIF" and gives "CA".
    QString prepared = stateText;
    prepared.remove(QLatin1Char('.'));
    prepared = trimBlanks(prepared).toUpper();
    if (prepared.isEmpty())
        return stateText;
    for (const StateAliasRow &row : kStateAliases) {
        // A row matches on its own code first, then on its aliases.
        if (prepared == QStringView(row.code) || inList(prepared, aliasList(row.aliases)))
            return QString::fromUtf16(row.code);
    }
    // An unknown text comes back as typed, not in its prepared form.
    return stateText;
}

QString getCountryFromState(const QString &stateText, const QString &countryName)
{
    // A country name that is already given always wins; a guess is made only when it is empty.
    if (!countryName.isEmpty())
        return countryName;
    // The state text is only upper-cased, not trimmed, so "ny " matches no list; "gauteng" gives
    // "South Africa".
    const QString state = stateText.toUpper();
    for (const CountryGuess &guess : kCountryGuesses) {
        if (inList(state, guess.states))
            return QString::fromLatin1(guess.country);
    }
    return QString();
}

QString normalizeCountryName(const QString &countryText)
{
    // Blanks are collapsed before trimming. With no alias match the tidied text is returned in its
    // own letter case: "  france " gives "france".
    const QString tidied = trimBlanks(collapseBlanks(countryText));
    const QString upper = tidied.toUpper();
    for (const CountryAliasRow &row : kCountryAliases) {
        if (inList(upper, aliasList(row.aliases)))
            return QString::fromLatin1(row.name);
    }
    return tidied;
}

QString getCountryCode(const QString &countryText)
{
    // The name goes through the aliases first: "England" becomes "United Kingdom", then "UNITED
    // KINGDOM", which gives "GB".
    const QString name = normalizeCountryName(countryText).toUpper();
    for (const CountryCodeRow &row : kCountryCodes) {
        // Only an exact match with a table name gives a code; anything else gives an empty string.
        if (name == QStringView(row.name))
            return QString::fromUtf16(row.code);
    }
    return QString();
}

QString formatUSZipCode(const QString &zipText)
{
    const QString digits = digitsOnly(zipText, QString());
    // The result depends only on how many characters digitsOnly keeps: five stand as they are,
    // nine get the dash, and any other count gives an empty string.
    if (digits.size() == 5)
        return digits;
    if (digits.size() == 9)
        return zipPlusFour(digits);
    return QString();
}

bool isValidZipCode(const QString &zipText)
{
    const QString cleaned = digitsOnly(zipText, QStringLiteral("-"));
    // With a dash the text is valid only as exactly two pieces of five and four: "12345-678"
    // fails, and two dashes give three pieces, which fail.
    if (cleaned.contains(QLatin1Char('-'))) {
        const QStringList pieces = cleaned.split(QLatin1Char('-'));
        return pieces.size() == 2 && pieces.at(0).size() == 5 && pieces.at(1).size() == 4;
    }
    // Without a dash, a length of five or nine is valid.
    return cleaned.size() == 5 || cleaned.size() == 9;
}

QString formatZipCode(const QString &zipText)
{
    const QString cleaned = digitsOnly(zipText, QStringLiteral("-"));
    // A cleaned text that contains a dash is returned as it is, without the piece-length check of
    // isValidZipCode.
    if (cleaned.contains(QLatin1Char('-')) || cleaned.size() == 5)
        return cleaned;
    // Nine characters without a dash get the 5-4 form; any other length gives an empty string.
    if (cleaned.size() == 9)
        return zipPlusFour(cleaned);
    return QString();
}
