// Fuzz target: the settings store's key escaping. Two keys and a value from
// the input are written to the INI store, read back, listed and removed: every
// key text must come back exactly, two different keys must stay two settings,
// and nothing may be left behind.

#include "fuzzsupport.h"
#include "platform/settingsstore.h"

#include <fuzzer/FuzzedDataProvider.h>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString app = QStringLiteral("QVN Fuzz");
    FuzzedDataProvider input(data, size);
    const bool latin1 = input.ConsumeBool();
    const QString first = textOf(input.ConsumeRandomLengthString(200), latin1);
    const QString second = textOf(input.ConsumeRandomLengthString(200), latin1);
    const QString value = textOf(input.ConsumeRemainingBytesAsString(), latin1);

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
    return 0;
}
