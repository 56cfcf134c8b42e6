/*
 * Table-driven tests pin down the address helpers: which state codes count as valid for a country,
 * how typed state and country names reduce to codes, how a country is guessed from a state when
 * none is given, and how ZIP codes are cleaned, checked and formatted. Each test walks an array of
 * input and expected rows and prints the failing input, so a changed rule shows up as the exact
 * row that no longer matches. One test chains the helpers, going from state name to code to
 * country name to country code, so their tables must agree with each other.
 */
#include "foundation/addresscodes.h"

#include <gtest/gtest.h>

namespace {

// Wraps the text in double quotes for failure output, so leading, trailing or all-blank inputs
// stay visible; toStdString gives UTF-8, so accented inputs print as typed.
std::string show(const QString &text)
{
    return "\"" + text.toStdString() + "\"";
}

} // namespace

// Validity depends on the pair. The state matches without regard to case ("on" passes for CA), but
// the country must match exactly, and neither side is trimmed. US accepts codes such as AE, aa and
// GU. AU takes three-letter and two-letter codes. An empty state or country gives false in these
// rows.
TEST(StateCodes, ValidCodesByCountry)
{
    const struct {
        const char *state, *country;
        bool valid;
    } cases[] = {
        {"on", "CA", true},   {"ON", "ca", false}, // the country code is exact
        {" NY", "US", false},                      // the state is not trimmed
        {"NY ", "US", false}, {"NY", " US", false}, {"AE", "US", true},   {"aa", "US", true},  {"GU", "US", true},
        {"AUS", "AU", true},  {"wa", "AU", true},   {"NSW", "US", false}, {"NY", "MX", false}, {"NY", "", false},
        {"", "US", false},    {"QC", "CA", true},   {"QC", "US", false},
    };
    // Both inputs are printed on failure because one state can pass for one country and fail for
    // another: QC is valid for CA but not for US.
    for (const auto &c : cases)
        EXPECT_EQ(isValidStateCode(QString::fromUtf8(c.state), QString::fromUtf8(c.country)), c.valid)
            << c.state << " / " << c.country;
}

// getStateCode accepts names, dotted abbreviations, misspellings and partial words, ignoring case
// and accents, trimming outer blanks and dropping points. Text it does not recognise comes back
// exactly as passed, blanks and points included. A name shared by two places resolves to one code:
// both "Washington" and "Western Australia" give WA. A misspelt "Northwest Teritories" gives NT,
// yet the correct spelling is returned unchanged.
TEST(StateCodes, NamesAndAbbreviationsGiveCodes)
{
    const struct {
        const char *text, *code;
    } cases[] = {
        {"n.y.", "NY"},
        {"N. Y.", "NY"}, // "N Y" once the points are gone
        {"  New York  ", "NY"},
        {"ny", "NY"},
        {"Qu\u00E9bec", "QC"},
        {"QU\u00C9BEC", "QC"},
        {"quebec", "QC"},
        {"Western Australia", "WA"},
        {"Washington", "WA"},
        {"o", "OH"},
        {"Calif.", "CA"},
        {"D.C.", "DC"}, // "DC" itself
        {"D. C.", "DC"},
        {"N Hamp", "NH"},
        {"nsw nsw", "NSW"},
        {"Prince Edwards Islans", "PE"},
        {"Northwest Teritories", "NT"},
        {"Northern Territory", "NT"},
        {"tas", "TAS"},
        // not recognised: the text comes back as it was passed
        {"Northwest Territories", "Northwest Territories"},
        {"Prince Edward Island", "Prince Edward Island"},
        {"Bavaria", "Bavaria"},
        {" Bavaria. ", " Bavaria. "},
        {"aa", "aa"},     // the armed-forces codes have no row
        {"N  Y", "N  Y"}, // inner blanks stay
        {"New\tYork", "New\tYork"},
        {"", ""},
        {" . ", " . "},
    };
    // show() quotes the input, so rows that differ only by blanks or tabs can be told apart in a
    // failure.
    for (const auto &c : cases)
        EXPECT_EQ(getStateCode(QString::fromUtf8(c.text)), QString::fromUtf8(c.code))
            << show(QString::fromUtf8(c.text));
}

