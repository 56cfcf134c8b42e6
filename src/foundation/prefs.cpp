#include "foundation/prefs.h"

#include "foundation/productinfo.h"
#include "foundation/settingskeys.h"
#include "foundation/textutil.h"
#include "foundation/exporthistory.h"
#include "foundation/historyfiles.h"
#include "platform/messagesink.h"
#include "platform/regionalprofile.h"

#include <QHash>

#include <algorithm>
#include <map>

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

// Why the last failed call failed, where the store's own words do not say it
// (an export history file, the store's lock); "" for the store's words.
QString g_error;
// Whether the last failed commit left a history written (see prefsPartlyStored).
bool g_partlyStored = false;

const QString &appName()
{
    return currentProduct.settingsAppName;
}

// The values of the open batch, in the order first saved, and where each key
// stands in it; none when no batch is open.
struct GatheredPrefs {
    QList<SettingPair> pairs;
    QHash<QString, qsizetype> indexOf;
    // Updates that join the batch's commit (updatePrefs with joinBatch).
    QList<std::pair<QStringList, PrefsMerge>> updates;
};
std::optional<GatheredPrefs> g_batch;

SettingPair *batchedPref(const QString &key)
{
    if (!g_batch)
        return nullptr;
    const auto it = g_batch->indexOf.constFind(key);
    return it == g_batch->indexOf.constEnd() ? nullptr : &g_batch->pairs[*it];
}

// Whether the value of key is kept in a file of its own (an export history).
bool isKeptApart(const QString &key)
{
    const SettingKey *const setting = settingOfKey(key);
    return setting && setting->storage == SettingStorage::OwnFile;
}

SettingRead storeFailure()
{
    g_error = settingsStore().errorText();
    return SettingRead::Failed;
}

// The stored text of key. A history is read from its file; one an earlier
// build left in the settings file (not moved out yet) is the newer part of
// it, so that nothing it holds is missed.
SettingRead readStored(const QString &key, QString &text)
{
    QString inSettings;
    const SettingRead read = settingsStore().read(appName(), kPrefsSection, key, inSettings);
    if (read == SettingRead::Failed)
        return storeFailure();
    if (!isKeptApart(key)) {
        text = inSettings;
        return read;
    }
    QString inFile;
    switch (readHistoryFile(key, inFile, g_error)) {
    case HistoryRead::Failed:
        return SettingRead::Failed;
    case HistoryRead::Absent:
        text = inSettings;
        return read;
    case HistoryRead::Found:
        break;
    }
    text = read == SettingRead::Found ? ExportHistory::mergedText(inSettings, inFile) : inFile;
    return SettingRead::Found;
}

// Writes and removes, with the store's lock held: the histories in their
// files first, then the settings file in one commit, which also drops any
// copy of a written history an earlier build left there. When the settings
// file cannot be written the history files are put back as they were.
bool commitLocked(const QList<SettingPair> &writes, const QStringList &removals)
{
    QList<SettingPair> settingsWrites;
    QStringList settingsRemovals;
    // The history files changed so far, with what they held before.
    QList<std::pair<QString, std::optional<QString>>> changed;
    const auto putBack = [&] {
        QString ignored;
        for (const auto &[key, previous] : std::as_const(changed)) {
            if (previous ? !writeHistoryFile(key, *previous, ignored) : !removeHistoryFile(key, ignored))
                g_partlyStored = true;
        }
        return false;
    };
    const auto changeHistory = [&](const QString &key, const std::optional<QString> &value) {
        settingsRemovals.append(key);
        QString previous;
        const HistoryRead read = readHistoryFile(key, previous, g_error);
        if (read == HistoryRead::Failed)
            return false;
        const std::optional<QString> before = read == HistoryRead::Found ? std::optional(previous) : std::nullopt;
        if (before == value)
            return true;
        if (value ? !writeHistoryFile(key, *value, g_error) : !removeHistoryFile(key, g_error))
            return false;
        changed.append({key, before});
        return true;
    };
    for (const SettingPair &pair : writes) {
        if (!isKeptApart(pair.key))
            settingsWrites.append(pair);
        else if (!changeHistory(pair.key, pair.value))
            return putBack();
    }
    for (const QString &key : removals) {
        if (!isKeptApart(key))
            settingsRemovals.append(key);
        else if (!changeHistory(key, std::nullopt))
            return putBack();
    }
    if (!settingsStore().change(appName(), kPrefsSection, settingsWrites, settingsRemovals)) {
        storeFailure();
        return putBack();
    }
    return true;
}

// Does work (a read and a commit) under the store's lock, as one step no
// other writer comes between.
bool underTheLock(const std::function<bool()> &work)
{
    g_error.clear();
    g_partlyStored = false;
    const SettingsLock lock(appName());
    if (!lock.isHeld()) {
        g_error = lock.errorText();
        return false;
    }
    return work();
}

bool commit(const QList<SettingPair> &writes, const QStringList &removals)
{
    return underTheLock([&] { return commitLocked(writes, removals); });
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
    if (!m_outer || !g_batch || (g_batch->pairs.isEmpty() && g_batch->updates.isEmpty()))
        return true;
    return commitWith(QStringList(), [](const QHash<QString, QString> &) { return QList<SettingPair>(); });
}

bool PrefBatch::commitWith(const QList<SettingPair> &more)
{
    return commitWith(QStringList(), [&](const QHash<QString, QString> &) { return more; });
}

