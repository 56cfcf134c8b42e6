/*
 * Tests cover how a custom format definition is stored in the preferences: the keys built from its
 * name, the defaults when nothing is stored, a save, load and delete round trip for awkward names,
 * the listing of saved formats, and the editor rules for length boxes and for refusing a save. A
 * format lives under 22 keys: a marker key, the prefix plus the name, whose value is the name, and
 * 21 keys made of the bare name followed by a fixed suffix. The store is read back through
 * listPrefs, so the tests also check that nothing else is written or left behind.
 */
#include "foundation/customformat.h"
#include "foundation/prefs.h"

#include <gtest/gtest.h>

namespace {

// Every stored key with its value, in key order.
QStringList storedSettings()
{
    // value_or yields an empty list when listPrefs has no value, so a failed read shows up as
    // missing lines instead of an exception.
    QStringList lines;
    for (const SettingPair &pair : listPrefs().value_or(QList<SettingPair>()))
        lines << pair.key + QLatin1Char('=') + pair.value;
    // Sorted, so two snapshots compare equal whatever order the store lists its keys in.
    lines.sort();
    return lines;
}

// Fills some slots and leaves others empty, pads a field and the void value with blanks, and sets
// every option away from its default: an empty check-issue value, fixed width on and comma
// separation off. A round trip therefore shows that blanks, empty slots and each option survive.
CustomFormatDefinition sampleDefinition()
{
    CustomFormatDefinition d;
    d.fields = {"Date", "", "Check Number", " Payee ", "Amount", "anything typed", "", "Memo"};
    d.lengths = {"10", "", "8", "20", "12", "3", "", "15"};
    d.dateFormat = QStringLiteral("YYYY-MM-DD");
    d.isVoidValue = QStringLiteral(" VOID ");
    d.isCheckIssue = QString();
    d.optionCSV = false;
    d.optionFixed = true;
    return d;
}

} // namespace

TEST(CustomFormatDefinition, KeysAreTheNameFollowedByTheirSuffixesInWritingOrder)
{
    // Keys are plain concatenations in writing order: the marker prefix plus the name, then the
    // name followed by eight field suffixes, the void value, the check-issue value, the date
    // format, the two options and eight length suffixes.
    EXPECT_EQ(
        customFormatKeys(QStringLiteral("Payroll")),
        QStringList({"Custom Format: Payroll", "PayrollCustomField1", "PayrollCustomField2", "PayrollCustomField3",
                     "PayrollCustomField4",    "PayrollCustomField5", "PayrollCustomField6", "PayrollCustomField7",
                     "PayrollCustomField8",    "PayrollisVoidValue",  "PayrollisCheckIssue", "PayrolldateFormat",
                     "PayrollOptionCSV",       "PayrollOptionFixed",  "PayrollFieldLength1", "PayrollFieldLength2",
                     "PayrollFieldLength3",    "PayrollFieldLength4", "PayrollFieldLength5", "PayrollFieldLength6",
                     "PayrollFieldLength7",    "PayrollFieldLength8"}));
    // The empty name: the marker is the bare prefix, the other keys the bare suffixes.
    const QStringList bare = customFormatKeys(QString());
    EXPECT_EQ(bare.first(), QStringLiteral("Custom Format: "));
    EXPECT_EQ(bare.at(1), QStringLiteral("CustomField1"));
    EXPECT_EQ(bare.last(), QStringLiteral("FieldLength8"));

    // The prefix is stripped and the rest trimmed, so the blanks after the colon and at the end go
    // while the inner blank stays; the bare prefix gives an empty name.
    EXPECT_EQ(customFormatName(QStringLiteral("Custom Format:   Pay roll  ")), QStringLiteral("Pay roll"));
    EXPECT_EQ(customFormatName(QStringLiteral("Custom Format: ")), QString());
}

