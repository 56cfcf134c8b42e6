#pragma once
// The INI store, counting the commits that reach it (each write, removal or
// writeAll is one).

#include "platform/settingsstore.h"

class CommitCountingStore : public IniSettingsStore {
public:
    int commits = 0;

    bool write(const QString &appName, const QString &section, const QString &key, const QString &value) override
    {
        ++commits;
        return IniSettingsStore::write(appName, section, key, value);
    }
    bool remove(const QString &appName, const QString &section, const QString &key) override
    {
        ++commits;
        return IniSettingsStore::remove(appName, section, key);
    }
    bool removeAll(const QString &appName, const QString &section, const QStringList &keys) override
    {
        ++commits;
        return IniSettingsStore::removeAll(appName, section, keys);
    }
    bool writeAll(const QString &appName, const QString &section, const QList<SettingPair> &pairs) override
    {
        ++commits;
        return IniSettingsStore::writeAll(appName, section, pairs);
    }
    bool update(const QString &appName, const QString &section, const QStringList &keys, const Merge &merge) override
    {
        ++commits;
        return IniSettingsStore::update(appName, section, keys, merge);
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
