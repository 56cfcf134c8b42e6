// Fuzz target: a settings file merged into the store (importSettings), with
// a store in memory. Every import ends with one message and one of its status
// texts; an import that succeeded is written out again (exportSettings) and
// that file, imported into an empty store, must give the same settings.

#include "foundation/productinfo.h"
#include "foundation/settingsfile.h"
#include "fuzzsupport.h"
#include "platform/settingsstore.h"

#include <QMap>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

namespace {

// Settings in memory, in the order they were first written.
class MemoryStore : public SettingsStore {
public:
    SettingRead read(const QString &appName, const QString &section, const QString &key, QString &value) override
    {
        const QList<SettingPair> &pairs = m_sections[{appName, section}];
        for (const SettingPair &pair : pairs) {
            if (pair.key == key) {
                value = pair.value;
                return SettingRead::Found;
            }
        }
        return SettingRead::Absent;
    }
    bool write(const QString &appName, const QString &section, const QString &key, const QString &value) override
    {
        QList<SettingPair> &pairs = m_sections[{appName, section}];
        for (SettingPair &pair : pairs) {
            if (pair.key == key) {
                pair.value = value;
                return true;
            }
        }
        pairs.append({key, value});
        return true;
    }
    bool remove(const QString &appName, const QString &section, const QString &key) override
    {
        m_sections[{appName, section}].removeIf([&](const SettingPair &pair) { return pair.key == key; });
        return true;
    }
    std::optional<QList<SettingPair>> list(const QString &appName, const QString &section) override
    {
        return m_sections.value({appName, section});
    }

    void clear() { m_sections.clear(); }
    // The settings by key, order aside.
    QMap<QString, QString> byKey(const QString &appName, const QString &section) const
    {
        QMap<QString, QString> map;
        for (const SettingPair &pair : m_sections.value({appName, section}))
            map.insert(pair.key, pair.value);
        return map;
    }

private:
    QMap<QPair<QString, QString>, QList<SettingPair>> m_sections;
};

const QStringList kStatuses = {
    QStringLiteral("OK"),
    QStringLiteral("Settings file not found."),
    QStringLiteral("Settings open error."),
    QStringLiteral("This is not a value settings file for the QVN Vorlith - QB Online"),
    QStringLiteral("Settings store error."),
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static MemoryStore store;
    static const QString imported = scratchPath(QStringLiteral("imported.DAT"));
    static const QString exported = scratchPath(QStringLiteral("exported.DAT"));
    setSettingsStore(&store);
    store.clear();
    takeShownMessageCount();
    FUZZ_CHECK(writeScratchFile(imported, data, size));

    const QString status = importSettings(imported);
    FUZZ_CHECK(kStatuses.contains(status));
    FUZZ_CHECK(takeShownMessageCount() == 1);
    const QString &app = currentProduct.settingsAppName;
    const QMap<QString, QString> settings = store.byKey(app, kPrefsSection);
    // The file's own records and keys that a file line cannot hold are never stored.
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        FUZZ_CHECK(!it.key().isEmpty());
        FUZZ_CHECK(it.key() != QLatin1String("Product Ver") && it.key() != QLatin1String("lastVer"));
        FUZZ_CHECK(!it.key().contains(QLatin1Char('"')) && !it.key().contains(QLatin1Char('\r'))
                   && !it.key().contains(QLatin1Char('\n')));
    }
    if (status != QLatin1String("OK"))
        return 0;

    // Written out and read back into an empty store, the settings stay.
    exportSettings(exported);
    FUZZ_CHECK(takeShownMessageCount() == 1);
    const QMap<QString, QString> before = store.byKey(app, kPrefsSection);
    store.clear();
    FUZZ_CHECK(importSettings(exported) == QLatin1String("OK"));
    FUZZ_CHECK(takeShownMessageCount() == 1);
    FUZZ_CHECK(store.byKey(app, kPrefsSection) == before);
    return 0;
}
