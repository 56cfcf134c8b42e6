// Fuzz target: a settings file merged into the store (importSettings), with
// a store in memory. Every import ends with one message and one of its status
// texts; an import that succeeded is written out again (exportSettings) and
// that file, imported into an empty store, must give the same settings.
// The input's bytes go to the reader as a file's bytes, and the written lines
// come back through the writer's encoding, in memory; one input in 64 also
// goes the whole way through files, as the program reads and writes them.

#include "foundation/productinfo.h"
#include "foundation/settingsfile.h"
#include "fuzzsupport.h"
#include "platform/settingsstore.h"
#include "platform/textcodec.h"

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
        m_sections[{appName, section}].write(key, value);
        return true;
    }
    // An import's one commit: the section looked up once.
    bool writeAll(const QString &appName, const QString &section, const QList<SettingPair> &pairs) override
    {
        Section &stored = m_sections[{appName, section}];
        for (const SettingPair &pair : pairs)
            stored.write(pair.key, pair.value);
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
    // The settings of a section, each key once, in the order first written.
    QList<SettingPair> pairs(const QString &appName, const QString &section) const
    {
        return m_sections.value({appName, section}).pairs;
    }
    // Whether the section holds exactly these settings (each key once), order aside.
    bool holdsExactly(const QString &appName, const QString &section, const QList<SettingPair> &expected) const
    {
        const auto found = m_sections.constFind({appName, section});
        if (found == m_sections.constEnd())
            return expected.isEmpty();
        if (found->pairs.size() != expected.size())
            return false;
        for (const SettingPair &pair : expected) {
            const auto at = found->index.constFind(pair.key);
            if (at == found->index.constEnd() || found->pairs.at(*at).value != pair.value)
                return false;
        }
        return true;
    }

private:
    struct Section {
        QList<SettingPair> pairs;
        QHash<QString, qsizetype> index; // of pairs, by key

        void write(const QString &key, const QString &value)
        {
            // One look-up: the key's place, made when it is new.
            const qsizetype count = index.size();
            qsizetype &at = index[key];
            if (index.size() == count) {
                pairs[at].value = value;
                return;
            }
            at = pairs.size();
            pairs.append({key, value});
        }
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

// The bytes of the lines as the settings file holds them (Windows-1252, each
// line ended by CR LF).
QByteArray writtenBytes(const QStringList &lines)
{
    const QLatin1String lineEnd("\r\n");
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + lineEnd.size();
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += lineEnd;
    }
    return toWindows1252(text);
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
        status = importSettingsBytes(QByteArrayView(data, qsizetype(size)));
    }
    FUZZ_CHECK(kStatuses.contains(status));
    FUZZ_CHECK(takeShownMessageCount() == 1);
    const QString &app = currentProduct.settingsAppName;
    QList<SettingPair> before = store.pairs(app, kPrefsSection);
    // The file's own records and keys that a file line cannot hold are never stored.
    for (const SettingPair &pair : before) {
        FUZZ_CHECK(!pair.key.isEmpty());
        FUZZ_CHECK(pair.key != QLatin1String("Product Ver") && pair.key != QLatin1String("lastVer"));
        FUZZ_CHECK(!pair.key.contains(QLatin1Char('"')) && !pair.key.contains(QLatin1Char('\r'))
                   && !pair.key.contains(QLatin1Char('\n')));
    }
    if (status != QLatin1String("OK"))
        return 0;

    // Written out and read back into an empty store, the settings stay.
    if (throughFiles) {
        exportSettings(exported);
        FUZZ_CHECK(takeShownMessageCount() == 1);
        // The export remembers the file's folder and name among the settings.
        before = store.pairs(app, kPrefsSection);
    }
    QStringList lines;
    FUZZ_CHECK(settingsFileLines(lines));
    store.clear();
    if (throughFiles) {
        FUZZ_CHECK(importSettings(exported) == QLatin1String("OK"));
    } else {
        FUZZ_CHECK(importSettingsBytes(writtenBytes(lines)) == QLatin1String("OK"));
    }
    FUZZ_CHECK(takeShownMessageCount() == 1);
    FUZZ_CHECK(store.holdsExactly(app, kPrefsSection, before));
    return 0;
}
