#include "foundation/settingskeys.h"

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

const SettingKey *settingOfKey(const QString &key, QString *owner)
{
    const SettingKey *found = nullptr;
    qsizetype foundLength = -1;
    for (const SettingKey *setting : allSettingKeys()) {
        const QLatin1String name(setting->name);
        switch (setting->scope) {
        case SettingScope::Global:
        case SettingScope::Shared:
            if (key == name) {
                if (owner)
                    owner->clear();
                return setting;
            }
            break;
        case SettingScope::FormatMarker:
            // The marker's name comes first and the format's name, any text, after it.
            if (key.startsWith(name)) {
                if (owner)
                    *owner = key.sliced(name.size());
                return setting;
            }
            break;
        case SettingScope::Account:
        case SettingScope::CustomFormat: {
            // A slot family's key ends in its slot number.
            QStringView rest(key);
            if (setting->scope == SettingScope::CustomFormat && !rest.isEmpty() && rest.back() >= QLatin1Char('1')
                && rest.back() <= QLatin1Char('8'))
                rest.chop(1);
            if (rest.endsWith(name) && name.size() > foundLength
                && (rest.size() == key.size() || setting == &Setting::CustomField
                    || setting == &Setting::FieldLength)) {
                found = setting;
                foundLength = name.size();
                if (owner)
                    *owner = rest.chopped(name.size()).toString();
            }
            break;
        }
        }
    }
    return found;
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
