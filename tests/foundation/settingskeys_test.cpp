/*
 * Pins the settings-key table and the helpers built on it. One test walks allSettingKeys() in
 * order against a fixed list of key texts, scopes and defaults, and checks that no two entries
 * share a key text. Another checks how key() joins an owner name and an optional index to a key
 * text. The third reads keys that are absent from the store and expects the table default back,
 * converted where needed. It then saves values and reads them back by their raw joined key, so it
 * writes to the store the other reads rely on.
 */
#include "foundation/settingskeys.h"

#include <gtest/gtest.h>

#include <QSet>

#include <string>

namespace {

using S = SettingScope;

// Every key text the program has ever stored, where it stands and its
// default. Stored settings files and stores depend on these texts byte for
// byte: a change here loses the users' settings.
const struct {
    // Key text, compared byte for byte with the table entry's name.
    const char *name;
    SettingScope scope;
    // Default as text; an empty string where the key has no default.
    const char *defaultText;
} kExpected[] = {
    {"myAccount", S::Global, "<choose an account>"},
    {"savedAccts", S::Global, "Default"},
    {"exportCount", S::Global, "0"},
    {"lastFCN", S::Global, "1234"},
    {"nextTDCanadaBankFileNumber", S::Global, "1000"},
    {"frostLegacyPassword", S::Global, "RIVERBED"},
    {"defaultSettingsFileFolder", S::Global, ""},
    {"defaultSettingsFileName", S::Global, ""},
    {"QBLegalCompanyName", S::Global, ""},
    {"lastVer", S::Global, ""},
    {"LastBuildFileDLDateSerial", S::Shared, ""},
    {"reportFileName", S::Account, ""},
    {"bankList", S::Account, "<choose a bank>"},
    {"remoteID", S::Account, ""},
    {"batchID", S::Account, ""},
    {"bankID", S::Account, ""},
    {"accountID", S::Account, ""},
    {"accountNumber", S::Account, ""},
    {"bankCode", S::Account, "<pick a bank code>"},
    {"includeAlphaNumericChecks", S::Account, "0"},
    {"skipPriorChecks", S::Account, "1"},
    {"fileName", S::Account, ""},
    {"createReviewFile", S::Account, "0"},
    {"appendTimeStampPositivePayFile", S::Account, "False"},
    {"appendTimeStampSummaryReviewFile", S::Account, "False"},
    {"vendorContactReportFileName", S::Account, ""},
    {"customerContactReportFileName", S::Account, ""},
    {"employeeContactReportFileName", S::Account, ""},
    {"exportedTransactions", S::Account, ""},
    {"batchNum", S::Account, "1"},
    {"payer1", S::Account, ""},
    {"payer2", S::Account, ""},
    {"payerStreet1", S::Account, ""},
    {"payerStreet2", S::Account, ""},
    {"payerCity", S::Account, ""},
    {"payerState", S::Account, ""},
    {"payerZIP", S::Account, ""},
    {"payerCountry", S::Account, ""},
    {"Custom Format: ", S::FormatMarker, ""},
    {"CustomField", S::CustomFormat, ""},
    {"FieldLength", S::CustomFormat, ""},
    {"dateFormat", S::CustomFormat, "MM/DD/YYYY"},
    {"isVoidValue", S::CustomFormat, "V"},
    {"isCheckIssue", S::CustomFormat, "I"},
    {"OptionCSV", S::CustomFormat, "True"},
    {"OptionFixed", S::CustomFormat, "False"},
};

} // namespace

