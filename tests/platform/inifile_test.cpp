// The INI file against QSettings itself, which wrote the users' settings
// files: the same contents give the same bytes, and each reads what the
// other wrote as it reads its own.

#include "platform/inifile.h"
#include "platform/settingsstore.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <string_view>

using namespace std::string_view_literals;

namespace {

// A new file each time: QSettings keeps what it read of a file.
QString freshIniPath()
{
    static int count = 0;
    return testScratchDir() + QStringLiteral("/inifile-%1.ini").arg(++count);
}

QByteArray bytesQSettingsWrites(const IniFile::Values &values)
{
    const QString path = freshIniPath();
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const auto &[key, value] : values)
            settings.setValue(key, value);
    }
    return readFileBytes(path);
}

// The text QSettings reads for a value: a list joined again with ",", as
// the INI file reads it.
QString textOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    if (value.userType() == QMetaType::QString)
        return value.toString();
    return QStringLiteral("(not text: %1)").arg(QLatin1String(value.typeName()));
}

// What QSettings reads of a file: every key, with its value where QSettings
// can look it up (a key it would spell otherwise, such as "a//b", gets none).
IniFile::Values valuesQSettingsReads(const QByteArray &bytes)
{
    const QString path = freshIniPath();
    EXPECT_TRUE(writeFileBytes(path, bytes));
    QSettings settings(path, QSettings::IniFormat);
    IniFile::Values values;
    for (const QString &key : settings.allKeys()) {
        const bool plain = !key.isEmpty() && !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/'))
            && !key.contains(QLatin1String("//"));
        values[key] = plain ? textOf(settings.value(key)) : QStringLiteral("(not looked up)");
    }
    return values;
}

IniFile::Values valuesWeRead(const QByteArray &bytes, bool lookUpAll = true)
{
    IniFile file;
    file.parse(bytes);
    IniFile::Values values = file.values();
    if (!lookUpAll) {
        for (auto &[key, value] : values) {
            if (key.isEmpty() || key.startsWith(QLatin1Char('/')) || key.endsWith(QLatin1Char('/'))
                || key.contains(QLatin1String("//")))
                value = QStringLiteral("(not looked up)");
        }
    }
    return values;
}

QByteArray bytesWeWrite(const IniFile::Values &values)
{
    IniFile file;
    for (const auto &[key, value] : values)
        file.insert(key, value);
    return file.toBytes();
}

std::string describe(const IniFile::Values &values)
{
    std::string text;
    for (const auto &[key, value] : values) {
        QString shown;
        for (const QChar c : key + QLatin1String(" = ") + value) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
                shown += c;
            else
                shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
        text += shown.toStdString() + "\n";
    }
    return text;
}

#define EXPECT_SAME_VALUES(a, b) EXPECT_TRUE((a) == (b)) << describe(a) << "-- against --\n" << describe(b)

QString withNul(const char *before, const char *after)
{
    return QString::fromUtf8(before) + QChar(0) + QString::fromUtf8(after);
}

// An export history of the given number of entries.
QString history(int entries)
{
    QString text;
    for (int i = 0; i < entries; ++i)
        text += QStringLiteral("%1|006|12/15/2023|Payee %2,").arg(10000 + i).arg(i % 97);
    return text;
}

const QStringList kTrickyTexts = {
    QString(),
    QStringLiteral("plain"),
    QStringLiteral("Caf\u00E9 M\u00FCller \u20AC \U0001F600 \u00A0nbsp\u00A0 x\uFEFFy \uFFFF"),
    QStringLiteral("\"quoted\""),
    QStringLiteral("a, b, c"),
    QStringLiteral("1,2"),
    QStringLiteral("semi;colon # hash"),
    QStringLiteral("x=y"),
    QStringLiteral("  padded  "),
    QStringLiteral(" lead"),
    QStringLiteral("trail "),
    QStringLiteral("\ttabs\t"),
    QStringLiteral("back\\slash\\"),
    QStringLiteral("C:\\Users\\me\\out.txt"),
    QStringLiteral("line1\r\nline2\nline3\r"),
    QStringLiteral("ctl \x01\x02\x1F\x7F\a\b\f\v end"),
    QStringLiteral("\x01"
                   "123abcDEFg"),
    QStringLiteral("@at"),
    QStringLiteral("@@two"),
    QStringLiteral("@ByteArray(x)"),
    QStringLiteral("@Variant(not one)"),
    QStringLiteral("@Invalid()"),
    QStringLiteral("@String(s)"),
    QStringLiteral("100% sure %2F %U00E9"),
    QStringLiteral("a/b\\c"),
    QStringLiteral("="),
    QStringLiteral(","),
    QStringLiteral(";"),
    QStringLiteral("\""),
    QStringLiteral("\\"),
    QStringLiteral(" "),
    QStringLiteral("[section]"),
    QStringLiteral("key=value;comment"),
    QStringLiteral("\\x41 \\n \\"),
    history(20000),
};

