// Fuzz target: a settings file merged into the store (importSettings), with
// a store in memory. Every import ends with one message and one of its status
// texts; an import that succeeded is written out again (exportSettings) and
// that file, imported into an empty store, must give the same settings.
// The file's text goes through the reader's own decoding and line split, and
// the written lines through the writer's encoding, in memory; one input in
// 64 also goes the whole way through files, as the program reads and writes
// them.

#include "foundation/productinfo.h"
#include "foundation/settingsfile.h"
#include "fuzzsupport.h"
#include "platform/settingsstore.h"
#include "platform/textcodec.h"
#include "platform/textfile.h"

#include <QHash>
#include <QMap>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

namespace {

// Settings in memory, in the order they were first written; each key found
// through an index (an import writes one key per line of its file).
class MemoryStore : public SettingsStore {
public:
    SettingRead read(const QString &appName, const QString &section, const QString &key, QString &value) override
    {
        const Section &pairs = m_sections[{appName, section}];
        const auto found = pairs.index.constFind(key);
        if (found == pairs.index.constEnd())
            return SettingRead::Absent;
        value = pairs.pairs.at(*found).value;
        return SettingRead::Found;
    }
    bool write(const QString &appName, const QString &section, const QString &key, const QString &value) override
    {
        Section &pairs = m_sections[{appName, section}];
        const auto found = pairs.index.constFind(key);
        if (found != pairs.index.constEnd()) {
            pairs.pairs[*found].value = value;
            return true;
        }
        pairs.index.insert(key, pairs.pairs.size());
        pairs.pairs.append({key, value});
        return true;
    }
    bool remove(const QString &appName, const QString &section, const QString &key) override
    {
        Section &pairs = m_sections[{appName, section}];
        if (pairs.index.remove(key)) {
            pairs.pairs.removeIf([&](const SettingPair &pair) { return pair.key == key; });
            pairs.index.clear();
            for (qsizetype i = 0; i < pairs.pairs.size(); ++i)
                pairs.index.insert(pairs.pairs.at(i).key, i);
        }
        return true;
    }
    std::optional<QList<SettingPair>> list(const QString &appName, const QString &section) override
    {
        return m_sections.value({appName, section}).pairs;
    }

    void clear() { m_sections.clear(); }
    // The settings by key, order aside.
    QMap<QString, QString> byKey(const QString &appName, const QString &section) const
    {
        QMap<QString, QString> map;
        for (const SettingPair &pair : m_sections.value({appName, section}).pairs)
            map.insert(pair.key, pair.value);
        return map;
    }

private:
    struct Section {
        QList<SettingPair> pairs;
        QHash<QString, qsizetype> index; // of pairs, by key
    };
    QMap<QPair<QString, QString>, Section> m_sections;
};

const QStringList kStatuses = {
    QStringLiteral("OK"),
    QStringLiteral("Settings file not found."),
    QStringLiteral("Settings open error."),
    QStringLiteral("This is not a value settings file for the QVN Vorlith - QB Online"),
    QStringLiteral("Settings store error."),
};

// The text of the lines as the settings file holds them (Windows-1252, each
// line ended by CR LF), read back as the reader reads a file.
QStringList writtenAndReadBack(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return splitTextLines(fromWindows1252(toWindows1252(text)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static MemoryStore store;
    static const QString imported = scratchPath(QStringLiteral("imported.DAT"));
    static const QString exported = scratchPath(QStringLiteral("exported.DAT"));
    static unsigned inputs = 0;
    // Now and then the whole way through files.
    const bool throughFiles = inputs++ % 64 == 0;
    setSettingsStore(&store);
    store.clear();
    // Emptied again at the end: settings kept from one input to the next
    // would make libFuzzer take every input that stores more than the one
    // before for a leak, and run it again with a leak check.
    const struct Emptied {
        ~Emptied() { store.clear(); }
    } emptied;
    takeShownMessageCount();

    QString status;
    if (throughFiles) {
        FUZZ_CHECK(writeScratchFile(imported, data, size));
        status = importSettings(imported);
    } else {
        status = importSettingsLines(splitTextLines(fromWindows1252(inputBytes(data, size))));
    }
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
    if (throughFiles) {
        exportSettings(exported);
        FUZZ_CHECK(takeShownMessageCount() == 1);
    }
    const QMap<QString, QString> before = store.byKey(app, kPrefsSection);
    QStringList lines;
    FUZZ_CHECK(settingsFileLines(lines));
    store.clear();
    if (throughFiles) {
        FUZZ_CHECK(importSettings(exported) == QLatin1String("OK"));
    } else {
        FUZZ_CHECK(importSettingsLines(writtenAndReadBack(lines)) == QLatin1String("OK"));
    }
    FUZZ_CHECK(takeShownMessageCount() == 1);
    FUZZ_CHECK(store.byKey(app, kPrefsSection) == before);
    return 0;
}
