/*
 * Tests the prefs layer over the settings store: getPref with its default, savePref, deletePref
 * and listPrefs, the conversions of PrefValue, and the grouping of a form's save into one store
 * commit. Numbers are stored and read back as text. Only booleans and the exact texts True and
 * False come back as booleans. A store that cannot be read gives empty values and failed writes.
 * CountedStore counts the commits each save or delete makes while it lives.
 */
#include "foundation/prefs.h"

#include "commitcountingstore.h"
#include "foundation/customformat.h"
#include "foundation/payeraddress.h"
#include "foundation/productinfo.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

TEST(GetPref, AnAbsentKeyGivesTheDefaultAsTextAndOnlyExactTrueOrFalseAsBooleans)
{
    // With no stored key, the default is converted just as a stored text would be. Numbers become
    // their decimal text, and only exact True and False become booleans; other spellings stay
    // text.
    const struct {
        PrefValue defaultValue, expected;
    } cases[] = {
        {0, "0"},           {-12, "-12"},     {qint64(9000000000), "9000000000"},
        {false, false},     {true, true},     {"True", true},
        {"False", false},   {"true", "true"}, {"FALSE", "FALSE"},
        {" True", " True"}, {"", ""},         {"V", "V"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(getPref(QStringLiteral("never written"), c.defaultValue), c.expected) << c.defaultValue;
}

TEST(GetPref, AStoredTextIsReadBackAsTextOrAsExactTrueOrFalse)
{
    const struct {
        PrefValue saved, defaultValue, expected;
    } cases[] = {
        {true, false, true},     {false, true, false},         {7, 0, "7"}, {"true", false, "true"},
        {"TRUE", false, "TRUE"}, {"", "default", ""},          // an empty text is a value, not an absent key
        {"1", false, "1"},       {PrefValue(), "default", ""}, // an empty value is stored as ""
    };
    // Every case writes the same key k, so each save also replaces the previous case's value of
    // whatever kind.
    for (const auto &c : cases) {
        ASSERT_TRUE(savePref(QStringLiteral("k"), c.saved));
        EXPECT_EQ(getPref(QStringLiteral("k"), c.defaultValue), c.expected) << c.saved;
    }
}

TEST(Prefs, WriteReadDeleteAndListUnderTheProductsApplicationName)
{
    // The number 12 reaches the product's settings file as the text 12, as the raw read of the
    // file confirms.
    ASSERT_TRUE(savePref(QStringLiteral("MainbatchNum"), 12));
    ASSERT_TRUE(savePref(QStringLiteral("Custom Format: A/B"), QStringLiteral("A/B")));
    EXPECT_TRUE(readFileBytes(settingsFilePath(currentProduct.settingsAppName)).contains("MainbatchNum=12"));
    EXPECT_EQ(currentProduct.settingsAppName, QStringLiteral("QVN Vorlith QBO"));

    const auto listed = listPrefs();
    ASSERT_TRUE(listed.has_value());
    // The listing comes back in key order, not save order: "Custom Format: A/B" was saved second
    // but is listed first.
    EXPECT_EQ(*listed, (QList<SettingPair>{{"Custom Format: A/B", "A/B"}, {"MainbatchNum", "12"}}));

    deletePref(QStringLiteral("MainbatchNum"));
    deletePref(QStringLiteral("MainbatchNum")); // absent: nothing happens
    // After the delete, the default 1 comes back as the text "1".
    EXPECT_EQ(getPref(QStringLiteral("MainbatchNum"), 1), PrefValue("1"));
    EXPECT_EQ(listPrefs()->size(), 1);

    // Other applications' settings are apart.
    ASSERT_TRUE(settingsStore().write(kSharedSettingsAppName, kPrefsSection,
                                      QStringLiteral("LastBuildFileDLDateSerial"), QStringLiteral("45000")));
    // A key written under the shared application name is not seen by getPref, which reads only
    // this product's section.
    EXPECT_EQ(getPref(QStringLiteral("LastBuildFileDLDateSerial"), ""), PrefValue(""));
}

TEST(Prefs, AStoreThatCannotBeReadGivesEmptyValuesAndFailedWrites)
{
    // A directory where the settings file belongs makes the store impossible to read or write.
    ASSERT_TRUE(QDir().mkpath(settingsFilePath(currentProduct.settingsAppName)));
    const PrefValue value = getPref(QStringLiteral("exportCount"), 0);
    // The unreadable store yields an Empty value, not the default 0.
    EXPECT_EQ(value.kind(), PrefValue::Kind::Empty);
    EXPECT_EQ(value.toText(), QString());
    EXPECT_EQ(value.toWholeNumber(), 0);
    EXPECT_FALSE(savePref(QStringLiteral("exportCount"), 1));
    EXPECT_FALSE(listPrefs().has_value());
    // This deletePref on the broken store is called only to show that it returns.
    deletePref(QStringLiteral("exportCount"));
}

TEST(PrefValue, ConvertsToBooleanAndWholeNumberAsCallersReadThem)
{
    // whole is what toWholeNumber gives and wholeOk its flag; true gives -1 and false 0. Halves
    // round to even (2.5 gives 2, 3.5 gives 4), and exponents and thousands commas are accepted.
    // Hex, inf, words and out-of-range texts give 0 with the flag false. toBool is true for
    // nonzero numbers and for the word true.
    const struct {
        PrefValue value;
        bool asBool;
        qint64 whole;
        bool wholeOk;
    } cases[] = {
        {true, true, -1, true},
        {false, false, 0, true},
        {PrefValue(), false, 0, true},
        {"1", true, 1, true},
        {"0", false, 0, true},
        {" 42 ", true, 42, true},
        {"-3", true, -3, true},
        {"2.5", true, 2, true},
        {"3.5", true, 4, true},
        {"true", true, 0, false},
        {"False", false, 0, false},
        {"", false, 0, false},
        {"abc", false, 0, false},
        {"1e3", true, 1000, true},
        {"+.5e1", true, 5, true},
        {"0x10", false, 0, false},
        {"1,000", true, 1000, true},
        {"inf", false, 0, false},
        {"99999999999999999999", true, 0, false},
    };
    for (const auto &c : cases) {
        // ok starts opposite to the expected flag, which proves toWholeNumber writes it in every
        // case.
        bool ok = !c.wholeOk;
        EXPECT_EQ(c.value.toBool(), c.asBool) << c.value;
        EXPECT_EQ(c.value.toWholeNumber(&ok), c.whole) << c.value;
        EXPECT_EQ(ok, c.wholeOk) << c.value;
    }
}

// The saves of a form reach the store in one commit each, and what they
// saved reads back; a store that refuses the commit fails the whole save.
TEST(PrefBatch, EachFormsSaveIsOneCommitOfTheStore)
{
    // Only the first field and its length are set; the rest of the definition stays at its
    // defaults.
    CustomFormatDefinition definition;
    definition.fields[0] = QStringLiteral("Check Number");
    definition.lengths[0] = QStringLiteral("8");
    const PayerAddress address{"Acme Tools", "", "12 Main St", "", "Albany", "NY", "12207", "United States"};
    const struct {
        const char *form;
        std::function<bool()> save;
        std::function<QString()> readBack;
        const char *readValue;
    } cases[] = {
        {"custom format", [&] { return saveCustomFormatDefinition(QStringLiteral("Mine"), definition); },
         [] { return loadCustomFormatDefinition(QStringLiteral("Mine")).fields[0]; }, "Check Number"},
        {"payer address", [&] { return savePayerAddress(QStringLiteral("Main"), address); },
         [] { return loadPayerAddress(QStringLiteral("Main")).payerCity; }, "Albany"},
    };
    for (const auto &c : cases) {
        {
            // CountedStore counts commits only while it lives, so the block ends it before the
            // settings file is replaced.
            CountedStore counted;
            EXPECT_TRUE(c.save()) << c.form;
            EXPECT_EQ(counted.store.commits, 1) << c.form;
            EXPECT_EQ(c.readBack(), QLatin1String(c.readValue)) << c.form;
        }
        // Putting a directory in place of the settings file makes the same save fail. The
        // directory is then removed so the next case starts with a working store.
        QFile::remove(settingsFilePath(currentProduct.settingsAppName));
        ASSERT_TRUE(QDir().mkpath(settingsFilePath(currentProduct.settingsAppName)));
        EXPECT_FALSE(c.save()) << c.form;
        ASSERT_TRUE(QDir().rmdir(settingsFilePath(currentProduct.settingsAppName)));
    }

    // Deleting a custom format takes its keys away in one commit.
    ASSERT_TRUE(saveCustomFormatDefinition(QStringLiteral("Mine"), definition));
    {
        CountedStore counted;
        // One delete of a custom format removes all its keys in a single commit.
        deleteCustomFormatDefinition(QStringLiteral("Mine"));
        EXPECT_EQ(counted.store.commits, 1);
    }
    EXPECT_FALSE(customFormatExists(QStringLiteral("Mine")));
    EXPECT_TRUE(loadCustomFormatDefinition(QStringLiteral("Mine")).fields[0].isEmpty());
}
