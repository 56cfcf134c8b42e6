// Fuzz target: a settings file merged into the store (importSettings), with
// a store in memory (the export histories in their files, in the scratch
// folder). Every import ends with one message and one of its status
// texts; an import that succeeded is written out again (exportSettings) and
// that file, imported into an empty store, must give the same settings.
// The input's bytes go to the reader as a file's bytes, and the written lines
// come back through the writer's encoding, in memory; one input in 64 also
// goes the whole way through files, as the program reads and writes them.

#include "foundation/historyfiles.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "foundation/settingsfile.h"
#include "fuzzsupport.h"
#include "platform/settingsstore.h"
#include "platform/textcodec.h"

#include <QDir>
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
    // An import's one commit: the section looked up once.
    bool change(const QString &appName, const QString &section, const QList<SettingPair> &writes,
                const QStringList &removals) override
    {
        Section &stored = m_sections[{appName, section}];
        for (const SettingPair &pair : writes)
            stored.write(pair.key, pair.value);
        for (const QString &key : removals) {
            if (stored.index.remove(key)) {
                stored.pairs.removeIf([&](const SettingPair &pair) { return pair.key == key; });
                stored.index.clear();
                for (qsizetype i = 0; i < stored.pairs.size(); ++i)
                    stored.index.insert(stored.pairs.at(i).key, i);
            }
        }
        return true;
    }
    QString errorText() const override { return QString(); }
    std::optional<QList<SettingPair>> list(const QString &appName, const QString &section) override
    {
        return m_sections.value({appName, section}).pairs;
    }

    // Empties the store and the export histories kept beside it.
    void clear()
    {
        m_sections.clear();
        QDir(historyFilesFolder()).removeRecursively();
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

// Whether two listings hold the same settings (each key once), order aside.
bool sameSettings(const QList<SettingPair> &a, const QList<SettingPair> &b)
{
    QHash<QString, QString> values;
    for (const SettingPair &pair : a)
        values.insert(pair.key, pair.value);
    if (values.size() != a.size() || a.size() != b.size())
        return false;
    for (const SettingPair &pair : b) {
        const auto found = values.constFind(pair.key);
        if (found == values.constEnd() || *found != pair.value)
            return false;
    }
    return true;
}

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
    std::optional<QList<SettingPair>> before = listPrefs();
    FUZZ_CHECK(before.has_value());
    // The file's own records and keys that a file line cannot hold are never stored.
    for (const SettingPair &pair : *before) {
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
        // The backup ends with one message, and one more naming accounts it
        // cannot carry.
        const int shown = takeShownMessageCount();
        FUZZ_CHECK(shown == 1 || shown == 2);
        // The export remembers the file's folder and name among the settings.
        before = listPrefs();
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
    FUZZ_CHECK(sameSettings(listPrefs().value(), *before));
    return 0;
}