// A non-empty country is returned as passed, even a single blank. Otherwise the state is looked up
// exactly as given: untrimmed, with its points kept, and matched only as a code or a region name
// in the table, not as a US state name. A code shared by two countries resolves to one of them: WA
// gives United States and NT gives Canada.
TEST(StateCodes, CountryGuessedFromState)
{
    const struct {
        const char *state, *country, *result;
    } cases[] = {
        {"ON", "", "Canada"},
        {"TAS", "", "Australia"},
        {"aus", "", "Australia"},
        {"WA", "", "United States"},
        {"NT", "", "Canada"},
        {"London", "", "United Kingdom"},
        {"north yorkshire", "", "United Kingdom"},
        {"sp", "", "Brazil"},
        {"Auckland", "", "New Zealand"},
        {"GAUTENG", "", "South Africa"},
        {"Madrid", "", "Spain"},
        {"Dublin", "", "Ireland"},
        {"AE", "", "United States"},
        {" NY", "", ""},      // not trimmed
        {"N.Y.", "", ""},     // nor freed of points
        {"New York", "", ""}, // names are not codes here
        {"", "", ""},
        {"NY", "Mexico", "Mexico"},
        {"NY", " ", " "},
        {"", "Canada", "Canada"},
    };
    // Both inputs are printed on failure, since the result depends on whether the country is
    // empty.
    for (const auto &c : cases)
        EXPECT_EQ(getCountryFromState(QString::fromUtf8(c.state), QString::fromUtf8(c.country)),
                  QString::fromUtf8(c.result))
            << c.state << " / " << c.country;
}

// Chains the three lookups. "Western Australia" becomes WA, the country guess reads WA as United
// States, and so the chain ends at US rather than at an Australian code.
TEST(StateCodes, ChainedAsAPayeeAddressIsWorked)
{
    const QString state = getStateCode(QStringLiteral("Western Australia"));
    EXPECT_EQ(state, QStringLiteral("WA"));
    EXPECT_EQ(getCountryCode(getCountryFromState(state, QString())), QStringLiteral("US"));
    // Nova Scotia reaches CA only if all three tables agree: the name is known, its code maps to a
    // country name, and that name has a code.
    EXPECT_EQ(getCountryCode(getCountryFromState(getStateCode(QStringLiteral("Nova Scotia")), QString())),
              QStringLiteral("CA"));
    // every country the guess can give has a code
    for (const char *state : {"NY", "ON", "VIC", "SP", "SURREY", "AUCKLAND", "GAUTENG", "MADRID", "DUBLIN"}) {
        // Each sample state stands for one country the guess can return; the check is on that
        // country's spelled name, so a country renamed in only one table fails here.
        const QString country = getCountryFromState(QString::fromLatin1(state), QString());
        EXPECT_FALSE(country.isEmpty()) << state;
        // A size of two rules out both the empty result for an unknown name and any longer text.
        EXPECT_EQ(getCountryCode(country).size(), 2) << state;
    }
}

