#pragma once
// Every setting the program keeps, in one table: the key text as the store
// keeps it, where the key stands and the value a reader gets when the key is
// absent. Every reader and writer of a setting takes its key and its default
// from here, so a key is spelled once and its default stated once.
//
// Where a key stands (SettingScope):
//   Global        the key as it is, in section "Prefs" of the program
//   Account       the account name followed directly by the key: the account
//                 Main keeps its batch number under MainbatchNum
//   CustomFormat  the custom format's name followed directly by the key; the
//                 slot keys add the slot number: PayrollCustomField1
//   FormatMarker  the key followed directly by the custom format's name
//   Shared        the key as it is, in section "Prefs" of the application
//                 kSharedSettingsAppName (read and written in the store
//                 directly, not through getPref)
// Names are joined as they are, with no separator.
//
// A default is text: the store keeps text, and getPref turns the texts
// "True" and "False" into Booleans whether they were stored or defaulted.

#include "foundation/prefs.h"

#include <QString>

#include <optional>
#include <span>

enum class SettingScope { Global, Account, CustomFormat, FormatMarker, Shared };

// Where a setting's value is kept: in the settings file, or (data rather than
// a setting, such as an account's export history) in a file of its own
// beside it (foundation/historyfiles.h). Both are read and written through
// the same key (prefs.h).
enum class SettingStorage { SettingsFile, OwnFile };

struct SettingKey {
    const char *name; // the key text (ASCII), unchanged byte for byte
    SettingScope scope;
    const char *defaultText; // what a reader gets for an absent key
    SettingStorage storage = SettingStorage::SettingsFile;

    // The key name alone, whatever the scope (a control that shows the value
    // bears this name).
    QString keyName() const { return QString::fromLatin1(name); }
    // The key of a Global or Shared setting.
    QString key() const;
    // The key of an Account, CustomFormat or FormatMarker setting of owner
    // (the account's or the custom format's name, as it stands).
    QString key(const QString &owner) const;
    // The key of slot 1 to 8 of a custom format's slot family.
    QString key(const QString &owner, int slot) const;
    PrefValue defaultValue() const { return PrefValue(defaultText); }
};

// The table. Members carry the key names the program has always stored.
struct Setting {
    // ---- Global ----
    // The account the main window shows.
    static constexpr SettingKey myAccount{"myAccount", SettingScope::Global, "<choose an account>"};
    // The account list: every entry of the account box, each after a "|".
    static constexpr SettingKey savedAccts{"savedAccts", SettingScope::Global, "Default"};
    // How many exports made a file; the help hint hides after 5.
    static constexpr SettingKey exportCount{"exportCount", SettingScope::Global, "0"};
    // The file control number last made; its reader cuts the default to the
    // width it needs.
    static constexpr SettingKey lastFCN{"lastFCN", SettingScope::Global, "1234"};
    // The file number the next "TD Bank Canada CFP - 80 Byte" header carries.
    static constexpr SettingKey nextTDCanadaBankFileNumber{"nextTDCanadaBankFileNumber", SettingScope::Global, "1000"};
    // The transmission password of "Frost Bank - Legacy".
    static constexpr SettingKey frostLegacyPassword{"frostLegacyPassword", SettingScope::Global, "RIVERBED"};
    // The folder (ending with a separator) and the file name of the last
    // settings file. Absent or empty, the backup proposes the Documents
    // folder and the product's own file name (getDefaultSettingsFilePath).
    static constexpr SettingKey defaultSettingsFileFolder{"defaultSettingsFileFolder", SettingScope::Global, ""};
    static constexpr SettingKey defaultSettingsFileName{"defaultSettingsFileName", SettingScope::Global, ""};
    // The company's legal name sent with a support request; nothing in the
    // program writes it.
    static constexpr SettingKey QBLegalCompanyName{"QBLegalCompanyName", SettingScope::Global, ""};
    // The version note of earlier programs, found in old settings files;
    // never stored on import.
    static constexpr SettingKey lastVer{"lastVer", SettingScope::Global, ""};

    // ---- Shared with the maker's other programs ----
    // The day number of the last download of the builds list.
    static constexpr SettingKey LastBuildFileDLDateSerial{"LastBuildFileDLDateSerial", SettingScope::Shared, ""};