// A name with no stored keys loads as a default-constructed definition. Its values are spelled
// out: date format MM/DD/YYYY, void value V, check-issue value I, comma separation on and fixed
// width off.
TEST(CustomFormatDefinition, AbsentKeysGiveTheDefaults)
{
    const CustomFormatDefinition d = loadCustomFormatDefinition(QStringLiteral("Never Saved"));
    EXPECT_EQ(d, CustomFormatDefinition());
    EXPECT_EQ(d.dateFormat, QStringLiteral("MM/DD/YYYY"));
    EXPECT_EQ(d.isVoidValue, QStringLiteral("V"));
    EXPECT_EQ(d.isCheckIssue, QStringLiteral("I"));
    EXPECT_TRUE(d.optionCSV);
    EXPECT_FALSE(d.optionFixed);
    EXPECT_FALSE(customFormatExists(QStringLiteral("Never Saved")));
}

// "PayrollbatchNum" starts like Payroll's keys, and the Pay format's keys start like those of any
// name beginning with "Pay". If a save or delete matched keys by prefix, these neighbours would
// change and the snapshot comparison would fail.
TEST(CustomFormatDefinition, AnyNameRoundTripsAndTouchesOnlyItsOwnKeys)
{
    // Neighbours: an account and another format whose keys share the name's start.
    savePref("PayrollbatchNum", "12");
    savePref("Custom Format: Pay", "Pay");
    savePref("PayCustomField1", "Amount");
    const QStringList before = storedSettings();

    // The names include path separators, a percent sign, characters with meaning in settings
    // files, brackets, control characters, non-ASCII letters, outer blanks and the empty name.
    // Each must be stored and read back under exactly its own text.
    const QStringList names = {"Payroll", "",          "Pay/roll",      "Pay\\roll",        "50% off",    "a=b;c#d",
                               "[Prefs]", "Tab\tName", "Line\r\nBreak", "Caf\u00e9 \u20ac", "  padded  ", "%2F"};
    for (const QString &name : names) {
        const CustomFormatDefinition stored = sampleDefinition();
        ASSERT_TRUE(saveCustomFormatDefinition(name, stored)) << name.toStdString();
        EXPECT_TRUE(customFormatExists(name)) << name.toStdString();
        EXPECT_EQ(loadCustomFormatDefinition(name), stored) << name.toStdString();
        EXPECT_TRUE(listCustomFormatNames().value().contains(name)) << name.toStdString();
        // The marker's value must be the name itself; the listing reports that value.
        EXPECT_EQ(getPref(customFormatMarkerKey(name), QString()).toText(), name) << name.toStdString();

        // Exactly the 22 keys were added, under their exact texts.
        QStringList added;
        for (const SettingPair &pair : listPrefs().value_or(QList<SettingPair>())) {
            // A pair counts as added when its key=value line was not in the snapshot taken before
            // the save.
            if (!before.contains(pair.key + QLatin1Char('=') + pair.value))
                added << pair.key;
        }
        QStringList keys = customFormatKeys(name);
        keys.sort();
        added.sort();
        EXPECT_EQ(added, keys) << name.toStdString();
        EXPECT_EQ(storedSettings().size(), before.size() + 22) << name.toStdString();

        // After the delete the whole store must equal the snapshot, so the neighbours survive and
        // no key of this name is left.
        deleteCustomFormatDefinition(name);
        EXPECT_EQ(storedSettings(), before) << name.toStdString();
        EXPECT_FALSE(customFormatExists(name)) << name.toStdString();
    }
}

// The listing finds formats by the marker prefix in its exact case and returns each marker's
// value, not the text after the prefix: "Custom Format: A" is listed as "Shown As". A lowercase
// prefix adds no name, and a field key is not listed.
TEST(CustomFormatDefinition, ListingGivesTheMarkersValuesInStoreOrder)
{
    EXPECT_EQ(listCustomFormatNames().value(), QStringList());
    savePref("Custom Format: B", "B");
    savePref("Custom Format: A", "Shown As");
    savePref("custom format: C", "C"); // the prefix in other letter case names no format
    savePref("ACustomField1", "Date");
    const QStringList names = listCustomFormatNames().value();
    EXPECT_EQ(names.size(), 2);
    EXPECT_TRUE(names.contains(QStringLiteral("B")));
    EXPECT_TRUE(names.contains(QStringLiteral("Shown As")));
}