// Country names match after trimming outer blanks and collapsing inner runs of blanks, ignoring
// case; accented and plain spellings both match in these rows. Points are not dropped, so "U.S.A"
// without its last point finds nothing, and an unknown name gives an empty string, not the input.
// Only listed aliases count: England and USSR match, but Scotland and Russia do not. A bare code
// such as GB is not a name.
TEST(CountryCodes, NamesAndAliasesGiveCodes)
{
    const struct {
        const char *country, *code;
    } cases[] = {
        {"us", "US"},
        {"U.S.A.", "US"},
        {"united states of america", "US"},
        {"US of A", "US"},
        {"United  States", "US"},
        {"United   States", "US"}, // a longer run of blanks is made single too
        {"  USA ", "US"},
        {"U.S.A", ""}, // without its last point
        {"ca", "CA"},
        {"England", "GB"},
        {"uk", "GB"},
        {"Great Britain", "GB"},
        {"Scotland", ""},
        {"Wales", ""},
        {"USSR", "RU"},
        {"Russia", ""},
        {" France ", "FR"},
        {"", ""},
        {"   ", ""},
        {"Korea", "KR"},
        {"North Korea", "KP"},
        {"The Democratic People's Republic of Korea", "KP"},
        {"Georgia", "GE"},
        {"Virgin Islands", "VI"},
        {"U.S. Virgin Islands", "VI"},
        {"British Virgin Islands", "VG"},
        {"Turkey", "TR"},
        {"Cura\u00E7ao", "CW"},
        {"Curacao", "CW"},
        {"C\u00F4te d'Ivoire", "CI"},
        {"Cote d'Ivoire", "CI"},
        {"Cote dIvoire", "CI"},
        {"\u00C5land Islands", "AX"},
        {"r\u00E9union", "RE"},
        {"Saint Barth\u00E9lemy", "BL"},
        {"Bonaire, Sint Eustatius and Saba", "BQ"},
        {"North Macedonia", ""},
        {"Republic of North Macedonia", "MK"},
        {"Czech Republic", ""},
        {"Czechia", "CZ"},
        {"Antigua", "AG"},
        {"Turks & Caicos", "TC"},
        {"the netherlands", "NL"},
        {"UAE", "AE"},
        {"NZ", "NZ"},
        {"Guinea-Bissau", "GW"},
        {"Timor-Leste", "TL"},
        {"Dutch Saint Martin", "SX"},
        {"French Saint Martin", "MF"},
        {"United States Minor Outlying Islands", "UM"},
        {"Holy See", "VA"},
        {"Eswatini", "SZ"},
        {"Bolivia", "BO"},
        {"Germany", "DE"},
        {"Deutschland", ""},
        {"GB", ""},       // a code is not a name
        {"\tFrance", ""}, // only blanks are removed
    };
    for (const auto &c : cases)
        EXPECT_EQ(getCountryCode(QString::fromUtf8(c.country)), QString::fromUtf8(c.code))
            << show(QString::fromUtf8(c.country));
}

// normalizeCountryName gives the canonical name for a known name or alias. For text it does not
// match, such as "new  zealand", it returns the text with blanks collapsed and case kept.
TEST(CountryCodes, NormalizeCountryName)
{
    const struct {
        const char *text, *name;
    } cases[] = {
        {"uk", "United Kingdom"},
        {"  France  ", "France"},
        {"Antigua", "Antigua And Barbuda"},
        {"u.s.", "United States"},
        {"turks and caicos", "Turks And Caicos Islands"},
        {"new  zealand", "new zealand"}, // tidied, case kept
        {"NZ", "New Zealand"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizeCountryName(QString::fromUtf8(c.text)), QString::fromUtf8(c.name)) << c.text;
}

// Each ZIP text goes through three functions. formatUSZipCode keeps only ASCII digits and gives
// 12345 or 12345-6789 for five or nine of them, otherwise empty. formatZipCode gives the formatted
// form when the text is valid; in these rows it keeps an invalid text that contains a hyphen and
// empties the rest. Example: "1234-56789" has nine digits, so its US form is 12345-6789, but it is
// invalid, so formatZipCode returns it as typed.
TEST(ZipCodes, CleanCheckAndFormat)
{
    const struct {
        const char *zip, *usFormatted;
        bool valid;
        const char *formatted;
    } cases[] = {
        {"12345", "12345", true, "12345"},
        {"12345-6789", "12345-6789", true, "12345-6789"},
        {"123456789", "12345-6789", true, "12345-6789"},
        {"12345 6789", "12345-6789", true, "12345-6789"},
        {"  12345  ", "12345", true, "12345"},
        {"1234", "", false, ""},
        {"1234567890", "", false, ""}, // ten digits are no ZIP code
        {"12345-67890", "", false, "12345-67890"},
        {"12345-", "12345", false, "12345-"},
        {"1234-56789", "12345-6789", false, "1234-56789"},
        {"12-345-6789", "12345-6789", false, "12-345-6789"},
        {"K1A 0B6", "", false, ""},
        {"ZIP 12345", "12345", true, "12345"},
        {"", "", false, ""},
        {"-", "", false, "-"},
        {"\u0661\u0662\u0663\u0664\u0665", "", false, ""}, // only 0-9 are digits
    };
    for (const auto &c : cases) {
        const QString zip = QString::fromUtf8(c.zip);
        // The same input is checked by all three functions, so one failing row shows which of them
        // disagrees.
        EXPECT_EQ(formatUSZipCode(zip), QString::fromUtf8(c.usFormatted)) << show(zip);
        EXPECT_EQ(isValidZipCode(zip), c.valid) << show(zip);
        EXPECT_EQ(formatZipCode(zip), QString::fromUtf8(c.formatted)) << show(zip);
    }
}
