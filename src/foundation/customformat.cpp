#include "foundation/customformat.h"

#include "foundation/prefs.h"
#include "foundation/textutil.h"
#include "platform/regionalprofile.h"

#include <cmath>
#include <limits>

namespace {

QString textSetting(const SettingKey &setting, const QString &name)
{
    return getSetting(setting, name).toText();
}

} // namespace

const QStringList &customFieldNames()
{
    static const QStringList names = {
        QStringLiteral("Date"),   QStringLiteral("Check Number"),   QStringLiteral("Payee"),
        QStringLiteral("Amount"), QStringLiteral("Record Type"),    QStringLiteral("Type"),
        QStringLiteral("Memo"),   QStringLiteral("Account Number"), QStringLiteral("ABA/Routing Number"),
    };
    return names;
}

const QStringList &customDatePatterns()
{
    static const QStringList patterns = {
        QStringLiteral("MM/DD/YY"),   QStringLiteral("MM/DD/YYYY"), QStringLiteral("DD/MM/YY"),
        QStringLiteral("DD/MM/YYYY"), QStringLiteral("YYYY/MM/DD"), QStringLiteral("MM-DD-YY"),
        QStringLiteral("MM-DD-YYYY"), QStringLiteral("DD-MM-YY"),   QStringLiteral("DD-MM-YYYY"),
        QStringLiteral("YYYY-MM-DD"), QStringLiteral("MMDDYY"),     QStringLiteral("MMDDYYYY"),
        QStringLiteral("DDMMYY"),     QStringLiteral("DDMMYYYY"),   QStringLiteral("YYYYMMDD"),
    };
    return patterns;
}

QString customFormatName(const QString &bankFormatName)
{
    return trimBlanks(bankFormatName.mid(kCustomFormatPrefix.size()));
}

QString customFormatMarkerKey(const QString &name)
{
    return Setting::customFormatMarker.key(name);
}

QString customFieldKey(const QString &name, int slot)
{
    return Setting::CustomField.key(name, slot);
}

QString fieldLengthKey(const QString &name, int slot)
{
    return Setting::FieldLength.key(name, slot);
}

QString dateFormatKey(const QString &name)
{
    return Setting::dateFormat.key(name);
}

QString isVoidValueKey(const QString &name)
{
    return Setting::isVoidValue.key(name);
}

QString isCheckIssueKey(const QString &name)
{
    return Setting::isCheckIssue.key(name);
}

QString optionCsvKey(const QString &name)
{
    return Setting::OptionCSV.key(name);
}

QString optionFixedKey(const QString &name)
{
    return Setting::OptionFixed.key(name);
}

QStringList customFormatKeys(const QString &name)
{
    QStringList keys{customFormatMarkerKey(name)};
    for (int slot = 1; slot <= kCustomFieldSlots; ++slot)
        keys << customFieldKey(name, slot);
    keys << isVoidValueKey(name) << isCheckIssueKey(name) << dateFormatKey(name) << optionCsvKey(name)
         << optionFixedKey(name);
    for (int slot = 1; slot <= kCustomFieldSlots; ++slot)
        keys << fieldLengthKey(name, slot);
    return keys;
}

CustomFormatDefinition loadCustomFormatDefinition(const QString &name)
{
    CustomFormatDefinition d;
    for (int slot = 1; slot <= kCustomFieldSlots; ++slot)
        d.fields[slot - 1] = getSetting(Setting::CustomField, name, slot).toText();
    d.isVoidValue = textSetting(Setting::isVoidValue, name);
    d.isCheckIssue = textSetting(Setting::isCheckIssue, name);
    d.dateFormat = textSetting(Setting::dateFormat, name);
    d.optionCSV = getSetting(Setting::OptionCSV, name).toBool();
    d.optionFixed = getSetting(Setting::OptionFixed, name).toBool();
    for (int slot = 1; slot <= kCustomFieldSlots; ++slot)
        d.lengths[slot - 1] = getSetting(Setting::FieldLength, name, slot).toText();
    return d;
}

bool saveCustomFormatDefinition(const QString &name, const CustomFormatDefinition &d)
{
    // Values in the order of customFormatKeys.
    QList<PrefValue> values{PrefValue(name)};
    for (const QString &field : d.fields)
        values << field;
    values << d.isVoidValue << d.isCheckIssue << d.dateFormat << d.optionCSV << d.optionFixed;
    for (const QString &length : d.lengths)
        values << length;

    const QStringList keys = customFormatKeys(name);
    PrefBatch batch;
    for (int i = 0; i < keys.size(); ++i)
        savePref(keys.at(i), values.at(i));
    return batch.commit();
}

void deleteCustomFormatDefinition(const QString &name)
{
    deletePrefs(customFormatKeys(name));
}

bool customFormatExists(const QString &name)
{
    const QString marker = customFormatMarkerKey(name);
    const std::optional<QList<SettingPair>> pairs = listPrefs([&](const QString &key) { return key == marker; });
    return pairs && !pairs->isEmpty();
}

std::optional<QStringList> listCustomFormatNames()
{
    const std::optional<QList<SettingPair>> pairs = listPrefs(isCustomFormatEntry);
    if (!pairs)
        return std::nullopt;
    QStringList names;
    for (const SettingPair &pair : *pairs)
        names << pair.value;
    return names;
}

QString dateFieldLength(const QString &datePattern)
{
    return QString::number(datePattern.size());
}

QString normalizeFieldLength(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    const std::optional<double> number = readNumber(trimmed);
    if (!number)
        return QString();
    // A whole number of 32 bits, rounded half to even (the default rounding);
    // one that does not fit, or whose absolute value does not, stays as typed.
    const double rounded = std::nearbyint(*number);
    constexpr double lowest = -2147483647.0; // the absolute value of -2147483648 does not fit
    constexpr double highest = std::numeric_limits<qint32>::max();
    if (!(rounded >= lowest && rounded <= highest))
        return trimmed;
    const qint32 length = qAbs(qint32(rounded));
    return length == 0 ? QString() : QString::number(length);
}

std::optional<QString> customFormatSaveProblem(const CustomFormatDefinition &d)
{
    bool anyField = false;
    for (const QString &field : d.fields)
        anyField = anyField || !field.isEmpty();
    if (!anyField)
        return QStringLiteral("To save a custom format, specify at least one field.");
    if (d.optionFixed) {
        for (int i = 0; i < kCustomFieldSlots; ++i) {
            if (!d.fields[i].isEmpty() && !readsAsNumber(d.lengths[i]))
                return QStringLiteral("To save a fixed length field custom format, specify the field length as a "
                                      "number for each field selected.");
        }
    }
    return std::nullopt;
}