bool PrefBatch::commitWith(const QStringList &keys, const PrefsMerge &merge)
{
    if (!m_outer || !g_batch)
        return updatePrefs(keys, merge);
    const QList<SettingPair> gathered = g_batch->pairs;
    const QList<std::pair<QStringList, PrefsMerge>> updates = g_batch->updates;
    QStringList allKeys = keys;
    for (const auto &update : updates)
        allKeys += update.first;
    const bool done
        = updatePrefs(allKeys, [&](const QHash<QString, QString> &stored) -> std::optional<QList<SettingPair>> {
              QList<SettingPair> pairs = gathered;
              for (const auto &update : updates) {
                  const std::optional<QList<SettingPair>> made = update.second(stored);
                  if (!made)
                      return std::nullopt;
                  pairs += *made;
              }
              const std::optional<QList<SettingPair>> more = merge(stored);
              if (!more)
                  return std::nullopt;
              return pairs + *more;
          });
    if (!done)
        return false;
    g_batch->pairs.clear();
    g_batch->indexOf.clear();
    g_batch->updates.clear();
    return true;
}

bool updatePrefs(const QStringList &keys, const PrefsMerge &merge, bool joinBatch)
{
    if (joinBatch && g_batch) {
        g_batch->updates.append({keys, merge});
        return true;
    }
    return underTheLock([&] {
        const std::optional<QHash<QString, QString>> stored = readStoredPrefs(keys);
        if (!stored)
            return false;
        const std::optional<QList<SettingPair>> pairs = merge(*stored);
        return pairs && commitLocked(*pairs, {});
    });
}

std::optional<QHash<QString, QString>> readStoredPrefs(const QStringList &keys)
{
    QHash<QString, QString> stored;
    for (const QString &key : keys) {
        QString value;
        switch (readStored(key, value)) {
        case SettingRead::Failed:
            return std::nullopt;
        case SettingRead::Found:
            stored.insert(key, value);
            break;
        case SettingRead::Absent:
            break;
        }
    }
    return stored;
}

bool prefsPartlyStored()
{
    return g_partlyStored;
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
    return commit({SettingPair{key, value.toText()}}, {});
}

bool savePrefs(const QList<SettingPair> &pairs)
{
    return pairs.isEmpty() || commit(pairs, {});
}

QString prefsErrorText()
{
    return g_error.isEmpty() ? settingsStore().errorText() : g_error;
}

PrefValue getPref(const QString &key, const PrefValue &defaultValue)
{
    return readPref(key, defaultValue).value_or(PrefValue());
}

std::optional<PrefValue> readPref(const QString &key, const PrefValue &defaultValue)
{
    QString text;
    const SettingPair *batched = batchedPref(key);
    if (!batched)
        g_error.clear();
    const SettingRead read = batched ? (text = batched->value, SettingRead::Found) : readStored(key, text);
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
    deletePrefs({key});
}

void deletePrefs(const QStringList &keys)
{
    for (const QString &key : keys)
        forgetGathered(key);
    commit({}, keys);
}

std::optional<QList<SettingPair>> listPrefs()
{
    return listPrefs([](const QString &) { return true; });
}

std::optional<QList<SettingPair>> listPrefs(const std::function<bool(const QString &key)> &wanted)
{
    g_error.clear();
    const std::optional<QList<SettingPair>> inSettings = settingsStore().list(appName(), kPrefsSection);
    if (!inSettings) {
        storeFailure();
        return std::nullopt;
    }
    QList<SettingPair> histories;
    if (!listHistoryFiles(wanted, histories, g_error))
        return std::nullopt;
    // In the order of the keys' names in the settings file, as the store
    // lists them; a history an earlier build left there joins its file's.
    std::map<QString, SettingPair> byName;
    for (const SettingPair &pair : *inSettings) {
        if (wanted(pair.key))
            byName.emplace(settingsKeyName(pair.key), pair);
    }
    for (const SettingPair &history : std::as_const(histories)) {
        const auto [it, isNew] = byName.emplace(settingsKeyName(history.key), history);
        if (!isNew)
            it->second.value = ExportHistory::mergedText(it->second.value, history.value);
    }
    QList<SettingPair> pairs;
    pairs.reserve(qsizetype(byName.size()));
    for (auto &[name, pair] : byName)
        pairs.append(std::move(pair));
    return pairs;
}

bool openSettingsAtStart()
{
    const std::optional<QList<SettingPair>> inSettings = settingsStore().list(appName(), kPrefsSection);
    if (!inSettings) {
        showMessage(QStringLiteral("The program's settings could not be read: no account and no setting can be "
                                   "shown or saved.")
                        + kCrLf + kCrLf + QStringLiteral("Error: ") + settingsStore().errorText(),
                    currentProduct.productTitle, MessageIcon::Critical);
        return false;
    }
    // Histories an earlier build kept in the settings file move to their
    // own files, once, before anything reads the books. Should the move not
    // be made now (another copy holds the lock), reads see both meanwhile.
    const bool found = std::any_of(inSettings->cbegin(), inSettings->cend(),
                                   [](const SettingPair &pair) { return isKeptApart(pair.key); });
    if (!found)
        return true;
    return updatePrefs({}, [](const QHash<QString, QString> &) -> std::optional<QList<SettingPair>> {
        const std::optional<QList<SettingPair>> now = settingsStore().list(appName(), kPrefsSection);
        if (!now)
            return std::nullopt;
        QList<SettingPair> moved;
        for (const SettingPair &pair : *now) {
            QString history;
            if (!isKeptApart(pair.key))
                continue;
            if (readStored(pair.key, history) == SettingRead::Failed)
                return std::nullopt;
            moved.append(SettingPair{pair.key, history});
        }
        return moved;
    });
}