// The typed text is read as a number. Outer blanks, a sign, thousands separators, a currency sign,
// parentheses and exponent notation are allowed, and the absolute value is kept, rounded to a
// whole number; halves go to even, so 7.5 gives 8 and 6.5 gives 6. Zero, a fraction that rounds to
// zero and non-numbers become empty. A value too large for a 32-bit int, in absolute value, comes
// back as typed minus its blanks, sign included.
TEST(CustomFormatEditorRules, LengthBoxes)
{
    const struct {
        const char *typed;
        const char *left;
    } cases[] = {
        {" 12 ", "12"},
        {"12", "12"},
        {"0", ""},
        {"-12", "12"},
        {"7.5", "8"},
        {"6.5", "6"},
        {"0.4", ""},
        {"-0.4", ""},
        {"abc", ""},
        {"", ""},
        {"   ", ""},
        {"12abc", ""},
        {"1,234", "1234"},
        {"1e3", "1000"},
        {"$7", "7"},
        {"(5)", "5"},
        {"2147483647", "2147483647"},
        {"-2147483647", "2147483647"},
        // Beyond 32 bits (also the absolute value of the lowest one): kept as typed, without blanks.
        {" 2147483648 ", "2147483648"},
        {"-2147483648", "-2147483648"},
        {"1e20", "1e20"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizeFieldLength(QString::fromUtf8(c.typed)), QString::fromUtf8(c.left)) << c.typed;

    // In these rows the length equals the character count of the date format: ten for MM/DD/YYYY
    // and eight for YYYYMMDD. An empty format gives "0", not an empty string.
    EXPECT_EQ(dateFieldLength(QStringLiteral("MM/DD/YYYY")), QStringLiteral("10"));
    EXPECT_EQ(dateFieldLength(QStringLiteral("YYYYMMDD")), QStringLiteral("8"));
    EXPECT_EQ(dateFieldLength(QString()), QStringLiteral("0"));
}

// customFormatSaveProblem returns the message to show, or nothing when saving may go ahead. At
// least one slot must be non-empty, and blanks count as filled. The field check comes first, so
// with no field and fixed width on the field message wins even when a length is given. Only with
// fixed width on must each filled slot have a numeric length. Empty slots, and lengths under comma
// separation or with neither option set, are not checked.
TEST(CustomFormatEditorRules, WhatSaveRefuses)
{
    const QString noField = QStringLiteral("To save a custom format, specify at least one field.");
    const QString noLength = QStringLiteral(
        "To save a fixed length field custom format, specify the field length as a number for each field selected.");
    // std::array elements not named in a braced list are value-initialised to empty QStrings, so
    // each row names only the slots it needs.
    auto definition = [](std::array<QString, kCustomFieldSlots> fields, std::array<QString, kCustomFieldSlots> lengths,
                         bool csv, bool fixed) {
        CustomFormatDefinition d;
        d.fields = fields;
        d.lengths = lengths;
        d.optionCSV = csv;
        d.optionFixed = fixed;
        return d;
    };
    const struct {
        const char *what;
        CustomFormatDefinition d;
        std::optional<QString> problem;
    } cases[] = {
        {"no slot filled, comma-separated", definition({}, {}, true, false), noField},
        {"no slot filled, fixed width", definition({}, {"5"}, false, true), noField},
        {"a slot of blanks counts as filled", definition({" "}, {}, true, false), std::nullopt},
        {"slot 8 alone", definition({"", "", "", "", "", "", "", "Amount"}, {}, true, false), std::nullopt},
        {"fixed width without a length", definition({"", "Payee"}, {"", ""}, false, true), noLength},
        {"fixed width with a length that is no number", definition({"Payee"}, {"ten"}, false, true), noLength},
        {"fixed width with every length", definition({"Payee", "", "Memo"}, {"10", "", " 5 "}, false, true),
         std::nullopt},
        {"comma-separated needs no length", definition({"", "Payee"}, {}, true, false), std::nullopt},
        {"neither option tests no length", definition({"Payee"}, {}, false, false), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(customFormatSaveProblem(c.d), c.problem) << c.what;
}
