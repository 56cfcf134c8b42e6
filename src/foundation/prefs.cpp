#include "foundation/prefs.h"

#include "foundation/productinfo.h"
#include "foundation/textutil.h"
#include "platform/regionalprofile.h"

#include <cmath>
#include <ostream>

QString PrefValue::toText() const
{
    switch (m_kind) {
    case Kind::Boolean:
        return m_bool ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Text:
        return m_text;
    case Kind::Empty:
        break;
    }
    return QString();
}

bool PrefValue::toBool() const
{
    switch (m_kind) {
    case Kind::Boolean:
        return m_bool;
    case Kind::Empty:
        return false;
    case Kind::Text:
        break;
    }
    const QString text = trimBlanks(m_text);
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<double> number = readNumber(text);
    return number && *number != 0.0;
}

qint64 PrefValue::toWholeNumber(bool *ok) const
{
    if (ok)
        *ok = true;
    switch (m_kind) {
    case Kind::Boolean:
        return m_bool ? -1 : 0;
    case Kind::Empty:
        return 0;
    case Kind::Text:
        break;
    }
    bool isWhole = false;
    const qint64 whole = trimBlanks(m_text).toLongLong(&isWhole);
    if (isWhole)
        return whole;
    const std::optional<double> number = readNumber(m_text);
    const double rounded = std::nearbyint(number.value_or(0.0)); // the default rounding is half to even
    if (!number || std::fabs(rounded) >= 9.2e18) {
        if (ok)
            *ok = false;
        return 0;
    }
    return qint64(rounded);
}

std::ostream &operator<<(std::ostream &out, const PrefValue &value)
{
    switch (value.kind()) {
    case PrefValue::Kind::Empty:
        return out << "Empty";
    case PrefValue::Kind::Boolean:
        return out << value.toText().toStdString();
    case PrefValue::Kind::Text:
        break;
    }
    return out << '"' << value.toText().toStdString() << '"';
}

bool savePref(const QString &key, const PrefValue &value)
{
    return settingsStore().write(currentProduct.settingsAppName, kPrefsSection, key, value.toText());
}

PrefValue getPref(const QString &key, const PrefValue &defaultValue)
{
    QString text;
    switch (settingsStore().read(currentProduct.settingsAppName, kPrefsSection, key, text)) {
    case SettingRead::Failed:
        return PrefValue();
    case SettingRead::Absent:
        text = defaultValue.toText();
        break;
    case SettingRead::Found:
        break;
    }
    if (text == QLatin1String("True"))
        return PrefValue(true);
    if (text == QLatin1String("False"))
        return PrefValue(false);
    return PrefValue(text);
}

void deletePref(const QString &key)
{
    settingsStore().remove(currentProduct.settingsAppName, kPrefsSection, key);
}

std::optional<QList<SettingPair>> listPrefs()
{
    return settingsStore().list(currentProduct.settingsAppName, kPrefsSection);
}
