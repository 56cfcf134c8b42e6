#pragma once
// The books of an account's exports: its export history, the batch number of
// its next export and the count of exports (one count for all accounts). They
// keep a check from being sent twice, so every writer of them (the export run
// and its undo, the History dialog, the restore of a settings backup) changes
// them through updateAccountBooks: under the store's lock, from the books as
// they are stored at that moment, never from a copy read earlier.
//
// The keys and the rules of the numbers are here, once; each change is a
// function from the stored books to new ones.

#include "foundation/exporthistory.h"
#include "foundation/settingskeys.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct AccountBooks {
    // The stored texts; none where the key is not stored (a reader then gets
    // the setting's default).
    std::optional<QString> history;
    std::optional<QString> batchNum;
    std::optional<QString> exportCount;

    // The keys of the books of account.
    static QStringList keys(const QString &account);
    // The books of account in the stored texts of their keys (an absent key
    // is not in stored).
    static AccountBooks ofStored(const QString &account, const QHash<QString, QString> &stored);
    // The pairs that store the books (the parts that are set).
    QList<SettingPair> pairs(const QString &account) const;

    // The history's text ("" when none is stored).
    QString historyText() const { return history.value_or(QString()); }
    // The batch number of the next export: 0 when the stored text is no
    // whole number that fits 32 bits.
    int batchNumber() const;

    // ---- The changes ----

    // The books after a run over these: history holds the run's new entries,
    // made with batch number madeWith. Another copy may have stored a run
    // under that number meanwhile: the run's entries then take the stored
    // one, so that no two runs use one number (batchUsed tells which); the
    // number stored is one more than the one used (a number that cannot go
    // on within 32 bits stays), and the count of exports one more.
    AccountBooks afterRun(const ExportHistory &run, int madeWith, int &batchUsed) const;
    // The books without a run that stored entries (its entries as stored
    // text), batch number batchStored (over formerBatchNum) and count
    // countStored: its entries go; the batch number goes back when no run
    // stored one since; the count goes one down when no run counted since
    // (with no countStored, when its entries were found). The same whether
    // the run stored all, part or none of its books.
    // tookOut is how many of its entries were found and taken out.
    AccountBooks withoutRun(const QString &entries, const std::optional<QString> &batchStored,
                            const std::optional<QString> &formerBatchNum, const std::optional<QString> &countStored,
                            int &tookOut) const;
    // The books without the given history entries (the History dialog's
    // deletions); what else is stored stays.
    AccountBooks withoutEntries(const QStringList &deleted) const;
    // The books restored from a backup that holds imported: the histories
    // merged (every entry of either kept once, the stored first), the larger
    // of each number (a stored text that is no number gives way). The parts
    // the backup does not hold are not in the result.
    AccountBooks restoredFrom(const AccountBooks &imported) const;
};

// The books of account as stored now; none when the store cannot be read
// (prefsErrorText tells why).
std::optional<AccountBooks> readAccountBooks(const QString &account);

// Changes the books of account under the store's lock: change is given the
// books as stored then and gives the new ones (none: nothing is written and
// the update fails). alongside, when given, writes its gathered values in the
// same commit. False when the store could not be read or written;
// prefsPartlyStored() then tells a commit that stored the history but not
// the rest.
bool updateAccountBooks(const QString &account,
                        const std::function<std::optional<AccountBooks>(const AccountBooks &stored)> &change,
                        PrefBatch *alongside = nullptr);

// Which part of the books key is: the history, the batch number or the count
// of exports; the account in account. Null for any other key.
const SettingKey *booksSettingOfKey(const QString &key, QString &account);
