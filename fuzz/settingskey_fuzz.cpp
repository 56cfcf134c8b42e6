// Fuzz target: the settings store's key escaping and its INI file.
//
// Two keys and a value from the input are turned into the names the file
// keeps them under, and back: every key must come back exactly, two
// different keys must keep two names, and no name may hold a group
// separator. The names and the value then make a file (src/platform/
// inifile.h) that must read back exactly. The whole input is also read as a
// file: reading what was written of it again must write the same bytes.
//
// One input in 32 is checked against QSettings, which wrote the users'
// files: it must read the written file alike and, for the same contents,
// write the same bytes; and it must read the input as a file as this
// reader does, wherever it reads text (this reader decodes none of its "@"
// forms of other values). One input in 128 also makes the whole round trip through the
// store's INI file. Both cost file writes.

#include "fuzzsupport.h"
#include "platform/inifile.h"
#include "platform/settingsstore.h"

#include <QFile>
#include <QSettings>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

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

// A file name QSettings has not seen yet: it keeps what it read of a file
// and reads it again only when its size or time changed.
QString freshScratchFile()
{
    static unsigned count = 0;
    return scratchPath(QStringLiteral("differential-%1.ini").arg(++count));
}

// Whether QSettings looks a key up under the same spelling.
bool isPlainKey(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/'))
        && !key.contains(QLatin1String("//"));
}

// Whether QSettings reads a value read as this text as another kind of
// value (or, for "@String(...)", as the text between the parentheses).
bool qsettingsDecodes(const QString &text)
{
    static const QLatin1String forms[] = {
        QLatin1String("@ByteArray("), QLatin1String("@String("),  QLatin1String("@Variant("),
        QLatin1String("@DateTime("),  QLatin1String("@Rect("),    QLatin1String("@Size("),
        QLatin1String("@Point("),     QLatin1String("@Invalid("),
    };
    return text.endsWith(QLatin1Char(')'))
        && std::any_of(std::begin(forms), std::end(forms), [&](QLatin1String form) { return text.startsWith(form); });
}

// The value QSettings reads is the text the INI file reads: a text, or a
// list of texts joined again with ",". A list with an item in another "@"
// form is a list of values, and is not compared.
bool readsAlike(const QVariant &theirs, const QString &ours)
{
    if (theirs.userType() == QMetaType::QVariantList || qsettingsDecodes(ours))
        return true;
    if (theirs.userType() == QMetaType::QStringList)
        return theirs.toStringList().join(QLatin1Char(',')) == ours;
    return theirs.userType() == QMetaType::QString && theirs.toString() == ours;
}

// QSettings reads the bytes as the INI file reads them.
void checkReadAlike(const QByteArray &bytes, const IniFile &ours)
{
    const QString path = freshScratchFile();
    FUZZ_CHECK(writeScratchFile(path, bytes));
    {
        QSettings settings(path, QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        const IniFile::Values &values = ours.values();
        FUZZ_CHECK(qsizetype(values.size()) == keys.size());
        auto it = values.begin();
        for (const QString &key : keys) {
            FUZZ_CHECK(it->first == key);
            if (isPlainKey(key))
                FUZZ_CHECK(readsAlike(settings.value(key), it->second));
            ++it;
        }
    }
    QFile::remove(path);
}

// The contents, written by QSettings: the same bytes as the INI file's.
void checkWrittenAlike(const IniFile &ours, const QByteArray &bytes)
{
    const QString path = freshScratchFile();
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const auto &[key, value] : ours.values())
            settings.setValue(key, value);
    }
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    FUZZ_CHECK(file.readAll() == bytes);
    file.close();
    QFile::remove(path);
}

// The names and the value through the INI file, in memory.
void checkFile(const QString &first, const QString &second, const QString &value, bool differential)
{
    const QString prefix = settingsKeyName(kPrefsSection) + QLatin1Char('/');
    const QString firstKey = prefix + settingsKeyName(first);
    const QString secondKey = prefix + settingsKeyName(second);
    IniFile written;
    written.insert(firstKey, value);
    written.insert(secondKey, QStringLiteral("second"));
    const QByteArray bytes = written.toBytes();

    IniFile read;
    read.parse(bytes);
    FUZZ_CHECK(read.values().size() == (first == second ? 1u : 2u));
    const QString *firstValue = read.find(firstKey);
    const QString *secondValue = read.find(secondKey);
    FUZZ_CHECK(firstValue && secondValue);
    FUZZ_CHECK(*firstValue == (first == second ? QStringLiteral("second") : value));
    FUZZ_CHECK(*secondValue == QStringLiteral("second"));
    FUZZ_CHECK(read.toBytes() == bytes);

    if (differential) {
        checkReadAlike(bytes, read);
        // QSettings writes a byte-order mark that it then does not read
        // back, and "@String(...)" around a text with a NUL character; the
        // INI file escapes the mark and writes the NUL as \0 in plain text.
        if (!value.contains(QChar(0xFEFF)) && !value.contains(QChar::Null))
            checkWrittenAlike(written, bytes);
    }
}

// Whether a key read from a file comes back alike from the file written of
// it. QSettings spells some keys otherwise when it writes them: one that
// starts with "/", or holds "//" or ends in "/" (it writes "\\" before the
// "=" then, and cannot read the line back), and one in a section named
// "general" in any other case than "General" (the section is written
// "[%General]", which reads back as "General", and takes another place
// among the sections).
bool comesBackAlike(const QString &key)
{
    if (key.isEmpty())
        return true;
    if (!isPlainKey(key))
        return false;
    const QStringView section = QStringView(key).first(std::max<qsizetype>(key.indexOf(QLatin1Char('/')), 0));
    return section.compare(QLatin1String("general"), Qt::CaseInsensitive) != 0 || section == QLatin1String("General");
}

// The whole input read as a file: what is written of it reads back to the
// same file, where every key comes back alike.
void checkInputAsFile(const QByteArray &input, bool differential)
{
    IniFile file;
    file.parse(input);
    const QByteArray written = file.toBytes();
    IniFile again;
    again.parse(written);
    const QByteArray rewritten = again.toBytes();
    const QStringList keys = file.keys();
    if (std::all_of(keys.begin(), keys.end(), comesBackAlike))
        FUZZ_CHECK(rewritten == written);
    if (differential)
        checkReadAlike(input, file);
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
    // The first input of a process (a replayed one too) takes every check,
    // then one in 32 the comparison with QSettings and one in 128 the store.
    static unsigned count = 0;
    const bool differential = count % 32 == 0;
    const bool throughStore = count % 128 == 0;
    ++count;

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

    checkFile(first, second, value, differential);
    checkInputAsFile(inputBytes(data, size), differential);
    if (throughStore)
        checkStore(first, second, value);
    return 0;
}
