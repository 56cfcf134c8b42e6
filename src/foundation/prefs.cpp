#include "foundation/prefs.h"

#include "foundation/productinfo.h"
#include "foundation/settingskeys.h"
#include "foundation/textutil.h"
#include "platform/regionalprofile.h"

#include <QHash>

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

namespace {

// The program's store keeps the settings that the table marks so in files of
// their own (set before the first use of any store).
[[maybe_unused]] const bool g_ownFilesSet = (setApartValues({isKeptInOwnFile, mergeOwnFileValues}), true);

// The values of the open batch, in the order first saved, and where each key
// stands in it; none when no batch is open.
struct GatheredPrefs {
    QList<SettingPair> pairs;
    QHash<QString, qsizetype> indexOf;
};
std::optional<GatheredPrefs> g_batch;

SettingPair *batchedPref(const QString &key)
{
    if (!g_batch)
        return nullptr;
    const auto it = g_batch->indexOf.constFind(key);
    return it == g_batch->indexOf.constEnd() ? nullptr : &g_batch->pairs[*it];
}

} // namespace

PrefBatch::PrefBatch()
{
    if (g_batch)
        return;
    g_batch.emplace();
    m_outer = true;
}

PrefBatch::~PrefBatch()
{
    commit();
    if (m_outer)
        g_batch.reset();
}

bool PrefBatch::commit()
{
    if (!m_outer || !g_batch || g_batch->pairs.isEmpty())
        return true;
    const QList<SettingPair> pairs = std::move(g_batch->pairs);
    g_batch->pairs.clear();
    g_batch->indexOf.clear();
    return savePrefs(pairs);
}

bool PrefBatch::commitWith(const QList<SettingPair> &more)
{
    return commitWith(QStringList(), [&](const QHash<QString, QString> &) { return more; });
}

bool PrefBatch::commitWith(const QStringList &keys, const SettingsStore::Merge &merge)
{
    if (!m_outer || !g_batch)
        return updatePrefs(keys, merge);
    const QList<SettingPair> gathered = g_batch->pairs;
    const bool done
        = updatePrefs(keys, [&](const QHash<QString, QString> &stored) -> std::optional<QList<SettingPair>> {
              const std::optional<QList<SettingPair>> more = merge(stored);
              if (!more)
                  return std::nullopt;
              return gathered + *more;
          });
    if (!done)
        return false;
    g_batch->pairs.clear();
    g_batch->indexOf.clear();
    return true;
}

bool updatePrefs(const QStringList &keys, const SettingsStore::Merge &merge)
{
    return settingsStore().update(currentProduct.settingsAppName, kPrefsSection, keys, merge);
}

bool savePref(const QString &key, const PrefValue &value)
{
    if (g_batch) {
        // One look-up: the key's place, made when it is new.
        const qsizetype count = g_batch->indexOf.size();
        qsizetype &at = g_batch->indexOf[key];
        if (g_batch->indexOf.size() == count) {
            g_batch->pairs[at].value = value.toText();
        } else {
            at = g_batch->pairs.size();
            g_batch->pairs.append({key, value.toText()});
        }
        return true;
    }
    return settingsStore().write(currentProduct.settingsAppName, kPrefsSection, key, value.toText());
}

bool savePrefs(const QList<SettingPair> &pairs)
{
    return pairs.isEmpty() || settingsStore().writeAll(currentProduct.settingsAppName, kPrefsSection, pairs);
}

QString prefsErrorText()
{
    return settingsStore().errorText();
}

PrefValue getPref(const QString &key, const PrefValue &defaultValue)
{
    return readPref(key, defaultValue).value_or(PrefValue());
}

std::optional<PrefValue> readPref(const QString &key, const PrefValue &defaultValue)
{
    QString text;
    const SettingPair *batched = batchedPref(key);
    const SettingRead read = batched ? (text = batched->value, SettingRead::Found)
                                     : settingsStore().read(currentProduct.settingsAppName, kPrefsSection, key, text);
    switch (read) {
    case SettingRead::Failed:
        return std::nullopt;
    case SettingRead::Absent:
        return prefValueOfStored(std::nullopt, defaultValue);
    case SettingRead::Found:
        break;
    }
    return prefValueOfStored(text, defaultValue);
}

PrefValue prefValueOfStored(const std::optional<QString> &stored, const PrefValue &defaultValue)
{
    const QString text = stored ? *stored : defaultValue.toText();
    if (text == QLatin1String("True"))
        return PrefValue(true);
    if (text == QLatin1String("False"))
        return PrefValue(false);
    return PrefValue(text);
}

namespace {

// Drops key from the values gathered by an open batch.
void forgetGathered(const QString &key)
{
    if (g_batch && g_batch->indexOf.remove(key)) {
        g_batch->pairs.removeIf([&](const SettingPair &pair) { return pair.key == key; });
        for (qsizetype i = 0; i < g_batch->pairs.size(); ++i)
            g_batch->indexOf[g_batch->pairs.at(i).key] = i;
    }
}

} // namespace

void deletePref(const QString &key)
{
    forgetGathered(key);
    settingsStore().remove(currentProduct.settingsAppName, kPrefsSection, key);
}

void deletePrefs(const QStringList &keys)
{
    for (const QString &key : keys)
        forgetGathered(key);
    settingsStore().removeAll(currentProduct.settingsAppName, kPrefsSection, keys);
}

std::optional<QList<SettingPair>> listPrefs()
{
    return settingsStore().list(currentProduct.settingsAppName, kPrefsSection);
}

std::optional<QList<SettingPair>> listPrefs(const std::function<bool(const QString &key)> &wanted)
{
    return settingsStore().listWhere(currentProduct.settingsAppName, kPrefsSection, wanted);
}