const QStringList kTrickyKeys = {
    QStringLiteral("Custom Format: Pay/roll"),
    QStringLiteral("C:\\Users\\me\\out.txt"),
    QStringLiteral("100% sure %2F"),
    QStringLiteral(" blanks around "),
    QStringLiteral("Caf\u00E9 M\u00FCller \u20AC \U0001F600"),
    QStringLiteral("key=with;odd#chars[]\"'"),
    QStringLiteral("General"),
    QStringLiteral("general"),
    QStringLiteral("Key"),
    QStringLiteral("key"),
    QStringLiteral("line\nbreak\ttab"),
    QString(),
};

// The tricky texts under tricky keys of the store's section, in [General],
// in a section named General and in another one, as the store names them.
IniFile::Values trickyContents()
{
    IniFile::Values values;
    for (qsizetype i = 0; i < kTrickyTexts.size(); ++i) {
        const QString key = kTrickyKeys.at(i % kTrickyKeys.size()) + QString::number(i);
        values[settingsKeyName(kPrefsSection) + QLatin1Char('/') + settingsKeyName(key)] = kTrickyTexts.at(i);
    }
    for (const QString &key : kTrickyKeys)
        values[settingsKeyName(QStringLiteral("Other Section")) + QLatin1Char('/') + settingsKeyName(key)] = key;
    values[QStringLiteral("top")] = QStringLiteral("in [General]");
    values[QStringLiteral("General/x")] = QStringLiteral("in [%General]");
    values[QStringLiteral("Prefs/sub/key")] = QStringLiteral("in a subgroup");
    return values;
}

} // namespace

TEST(IniFile, WritesTheBytesQSettingsWritesAndEachReadsWhatTheOtherWrote)
{
    const IniFile::Values contents = trickyContents();
    const QByteArray theirs = bytesQSettingsWrites(contents);
    const QByteArray ours = bytesWeWrite(contents);
    EXPECT_EQ(ours.toStdString(), theirs.toStdString());
    EXPECT_SAME_VALUES(valuesWeRead(theirs), contents);
    EXPECT_SAME_VALUES(valuesQSettingsReads(ours), contents);

    // Read and written again without a look at its values (most of them
    // copied as read): the same bytes.
    IniFile reread;
    reread.parse(theirs);
    EXPECT_EQ(reread.toBytes().toStdString(), theirs.toStdString());
}

TEST(IniFile, KeysThatNameOnePlaceAreWrittenOnceAndSectionsInNameOrder)
{
    // "x" and "/x" are both "x" of [General]: the later key in key order is
    // the one written. "P-/k" comes before "P/k" in key order, but [P-]
    // after [P] in the file.
    const IniFile::Values contents = {
        {QStringLiteral("/x"), QStringLiteral("slash")},
        {QStringLiteral("x"), QStringLiteral("plain")},
        {QStringLiteral("P/k"), QStringLiteral("single")},
        {QStringLiteral("P-/k"), QStringLiteral("other section")},
    };
    const QByteArray ours = bytesWeWrite(contents);
    EXPECT_EQ(ours.toStdString(), bytesQSettingsWrites(contents).toStdString());
    EXPECT_EQ(ours.count("x="), 1);
}

