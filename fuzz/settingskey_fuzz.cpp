// Fuzz target: the settings store's key escaping. Two keys and a value from
// the input are turned into the names the file keeps them under, and back:
// every key must come back exactly, two different keys must keep two names,
// and no name may hold a group separator. The names then go through a
// QSettings kept in memory (set, read, listed, removed); one input in 64
// also makes the whole round trip through the store's INI file, which costs
// a file write per call.

#include "fuzzsupport.h"
#include "platform/settingsstore.h"

#include <QSettings>

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

namespace {

QString textOf(const std::string &bytes, bool latin1)
{
    // Keys come as Windows-1252 text from a settings file and as any Unicode
    // text from the window.
    return latin1 ? QString::fromLatin1(bytes.data(), qsizetype(bytes.size()))
                  : QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

void checkName(const QString &key, const QString &name)
{
    FUZZ_CHECK(!name.isEmpty());
    FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
    FUZZ_CHECK(settingsKeyOfName(name) == key);
}

// The names through QSettings, in memory: nothing is written to its file
// until the object goes (every few thousand inputs, so that what it keeps
// of removed keys stays small).
void checkInMemory(const QString &first, const QString &second, const QString &value)
{
    static std::unique_ptr<QSettings> settings;
    static int uses = 0;
    if (!settings || ++uses % 4096 == 0) {
        settings.reset();
        settings = std::make_unique<QSettings>(scratchPath(QStringLiteral("memory.ini")), QSettings::IniFormat);
        settings->beginGroup(settingsKeyName(kPrefsSection));
    }
    const QString firstName = settingsKeyName(first);
    const QString secondName = settingsKeyName(second);
    settings->setValue(firstName, value);
    settings->setValue(secondName, QStringLiteral("second"));
    FUZZ_CHECK(settings->value(firstName).toString() == (first == second ? QStringLiteral("second") : value));
    FUZZ_CHECK(settings->value(secondName).toString() == QStringLiteral("second"));
    const QStringList names = settings->childKeys();
    FUZZ_CHECK(names.size() == (first == second ? 1 : 2));
    FUZZ_CHECK(names.contains(firstName) && names.contains(secondName));
    FUZZ_CHECK(settings->childGroups().isEmpty());
    settings->remove(firstName);
    settings->remove(secondName);
    FUZZ_CHECK(settings->childKeys().isEmpty());
}

// The store's whole round trip through its file.
void checkStore(const QString &first, const QString &second, const QString &value)
{
    static const QString app = QStringLiteral("QVN Fuzz");
    IniSettingsStore store;
    FUZZ_CHECK(store.write(app, kPrefsSection, first, value));
    FUZZ_CHECK(store.write(app, kPrefsSection, second, QStringLiteral("second")));

    QString read;
    FUZZ_CHECK(store.read(app, kPrefsSection, first, read) == SettingRead::Found);
    FUZZ_CHECK(read == (first == second ? QStringLiteral("second") : value));
    FUZZ_CHECK(store.read(app, kPrefsSection, second, read) == SettingRead::Found);
    FUZZ_CHECK(read == QStringLiteral("second"));

    const auto listed = store.list(app, kPrefsSection);
    FUZZ_CHECK(listed.has_value());
    FUZZ_CHECK(listed->size() == (first == second ? 1 : 2));
    for (const SettingPair &pair : *listed) {
        FUZZ_CHECK(pair.key == first || pair.key == second);
        FUZZ_CHECK(pair.value == (pair.key == second ? QStringLiteral("second") : value));
    }

    FUZZ_CHECK(store.remove(app, kPrefsSection, first));
    FUZZ_CHECK(store.remove(app, kPrefsSection, second));
    FUZZ_CHECK(store.read(app, kPrefsSection, first, read) == SettingRead::Absent);
    const auto left = store.list(app, kPrefsSection);
    FUZZ_CHECK(left.has_value() && left->isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first input of a process (a replayed one too) takes the file round
    // trip, then one in 64.
    static unsigned count = 0;
    const bool throughFile = count++ % 64 == 0;

    FuzzedDataProvider input(data, size);
    const bool latin1 = input.ConsumeBool();
    const QString first = textOf(input.ConsumeRandomLengthString(200), latin1);
    const QString second = textOf(input.ConsumeRandomLengthString(200), latin1);
    const QString value = textOf(input.ConsumeRemainingBytesAsString(), latin1);

    const QString firstName = settingsKeyName(first);
    const QString secondName = settingsKeyName(second);
    checkName(first, firstName);
    checkName(second, secondName);
    FUZZ_CHECK((firstName == secondName) == (first == second));

    checkInMemory(first, second, value);
    if (throughFile)
        checkStore(first, second, value);
    return 0;
}