    // ---- Per account: the main window's values ----
    // Check boxes are kept as their state number: "0" unticked, "1" ticked.
    static constexpr SettingKey reportFileName{"reportFileName", SettingScope::Account, ""};
    static constexpr SettingKey bankList{"bankList", SettingScope::Account, "<choose a bank>"};
    static constexpr SettingKey remoteID{"remoteID", SettingScope::Account, ""};
    static constexpr SettingKey batchID{"batchID", SettingScope::Account, ""};
    static constexpr SettingKey bankID{"bankID", SettingScope::Account, ""};
    static constexpr SettingKey accountID{"accountID", SettingScope::Account, ""};
    static constexpr SettingKey accountNumber{"accountNumber", SettingScope::Account, ""};
    static constexpr SettingKey bankCode{"bankCode", SettingScope::Account, "<pick a bank code>"};
    static constexpr SettingKey includeAlphaNumericChecks{"includeAlphaNumericChecks", SettingScope::Account, "0"};
    static constexpr SettingKey skipPriorChecks{"skipPriorChecks", SettingScope::Account, "1"};
    static constexpr SettingKey fileName{"fileName", SettingScope::Account, ""};
    static constexpr SettingKey createReviewFile{"createReviewFile", SettingScope::Account, "0"};

    // ---- Per account: options and the contact-list reports ----
    static constexpr SettingKey appendTimeStampPositivePayFile{"appendTimeStampPositivePayFile", SettingScope::Account,
                                                               "False"};
    static constexpr SettingKey appendTimeStampSummaryReviewFile{"appendTimeStampSummaryReviewFile",
                                                                 SettingScope::Account, "False"};
    static constexpr SettingKey vendorContactReportFileName{"vendorContactReportFileName", SettingScope::Account, ""};
    static constexpr SettingKey customerContactReportFileName{"customerContactReportFileName", SettingScope::Account,
                                                              ""};
    static constexpr SettingKey employeeContactReportFileName{"employeeContactReportFileName", SettingScope::Account,
                                                              ""};

    // ---- Per account: the books of the exports ----
    // The export history (entries separated by commas, newest first).
    static constexpr SettingKey exportedTransactions{"exportedTransactions", SettingScope::Account, "",
                                                     SettingStorage::OwnFile};
    // The batch number of the next export.
    static constexpr SettingKey batchNum{"batchNum", SettingScope::Account, "1"};

    // ---- Per account: the company (payer) name and address ----
    static constexpr SettingKey payer1{"payer1", SettingScope::Account, ""};
    static constexpr SettingKey payer2{"payer2", SettingScope::Account, ""};
    static constexpr SettingKey payerStreet1{"payerStreet1", SettingScope::Account, ""};
    static constexpr SettingKey payerStreet2{"payerStreet2", SettingScope::Account, ""};
    static constexpr SettingKey payerCity{"payerCity", SettingScope::Account, ""};
    static constexpr SettingKey payerState{"payerState", SettingScope::Account, ""};
    static constexpr SettingKey payerZIP{"payerZIP", SettingScope::Account, ""};
    static constexpr SettingKey payerCountry{"payerCountry", SettingScope::Account, ""};

    // ---- Per custom format ----
    // The marker of a format; its value is the format's name. Its key text
    // is also the prefix of a custom format's entry in the bank list.
    static constexpr SettingKey customFormatMarker{"Custom Format: ", SettingScope::FormatMarker, ""};
    // Slot families: the field and the width of slot 1 to 8. The fixed-width
    // writer reads an empty width as 0.
    static constexpr SettingKey CustomField{"CustomField", SettingScope::CustomFormat, ""};
    static constexpr SettingKey FieldLength{"FieldLength", SettingScope::CustomFormat, ""};
    static constexpr SettingKey dateFormat{"dateFormat", SettingScope::CustomFormat, "MM/DD/YYYY"};
    static constexpr SettingKey isVoidValue{"isVoidValue", SettingScope::CustomFormat, "V"};
    static constexpr SettingKey isCheckIssue{"isCheckIssue", SettingScope::CustomFormat, "I"};
    static constexpr SettingKey OptionCSV{"OptionCSV", SettingScope::CustomFormat, "True"};
    static constexpr SettingKey OptionFixed{"OptionFixed", SettingScope::CustomFormat, "False"};
};

// Every entry of the table, in the order above.
std::span<const SettingKey *const> allSettingKeys();

// The entry of the table whose key key is, and in owner the account's or the
// custom format's name in it (empty for a global key); null for a key of no
// entry. A custom format's marker is the marker whatever follows it; of the
// per-account and per-format entries whose names end key, the longest wins.
const SettingKey *settingOfKey(const QString &key, QString *owner = nullptr);

// ---- Reading and writing through the table (section "Prefs" of the program) ----

// getPref of the key with the table's default.
PrefValue getSetting(const SettingKey &setting);
PrefValue getSetting(const SettingKey &setting, const QString &owner);
PrefValue getSetting(const SettingKey &setting, const QString &owner, int slot);
// readPref of the key with the table's default: no value when the store
// cannot be read.
std::optional<PrefValue> readSetting(const SettingKey &setting);
std::optional<PrefValue> readSetting(const SettingKey &setting, const QString &owner);
// savePref of the key.
bool saveSetting(const SettingKey &setting, const PrefValue &value);
bool saveSetting(const SettingKey &setting, const QString &owner, const PrefValue &value);