TEST(IniFile, WritesSomeTextsOtherwiseThanQSettingsSoThatBothReadThemBack)
{
    // A text holding a NUL character is written plain, where QSettings
    // writes "@String(...)" around it, which reads here as that text.
    const IniFile::Values withNuls = {
        {QStringLiteral("nul"), withNul("a", "1b")},
        {QStringLiteral("nul first"), withNul("", "@x")},
        {QStringLiteral("at first"), withNul("@a", "")},
    };
    EXPECT_SAME_VALUES(valuesQSettingsReads(bytesWeWrite(withNuls)), withNuls);
    EXPECT_SAME_VALUES(valuesWeRead(bytesWeWrite(withNuls)), withNuls);

    // A surrogate without its other half and a byte-order mark at the start
    // of the UTF-8: QSettings writes these so that it reads back something
    // else (and so does this reader of its bytes); escaped, both read them.
    const IniFile::Values contents = {
        {QStringLiteral("bom"), QStringLiteral("\uFEFFbom first")},
        {QStringLiteral("bom after escape"), QStringLiteral("\t\uFEFF1")},
        {QStringLiteral("high last"), QStringLiteral("x") + QChar(0xD800)},
        {QStringLiteral("high first"), QString(QChar(0xD83D)) + QStringLiteral("abc")},
        {QStringLiteral("low alone"), QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b")},
        {QStringLiteral("halves apart"), QString(QChar(0xD83D)) + QStringLiteral("\n") + QChar(0xDE00)},
        {QStringLiteral("pair"), QStringLiteral("\U0001F600")},
    };
    const QByteArray ours = bytesWeWrite(contents);
    EXPECT_SAME_VALUES(valuesQSettingsReads(ours), contents);
    EXPECT_SAME_VALUES(valuesWeRead(ours), contents);
    const QByteArray theirs = bytesQSettingsWrites(contents);
    EXPECT_SAME_VALUES(valuesWeRead(theirs), valuesQSettingsReads(theirs));
}

TEST(IniFile, ReadsAHandEditedFileAsQSettingsDoesAndRewritesItAlike)
{
    const QByteArray file = "\xEF\xBB\xBF; a comment\r\n"
                            "before=any section\r\n"
                            "\r\n"
                            "[Prefs]\r\n"
                            "  spaced key  =  spaced value  \r\n"
                            "quoted=\"  keeps blanks; and = signs \"  \r\n"
                            "half=\"quoted\" then not  \n"
                            "multi=\"line one\nline two\"\n"
                            "joined=first\\\nsecond\\\r\nthird\n"
                            "list=a, b ,\"c, d\" , e\n"
                            "at list=@@x,\"@@y\"\n"
                            "escapes=\\x41\\101\\q\\t\\\"\\\\\\?\\'\\x\n"
                            "hex run=\\x263a\\x1g\\0\n"
                            "ends in backslash=abc  \\\n"
                            "\n"
                            "ends in x=abc  \\x"
                            "\n"
                            "comment after=value;comment\n"
                            "semicolon in quotes=\"a;b\"\n"
                            "equals=a=b=c\n"
                            "percent%25%2F%5C%U00E9%zz%U12%=keys\n"
                            "raw utf8 k\xC3\xA9y=v\xC3\xA9\n"
                            "bad utf8=abc\xC3\n"
                            "split utf8=\xC3\\t\xA9\n"
                            "bom value=\xEF\xBB\xBF"
                            "after\n"
                            "sub\\group=in a subgroup\n"
                            "dup=first\n"
                            "no equals sign\n"
                            "=empty key\n"
                            "at=@@at\n"
                            "at alone=@\n"
                            "[General]\n"
                            "general=in General\n"
                            "[%general]\n"
                            "x=in a section named general\n"
                            "[ Other %20Section ]  trailing\n"
                            "k=v\n"
                            "[No closing bracket\n"
                            "k=v2\n"
                            "[Prefs]\n"
                            "dup=second\n"
                            "last=\"unbalanced\n"
                            "[Swallowed]\n"
                            "k=v\n";
    EXPECT_SAME_VALUES(valuesWeRead(file, false), valuesQSettingsReads(file));

    // Rewritten after one change, as QSettings rewrites it with its lists
    // made the texts they read as here. A text with a NUL character is
    // written otherwise than QSettings writes it.
    const QString path = freshIniPath();
    ASSERT_TRUE(writeFileBytes(path, file));
    const QString withNulKey = QStringLiteral("Prefs/hex run");
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.remove(withNulKey);
        for (const QString &key : settings.allKeys()) {
            const QVariant value = settings.value(key);
            if (value.userType() == QMetaType::QStringList)
                settings.setValue(key, textOf(value));
        }
        settings.setValue(QStringLiteral("Prefs/new"), QStringLiteral("added"));
    }
    IniFile ours;
    ours.parse(file);
    ours.insert(QStringLiteral("Prefs/new"), QStringLiteral("added"));
    ours.erase(withNulKey);
    EXPECT_EQ(ours.toBytes().toStdString(), readFileBytes(path).toStdString());
}

