#include "foundation/settingskeys.h"

#include "foundation/exporthistory.h"

QString SettingKey::key() const
{
    Q_ASSERT(scope == SettingScope::Global || scope == SettingScope::Shared);
    return QString::fromLatin1(name);
}

QString SettingKey::key(const QString &owner) const
{
    Q_ASSERT(scope != SettingScope::Global && scope != SettingScope::Shared);
    return scope == SettingScope::FormatMarker ? QString::fromLatin1(name) + owner : owner + QLatin1String(name);
}

QString SettingKey::key(const QString &owner, int slot) const
{
    Q_ASSERT(scope == SettingScope::CustomFormat);
    return owner + QLatin1String(name) + QString::number(slot);
}

std::span<const SettingKey *const> allSettingKeys()
{
    static constexpr const SettingKey *all[] = {
        &Setting::myAccount,
        &Setting::savedAccts,
        &Setting::exportCount,
        &Setting::lastFCN,
        &Setting::nextTDCanadaBankFileNumber,
        &Setting::frostLegacyPassword,
        &Setting::defaultSettingsFileFolder,
        &Setting::defaultSettingsFileName,
        &Setting::QBLegalCompanyName,
        &Setting::lastVer,
        &Setting::LastBuildFileDLDateSerial,
        &Setting::reportFileName,
        &Setting::bankList,
        &Setting::remoteID,
        &Setting::batchID,
        &Setting::bankID,
        &Setting::accountID,
        &Setting::accountNumber,
        &Setting::bankCode,
        &Setting::includeAlphaNumericChecks,
        &Setting::skipPriorChecks,
        &Setting::fileName,
        &Setting::createReviewFile,
        &Setting::appendTimeStampPositivePayFile,
        &Setting::appendTimeStampSummaryReviewFile,
        &Setting::vendorContactReportFileName,
        &Setting::customerContactReportFileName,
        &Setting::employeeContactReportFileName,
        &Setting::exportedTransactions,
        &Setting::batchNum,
        &Setting::payer1,
        &Setting::payer2,
        &Setting::payerStreet1,
        &Setting::payerStreet2,
        &Setting::payerCity,
        &Setting::payerState,
        &Setting::payerZIP,
        &Setting::payerCountry,
        &Setting::customFormatMarker,
        &Setting::CustomField,
        &Setting::FieldLength,
        &Setting::dateFormat,
        &Setting::isVoidValue,
        &Setting::isCheckIssue,
        &Setting::OptionCSV,
        &Setting::OptionFixed,
    };
    return all;
}

bool isKeptInOwnFile(const QString &section, const QString &key)
{
    if (section != kPrefsSection)
        return false;
    for (const SettingKey *setting : allSettingKeys()) {
        // Only per-account settings are kept so: the account's name and the key.
        if (setting->storage == SettingStorage::OwnFile && key.endsWith(QLatin1String(setting->name)))
            return true;
    }
    return false;
}

QString mergeOwnFileValues(const QString &fromSettingsFile, const QString &fromOwnFile)
{
    // The export history is the one setting kept so; a value an earlier
    // build stored in the settings file is the newer one.
    return ExportHistory::mergedText(fromSettingsFile, fromOwnFile);
}

PrefValue getSetting(const SettingKey &setting)
{
    return getPref(setting.key(), setting.defaultValue());
}

PrefValue getSetting(const SettingKey &setting, const QString &owner)
{
    return getPref(setting.key(owner), setting.defaultValue());
}

PrefValue getSetting(const SettingKey &setting, const QString &owner, int slot)
{
    return getPref(setting.key(owner, slot), setting.defaultValue());
}

std::optional<PrefValue> readSetting(const SettingKey &setting)
{
    return readPref(setting.key(), setting.defaultValue());
}

std::optional<PrefValue> readSetting(const SettingKey &setting, const QString &owner)
{
    return readPref(setting.key(owner), setting.defaultValue());
}

bool saveSetting(const SettingKey &setting, const PrefValue &value)
{
    return savePref(setting.key(), value);
}

bool saveSetting(const SettingKey &setting, const QString &owner, const PrefValue &value)
{
    return savePref(setting.key(owner), value);
}
