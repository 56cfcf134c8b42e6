/*
 * Tests the payer-address check, the normalizing of an address before it is stored, and the
 * per-account save and load of its eight fields. Every check case starts from one complete United
 * States address and changes only the fields it tests, so the first rule that fails decides the
 * message and title. The accepted cases also fix the ZIP text the check gives back for display,
 * even when a later rule fails. payerAddressToStore is checked for trimming and state
 * upper-casing. savePayerAddress and loadPayerAddress are checked for writing exactly eight keys,
 * each the account name followed by the field name, through the prefs store.
 */
#include "foundation/payeraddress.h"
#include "foundation/prefs.h"
#include "platform/settingsstore.h"
#include "foundation/productinfo.h"

#include <gtest/gtest.h>

namespace {

// A complete United States address; each case changes what it tests.
PayerAddress usAddress()
{
    // The fields follow the struct's member order: payer1, payer2, payerStreet1, payerStreet2,
    // payerCity, payerState, payerZIP, payerCountry. The empty payer2 and street 2 pass every
    // check in the accepted-address test, so neither field is required.
    return PayerAddress{"Acme Tools", "", "12 Main St", "", "Albany", "NY", "12207", "United States"};
}

// This title is shared by every blank-field problem and every unrecognized country or state. Only
// the ZIP format problems carry their own title.
const QString kMissing = QStringLiteral("Missing Required Information");

} // namespace

TEST(CheckPayerAddress, FirstFailedCheckGivesItsMessageAndTitle)
{
    // Each case has a name, a change to a fresh copy of the base address, and the expected message
    // and title. The name is streamed into each assertion so a failure shows which case broke.
    const struct {
        const char *name;
        // A captureless lambda converts to this plain function pointer, which lets the whole table
        // be a const aggregate.
        void (*change)(PayerAddress &);
        QString message, title;
    } cases[] = {
        {"payer name", [](PayerAddress &a) { a.payer1 = "  "; }, "The Payer name is required but is blank.", kMissing},
        {"street", [](PayerAddress &a) { a.payerStreet1 = ""; }, "The Payer Street is required but is blank.",
         kMissing},
        {"city", [](PayerAddress &a) { a.payerCity = " "; }, "The Payer City is required but is blank.", kMissing},
        {"state", [](PayerAddress &a) { a.payerState = ""; }, "The Payer State/Provence is required but is blank.",
         kMissing},
        {"state before ZIP",
         [](PayerAddress &a) {
             // Both fields are blank, yet the state message is expected, so among the required
             // fields the state is checked before the ZIP.
             a.payerState = "";
             a.payerZIP = "";
         },
         "The Payer State/Provence is required but is blank.", kMissing},
        {"ZIP", [](PayerAddress &a) { a.payerZIP = "   "; }, "The Payer ZIP/Postal Code is required but is blank.",
         kMissing},
        {"country", [](PayerAddress &a) { a.payerCountry = "  "; }, "The Payer Country is required but is blank.",
         kMissing},
        {"eight-digit US ZIP", [](PayerAddress &a) { a.payerZIP = "12345-678"; },
         "The Payer ZIP must be 5 or 10 digits long in the format NNNNN or NNNNN-NNNN.", "Invalid ZIP"},
        // ten digits are no ZIP+4 form; the helper gives "" for them
        {"ten-digit US ZIP", [](PayerAddress &a) { a.payerZIP = "1234567890"; },
         "The Payer ZIP must be 5 or 10 digits long in the format NNNNN or NNNNN-NNNN.", "Invalid ZIP"},
        {"US ZIP checked before the state",
         [](PayerAddress &a) {
             // A ZIP of letters and an unknown state give the ZIP message, so for the United
             // States the ZIP format is checked before the state code.
             a.payerZIP = "ABCDE";
             a.payerState = "ZZ";
         },
         "The Payer ZIP must be 5 or 10 digits long in the format NNNNN or NNNNN-NNNN.", "Invalid ZIP"},
        {"unknown country, its ZIP not checked",
         [](PayerAddress &a) {
             // The country message quotes the name with its blanks as typed. The ZIP "x" raises
             // nothing, so the country is reported before any ZIP rule.
             a.payerCountry = " Atlantis ";
             a.payerZIP = "x";
         },
         "The Payer Country ' Atlantis ' is not recognized. Enter a standard country name.", kMissing},
        {"unknown US state", [](PayerAddress &a) { a.payerState = " zz "; },
         "The State code ' zz ' is not a recognized state. Enter a standard two-digit state code.", kMissing},
        {"state name instead of code", [](PayerAddress &a) { a.payerState = "New York"; },
         "The State code 'New York' is not a recognized state. Enter a standard two-digit state code.", kMissing},
        {"US state in Canada",
         [](PayerAddress &a) {
             // With the country Canada, the province list is used, so a US state code is rejected
             // there.
             a.payerCountry = "Canada";
             a.payerState = "NY";
             a.payerZIP = "K1A 0B1";
         },
         "The State code 'NY' is not a recognized province. Enter a standard two-digit province code.", kMissing},
        {"CA as a country is Canada",
         [](PayerAddress &a) {
             // The country code CA is read as Canada, so the same text as a state is checked
             // against the province list.
             a.payerCountry = "CA";
             a.payerState = "CA";
         },
         "The State code 'CA' is not a recognized province. Enter a standard two-digit province code.", kMissing},
    };
    for (const auto &c : cases) {
        PayerAddress address = usAddress();
        c.change(address);
        const PayerAddressCheck check = checkPayerAddress(address);
        // ASSERT ends the case before problem is dereferenced if an address unexpectedly passes.
        ASSERT_TRUE(check.problem.has_value()) << c.name;
        EXPECT_EQ(check.problem->message, c.message) << c.name;
        EXPECT_EQ(check.problem->title, c.title) << c.name;
    }
}

