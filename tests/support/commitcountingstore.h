#pragma once
// The INI store, counting the commits that reach it (each change of the
// settings file is one).

#include "platform/settingsstore.h"

class CommitCountingStore : public IniSettingsStore {
public:
    int commits = 0;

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