TEST(IniFile, ReadsOddCornersAsQSettingsDoes)
{
    // Each found different once.
    const QByteArray files[] = {
        "\xEF\xBB\xBF\tfirst key keeps its tab=1\nk\xEF\xBB\xBFx=2\n[P]\n\xEF\xBB\xBFk=3\n",
        "\xEF\xBB\xBF  [Header after the mark]\nk=1\n",
        "key=wi\" \xE2\x82,e9\xFF\xFF\\;\x87\xD6 2,\xC3",
        "k=\"\xC3,\xA9\" and, \xC3\",\xA9\"",
        "%\\\\=the key ends in a slash: QSettings cannot read its line\n",
    };
    for (const QByteArray &file : files)
        EXPECT_SAME_VALUES(valuesWeRead(file, false), valuesQSettingsReads(file)) << file.toStdString();
}

TEST(IniFile, ReadsTheFormsOfOtherValuesAsTheTextTypedAndRewritesThemSoThatQSettingsReadsThatText)
{
    // QSettings reads these as values other than text (or, for "@String",
    // the text in the parentheses); this program stores text only and
    // decodes none of them. "@@" is a leading "@" to both.
    const struct {
        const char *line;
        QString text;
    } cases[] = {
        {"variant=@Variant(\\0\\0\\0\\xe\\0%\\x8a\\x86)", QStringView(u"@Variant(\0\0\0\x0e\0%\x8a\x86)"sv).toString()},
        {"bytes=@ByteArray(x)", QStringLiteral("@ByteArray(x)")},
        {"rect=@Rect(1 2 3 4)", QStringLiteral("@Rect(1 2 3 4)")},
        {"invalid=@Invalid()", QStringLiteral("@Invalid()")},
        {"string=@String(s)", QStringLiteral("@String(s)")},
        // What QSettings writes for a text holding a NUL character.
        {"nul=@String(a\\0\\x62)", withNul("@String(a", "b)")},
        {"two=@@two", QStringLiteral("@two")},
        {"list=a, @b, @@c, @Rect(1 2 3 4)", QStringLiteral("a,@b,@c,@Rect(1 2 3 4)")},
    };
    QByteArray file = "[Prefs]\n";
    IniFile::Values expected;
    for (const auto &c : cases) {
        file += c.line + QByteArray("\n");
        expected[QStringLiteral("Prefs/") + QString::fromLatin1(c.line).section(QLatin1Char('='), 0, 0)] = c.text;
    }
    IniFile ours;
    ours.parse(file);
    EXPECT_SAME_VALUES(ours.values(), expected);
    const QByteArray rewritten = ours.toBytes();
    EXPECT_SAME_VALUES(valuesQSettingsReads(rewritten), expected);
    EXPECT_SAME_VALUES(valuesWeRead(rewritten), expected);
}

TEST(IniFile, AnEmptyFileHasNoKeysAndAFileWithoutKeysIsEmpty)
{
    IniFile file;
    file.parse("");
    EXPECT_TRUE(file.values().empty());
    file.parse("; only a comment\n[Section]\n");
    EXPECT_TRUE(file.values().empty());
    EXPECT_EQ(file.toBytes(), QByteArray());
    EXPECT_EQ(bytesQSettingsWrites({}), QByteArray());
}