TEST(CheckPayerAddress, AcceptedAddressesAndTheZipAsShown)
{
    // zipShown is the text the check returns in zipText, possibly reformatted from what was typed.
    const struct {
        const char *country, *state, *zip, *zipShown;
    } cases[] = {
        {"United States", "NY", "12207", "12207"},
        {"usa", "ny", "122076789", "12207-6789"},
        {"  United  States ", "Ny", " 12207 - 6789 ", "12207-6789"},
        {"US", " AE ", "09012", "09012"},
        {"Canada", "on", "K1A 0B1", "K1A 0B1"},
        {"canada", "QC", "H2Y 1C6", "H2Y 1C6"},
        {"Mexico", "Jalisco", "44100", "44100"}, // no state rule outside the US and Canada
        {"Australia", "Anywhere", "2000", "2000"},
        {"Puerto Rico", "PR", "00901", "00901"},
        {"Puerto Rico", "PR", "abc", "abc"}, // not formattable: kept as typed
        {"Guam", "GU", "969329999", "96932-9999"},
    };
    // Nine-digit US ZIPs come back as NNNNN-NNNN, with blanks around a typed hyphen dropped.
    // Canadian codes and unformattable ZIPs keep their typed form. Country names match ignoring
    // case and extra spaces, and usa and US count as the United States.
    for (const auto &c : cases) {
        PayerAddress address = usAddress();
        address.payerCountry = c.country;
        address.payerState = c.state;
        address.payerZIP = c.zip;
        const PayerAddressCheck check = checkPayerAddress(address);
        // The problem's message is printed only when one exists, since an empty optional cannot be
        // dereferenced.
        EXPECT_FALSE(check.problem.has_value())
            << c.country << " " << c.state << ": " << (check.problem ? check.problem->message.toStdString() : "");
        EXPECT_EQ(check.zipText, QString::fromUtf8(c.zipShown)) << c.country << " " << c.zip;
    }
}

TEST(CheckPayerAddress, AFormattedZipIsShownEvenWhenALaterCheckFails)
{
    PayerAddress address = usAddress();
    // The nine digits give 12207-6789 in zipText although the state ZZ then fails, so zipText is
    // filled before the later checks run.
    address.payerZIP = "122076789";
    address.payerState = "ZZ";
    const PayerAddressCheck check = checkPayerAddress(address);
    ASSERT_TRUE(check.problem.has_value());
    EXPECT_EQ(check.zipText, QStringLiteral("12207-6789"));
}

TEST(PayerAddressToStore, TrimsBlanksOnlyAndUpperCasesTheState)
{
    const PayerAddress stored = payerAddressToStore(
        PayerAddress{" Acme  Tools ", "  ", " 12 Main St", "\tSuite 4 ", "Albany ", " ny ", " 12207-6789 ", " usa "});
    EXPECT_EQ(stored.payer1, QStringLiteral("Acme  Tools"));
    // A field of spaces only becomes an empty string.
    EXPECT_EQ(stored.payer2, QString());
    EXPECT_EQ(stored.payerStreet1, QStringLiteral("12 Main St"));
    // Only blanks are trimmed: the leading tab stays while the trailing space goes.
    EXPECT_EQ(stored.payerStreet2, QStringLiteral("\tSuite 4"));
    EXPECT_EQ(stored.payerCity, QStringLiteral("Albany"));
    EXPECT_EQ(stored.payerState, QStringLiteral("NY"));
    EXPECT_EQ(stored.payerZIP, QStringLiteral("12207-6789"));
    EXPECT_EQ(stored.payerCountry, QStringLiteral("usa")); // the country as typed, not its code
}

TEST(PayerAddressSettings, EightPerAccountKeysRoundTrip)
{
    // The payer name "True" must load back as that text, not be taken for a boolean.
    const PayerAddress address{"True", "", "12 Main St", "Suite 4", "Albany", "NY", "12207", "United States"};
    ASSERT_TRUE(savePayerAddress(QStringLiteral("Main"), address));

    // After one save the store holds exactly these eight keys. Sorting makes the comparison
    // independent of the store's listing order.
    const auto listed = listPrefs();
    ASSERT_TRUE(listed.has_value());
    QStringList keys;
    for (const SettingPair &pair : *listed)
        keys << pair.key;
    keys.sort();
    EXPECT_EQ(keys,
              (QStringList{"Mainpayer1", "Mainpayer2", "MainpayerCity", "MainpayerCountry", "MainpayerState",
                           "MainpayerStreet1", "MainpayerStreet2", "MainpayerZIP"}));

    const PayerAddress loaded = loadPayerAddress(QStringLiteral("Main"));
    // Each kPayerAddressFields entry pairs a setting with a pointer to the member it fills, so .*
    // reaches every field in turn.
    for (const PayerAddressField &field : kPayerAddressFields)
        EXPECT_EQ(loaded.*field.value, address.*field.value) << field.setting.name;

    // An account never saved loads every field as an empty string.
    const PayerAddress other = loadPayerAddress(QStringLiteral("Other"));
    for (const PayerAddressField &field : kPayerAddressFields)
        EXPECT_EQ(other.*field.value, QString()) << field.setting.name;
}
