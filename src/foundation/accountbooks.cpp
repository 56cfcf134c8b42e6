#include "foundation/accountbooks.h"

#include "foundation/settingskeys.h"

#include <QSet>

#include <limits>

namespace {

// The stored text of a part, or the setting's default when none is stored.
PrefValue partValue(const std::optional<QString> &stored, const SettingKey &setting)
{
    return prefValueOfStored(stored, setting.defaultValue());
}

// The larger of two stored numbers: a text that is no number gives way to a
// number; of two texts that are no numbers, the imported one.
QString largerNumber(const std::optional<QString> &stored, const QString &imported)
{
    if (!stored)
        return imported;
    bool storedIsNumber = false;
    bool importedIsNumber = false;
    const qint64 storedNumber = PrefValue(*stored).toWholeNumber(&storedIsNumber);
    const qint64 importedNumber = PrefValue(imported).toWholeNumber(&importedIsNumber);
    return storedIsNumber && (!importedIsNumber || storedNumber > importedNumber) ? *stored : imported;
}

} // namespace

QStringList AccountBooks::keys(const QString &account)
{
    return {Setting::exportedTransactions.key(account), Setting::batchNum.key(account), Setting::exportCount.key()};
}

AccountBooks AccountBooks::ofStored(const QString &account, const QHash<QString, QString> &stored)
{
    const auto part = [&](const QString &key) {
        const auto found = stored.constFind(key);
        return found == stored.constEnd() ? std::nullopt : std::optional<QString>(*found);
    };
    return AccountBooks{part(Setting::exportedTransactions.key(account)), part(Setting::batchNum.key(account)),
                        part(Setting::exportCount.key())};
}

QList<SettingPair> AccountBooks::pairs(const QString &account) const
{
    QList<SettingPair> pairs;
    if (history)
        pairs.append({Setting::exportedTransactions.key(account), *history});
    if (batchNum)
        pairs.append({Setting::batchNum.key(account), *batchNum});
    if (exportCount)
        pairs.append({Setting::exportCount.key(), *exportCount});
    return pairs;
}

int AccountBooks::batchNumber() const
{
    bool isNumber = false;
    const qint64 number = partValue(batchNum, Setting::batchNum).toWholeNumber(&isNumber);
    if (!isNumber || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

AccountBooks AccountBooks::afterRun(const ExportHistory &run, int madeWith, int &batchUsed) const
{
    batchUsed = std::max(madeWith, batchNumber());
    AccountBooks after;
    after.history = batchUsed == madeWith ? run.textOver(historyText()) : run.textOver(historyText(), batchUsed);
    if (batchUsed < std::numeric_limits<int>::max())
        after.batchNum = QString::number(batchUsed + 1);
    bool isNumber = false;
    qint64 count = partValue(exportCount, Setting::exportCount).toWholeNumber(&isNumber);
    if (!isNumber || count < 0 || count == std::numeric_limits<qint64>::max())
        count = 0;
    after.exportCount = QString::number(count + 1);
    return after;
}

AccountBooks AccountBooks::withoutRun(const QString &entries, const std::optional<QString> &batchStored,
                                      const std::optional<QString> &formerBatchNum,
                                      const std::optional<QString> &countStored, int &tookOut) const
{
    const QStringList ours = ExportHistory(entries).entries();
    const QStringList stored = ExportHistory(historyText()).entries();
    const QSet<QString> taken(ours.cbegin(), ours.cend());
    QStringList kept;
    for (const QString &entry : stored) {
        if (!taken.contains(entry))
            kept.append(entry);
    }
    tookOut = int(stored.size() - kept.size());
    AccountBooks without;
    if (tookOut > 0)
        without.history = ExportHistory::textOfEntries(kept);
    if (batchStored && batchNum == batchStored)
        without.batchNum = formerBatchNum.value_or(Setting::batchNum.defaultValue().toText());
    // A journal of an earlier build keeps no count: the run counted when its
    // entries are found.
    const bool counted = countStored ? exportCount == countStored : tookOut > 0;
    bool isNumber = false;
    const qint64 count = partValue(exportCount, Setting::exportCount).toWholeNumber(&isNumber);
    if (counted && isNumber && count > 0)
        without.exportCount = QString::number(count - 1);
    return without;
}

AccountBooks AccountBooks::withoutEntries(const QStringList &deleted) const
{
    const QSet<QString> taken(deleted.cbegin(), deleted.cend());
    QStringList kept;
    const QStringList stored = ExportHistory(historyText()).entries();
    for (const QString &entry : stored) {
        if (!taken.contains(entry))
            kept.append(entry);
    }
    AccountBooks without;
    if (kept.size() != stored.size())
        without.history = ExportHistory::textOfEntries(kept);
    return without;
}

AccountBooks AccountBooks::restoredFrom(const AccountBooks &imported) const
{
    AccountBooks restored;
    if (imported.history)
        restored.history = ExportHistory::mergedText(historyText(), *imported.history);
    if (imported.batchNum)
        restored.batchNum = largerNumber(batchNum, *imported.batchNum);
    if (imported.exportCount)
        restored.exportCount = largerNumber(exportCount, *imported.exportCount);
    return restored;
}

std::optional<AccountBooks> readAccountBooks(const QString &account)
{
    const std::optional<QHash<QString, QString>> stored = readStoredPrefs(AccountBooks::keys(account));
    if (!stored)
        return std::nullopt;
    return AccountBooks::ofStored(account, *stored);
}

bool updateAccountBooks(const QString &account,
                        const std::function<std::optional<AccountBooks>(const AccountBooks &stored)> &change,
                        PrefBatch *alongside)
{
    const PrefsMerge merge = [&](const QHash<QString, QString> &stored) -> std::optional<QList<SettingPair>> {
        const std::optional<AccountBooks> changed = change(AccountBooks::ofStored(account, stored));
        if (!changed)
            return std::nullopt;
        return changed->pairs(account);
    };
    return alongside ? alongside->commitWith(AccountBooks::keys(account), merge)
                     : updatePrefs(AccountBooks::keys(account), merge);
}

const SettingKey *booksSettingOfKey(const QString &key, QString &account)
{
    const SettingKey *const setting = settingOfKey(key, &account);
    return setting == &Setting::exportedTransactions || setting == &Setting::batchNum
            || setting == &Setting::exportCount
        ? setting
        : nullptr;
}