// Entries are compared by position, so the table's order is pinned as well as its contents.
TEST(SettingKeys, EveryKeyTextScopeAndDefaultIsPinned)
{
    const auto table = allSettingKeys();
    // ASSERT rather than EXPECT: on a count mismatch the test stops, so the loop never indexes
    // kExpected past its end.
    ASSERT_EQ(table.size(), std::size(kExpected));
    QSet<QString> names;
    for (size_t i = 0; i < table.size(); ++i) {
        const SettingKey &setting = *table[i];
        const auto &expected = kExpected[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(std::string(setting.name), expected.name);
        EXPECT_EQ(setting.scope, expected.scope);
        EXPECT_EQ(std::string(setting.defaultText), expected.defaultText);
        // The set holds distinct keyName() values, so a duplicate key text leaves it smaller than
        // the table and fails the check after the loop.
        names.insert(setting.keyName());
    }
    EXPECT_EQ(names.size(), qsizetype(table.size())) << "two entries share a key text";
}

TEST(SettingKeys, KeysAreJoinedToTheirOwnerWithoutASeparator)
{
    // A key with no owner returns its bare key text.
    EXPECT_EQ(Setting::exportCount.key(), "exportCount");
    EXPECT_EQ(Setting::LastBuildFileDLDateSerial.key(), "LastBuildFileDLDateSerial");
    // The owner comes first and the key text follows directly, e.g. "Main" + "batchNum" gives
    // "MainbatchNum".
    EXPECT_EQ(Setting::batchNum.key(QStringLiteral("Main")), "MainbatchNum");
    EXPECT_EQ(Setting::batchNum.key(QString()), "batchNum");
    // The owner is not trimmed: its leading and trailing blanks stay in the key.
    EXPECT_EQ(Setting::OptionCSV.key(QStringLiteral(" Pay roll ")), " Pay roll OptionCSV");
    // The format marker reverses the order, so its key text "Custom Format: " comes before the
    // owner.
    EXPECT_EQ(Setting::customFormatMarker.key(QStringLiteral("Payroll")), "Custom Format: Payroll");
    // The index is appended in decimal after the key text, so owner "Payroll" and index 1 give
    // "PayrollCustomField1".
    EXPECT_EQ(Setting::CustomField.key(QStringLiteral("Payroll"), 1), "PayrollCustomField1");
    EXPECT_EQ(Setting::FieldLength.key(QStringLiteral("Payroll"), 8), "PayrollFieldLength8");
}

// A default is text; "True" and "False" come back as Booleans, as a Boolean
// default always did, and a number's text as that number.
TEST(SettingKeys, AnAbsentKeyReadsAsTheTablesDefault)
{
    // The default "False" comes back as the Boolean false, not as text.
    EXPECT_EQ(getSetting(Setting::appendTimeStampPositivePayFile, QStringLiteral("Main")), PrefValue(false));
    EXPECT_EQ(getSetting(Setting::OptionCSV, QStringLiteral("Payroll")), PrefValue(true));
    // The default "0" is read as text and turned into a number by toWholeNumber.
    EXPECT_EQ(getSetting(Setting::exportCount).toWholeNumber(), 0);
    EXPECT_EQ(getSetting(Setting::batchNum, QStringLiteral("Main")).toWholeNumber(), 1);
    EXPECT_EQ(getSetting(Setting::CustomField, QStringLiteral("Payroll"), 3), PrefValue(""));
    EXPECT_EQ(readSetting(Setting::savedAccts), PrefValue("Default"));

    // ASSERT because the raw reads below assume the saves succeeded.
    ASSERT_TRUE(saveSetting(Setting::batchNum, QStringLiteral("Main"), 7));
    ASSERT_TRUE(saveSetting(Setting::exportCount, 3));
    // The stored value under the joined key "MainbatchNum" is the text "7", even though the number
    // 7 was saved.
    EXPECT_EQ(getPref(QStringLiteral("MainbatchNum"), 0), PrefValue("7"));
    EXPECT_EQ(getPref(QStringLiteral("exportCount"), 0), PrefValue("3"));
    // A different owner's key stays absent, so its default arrives as the text "1"; only "True"
    // and "False" defaults become Booleans.
    EXPECT_EQ(getSetting(Setting::batchNum, QStringLiteral("Other")), PrefValue("1"));
}
