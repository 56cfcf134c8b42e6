#pragma once
// The INI store, counting the commits that reach it (each change of the
// settings file is one), and running a test's step once at the first read
// made under the store's lock (an update's: another copy of the program then
// stores just before this one reads).

#include "platform/settingsstore.h"

#include <functional>
#include <utility>

class CommitCountingStore : public IniSettingsStore {
public:
    int commits = 0;
    std::function<void()> beforeLockedRead;

    SettingRead read(const QString &appName, const QString &section, const QString &key, QString &value) override
    {
        if (beforeLockedRead && SettingsLock::isHeldHere(appName))
            std::exchange(beforeLockedRead, nullptr)();
        return IniSettingsStore::read(appName, section, key, value);
    }
    bool change(const QString &appName, const QString &section, const QList<SettingPair> &writes,
                const QStringList &removals) override
    {
        ++commits;
        return IniSettingsStore::change(appName, section, writes, removals);
    }
};

// Installs a CommitCountingStore for the life of the object.
class CountedStore {
public:
    CountedStore() { setSettingsStore(&store); }
    ~CountedStore() { setSettingsStore(nullptr); }
    CountedStore(const CountedStore &) = delete;
    CountedStore &operator=(const CountedStore &) = delete;

    CommitCountingStore store;
};
