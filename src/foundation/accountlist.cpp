/*
 * Keeps the stored account list (setting savedAccts) in step when more than one copy of the
 * program changes it. Each public function hands updatePrefs a change that gets the list as stored
 * under the lock, edits only the names it was given and gives the pairs to write back. entriesOf
 * splits the stored "|"-joined text into entries, listPairs joins them again, and listed compares
 * names with letter case ignored.
 */
#include "foundation/accountlist.h"

#include "foundation/lists.h"
#include "foundation/prefs.h"
#include "foundation/settingskeys.h"

namespace {

// The entries of the stored list; none when no list is stored.
QStringList entriesOf(const QHash<QString, QString> &stored)
{
    QStringList entries;
    const QString key = Setting::savedAccts.key();
    if (!stored.contains(key))
        return entries;
    splitList(stored.value(key), QStringLiteral("|"), entries);
    // Empty pieces are dropped, so entries holds only names and an empty list means no names.
    entries.removeAll(QString());
    return entries;
}

QList<SettingPair> listPairs(const QStringList &entries)
{
    // Each entry is written after its own "|": ["<Add New>","Acme"] gives "|<Add New>|Acme", and
    // no entries gives "".
    QString text;
    for (const QString &entry : entries)
        text += QLatin1Char('|') + entry;
    return {{Setting::savedAccts.key(), text}};
}

bool listed(const QStringList &entries, const QString &name)
{
    // Both sides are upper-cased, so "acme" counts as listed when "ACME" is.
    const QString wanted = name.toUpper();
    for (const QString &entry : entries) {
        if (entry.toUpper() == wanted)
            return true;
    }
    return false;
}

} // namespace

bool addToAccountList(const QStringList &names, const QStringList &whenNone)
{
    return updatePrefs(
        {Setting::savedAccts.key()},
        [names, whenNone](const QHash<QString, QString> &stored) -> std::optional<QList<SettingPair>> {
            QStringList entries = entriesOf(stored);
            // whenNone is used only when the stored list has no entries at all.
            if (entries.isEmpty())
                entries = whenNone;
            // The placeholder stands first, as the box shows it.
            if (entries.removeAll(kAddNewAccountEntry) > 0)
                entries.prepend(kAddNewAccountEntry);
            for (const QString &name : names) {
                // An empty name is skipped, and so is one already listed in any letter case. This
                // includes a name that appears twice in names, because the first copy is already
                // inserted.
                if (name.isEmpty() || listed(entries, name))
                    continue;
                if (name == kAddNewAccountEntry) {
                    entries.prepend(name);
                    continue;
                }
                const QString upper = name.toUpper();
                // The search starts at 1, past the placeholder's place, and stops at the first
                // entry that sorts after name. For ["<Add New>","Acme","Zeta"] and "beta": at 1,
                // "BETA" >= "ACME", so at becomes 2; "BETA" < "ZETA", so "beta" goes in at 2. On
                // an empty list at stays 1, and std::min brings it to 0.
                qsizetype at = 1;
                while (at < entries.size() && upper >= entries.at(at).toUpper())
                    ++at;
                entries.insert(std::min(at, entries.size()), name);
            }
            return listPairs(entries);
        },
        true);
}

bool removeFromAccountList(const QString &name)
{
    return updatePrefs(
        {Setting::savedAccts.key()},
        [name](const QHash<QString, QString> &stored) -> std::optional<QList<SettingPair>> {
            QStringList entries = entriesOf(stored);
            // When name is not listed (the match is exact), the change gives no pairs rather than
            // none, so nothing is changed.
            if (!entries.removeOne(name))
                return QList<SettingPair>();
            return listPairs(entries);
        },
        true);
}
