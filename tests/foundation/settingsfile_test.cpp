/*
 * Tests exporting every setting to a text file of quoted key/value pairs and importing such a file
 * back. exportSettings writes a title line, the product version and each stored setting in store
 * order. It encodes quotes and line breaks as Chr(n) texts, remembers the folder and name it used,
 * and reports through the message sink. importSettings requires the exact title line and skips its
 * own bookkeeping records. It moves output-file paths from unknown folders into Documents and
 * merges the export history, keeping the larger batch number and count. It then stores the
 * settings in one commit. FakeMessageSink captures each shown message, while FileSizeLimit and a
 * directory in place of the settings file make writes fail.
 */
#include "foundation/exporthistory.h"
#include "foundation/settingsfile.h"

#include "foundation/filepaths.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "foundation/settingskeys.h"
#include "commitcountingstore.h"
#include "fakemessagesink.h"
#include "filesizelimit.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <optional>

namespace {

// Creates the named folder under the scratch directory if needed and returns its path without a
// trailing slash.
QString folderFor(const char *name)
{
    const QString folder = testScratchDir() + QLatin1Char('/') + QLatin1String(name);
    QDir().mkpath(folder);
    return folder;
}

// Returns the Documents folder as the code under test finds it; the error text is ignored.
QString documentsFolder()
{
    QString errorText;
    return getUserDocumentsFolder(errorText);
}

// Every stored setting as a map from key to value.
QMap<QString, QString> storedSettings()
{
    QMap<QString, QString> settings;
    // value() on a failed listing would throw, so this helper and clearStore expect a readable
    // store.
    const QList<SettingPair> pairs = listPrefs().value();
    for (const SettingPair &pair : pairs)
        settings.insert(pair.key, pair.value);
    return settings;
}

void clearStore()
{
    const QList<SettingPair> pairs = listPrefs().value();
    for (const SettingPair &pair : pairs)
        deletePref(pair.key);
}

// This is the first line of every export: a fixed marker and the product title, each quoted,
// ending in CRLF. Import requires it to match exactly, including case.
const QByteArray kTitleLine = "\"QVN Settings File\",\"QVN Vorlith - QB Online\"\r\n";

// Writes a settings file with the title line followed by body; its path.
QString settingsFileWith(const char *name, const QByteArray &body)
{
    const QString path = folderFor("import") + QLatin1Char('/') + QLatin1String(name);
    // A Product Ver line follows the title as in a real export; import never stores it.
    EXPECT_TRUE(writeFileBytes(path, kTitleLine + "\"Product Ver\",\"9.99\"\r\n" + body));
    return path;
}

void expectOnlyMessage(const FakeMessageSink &messages, const QString &text, const QString &title, MessageIcon icon)
{
    // When the count is wrong, the joined texts are printed so the stray messages can be seen.
    ASSERT_EQ(messages.count(), 1) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(messages.last().text, text);
    EXPECT_EQ(messages.last().title, title);
    EXPECT_EQ(messages.last().icon, icon);
    EXPECT_EQ(messages.last().buttons, MessageButtons::OK);
}

} // namespace

TEST(ExportSettings, WritesTheTitleVersionAndEverySettingInStoreOrderAsQuotedPairs)
{
    FakeMessageSink messages;
    // The expected file shows a number written as text, and an empty value as empty quotes. A
    // quote becomes Chr(34), and CR and LF become Chr(13) and Chr(10) even when alone. The é is
    // written as the single byte E9.
    ASSERT_TRUE(savePref(QStringLiteral("exportCount"), 7));
    ASSERT_TRUE(savePref(QStringLiteral("MainaccountID"), QStringLiteral("")));
    ASSERT_TRUE(savePref(QStringLiteral("Mainmemo"), QStringLiteral("say \"hi\",\r\nJos\u00E9\nend\r")));
    const QString folder = folderFor("export");
    const QString path = folder + QStringLiteral("/backup.DAT");

    // The folder (with a trailing slash) and the file name are stored before the settings are
    // listed, so both appear in the file in key order.
    exportSettings(path);

    const QByteArray expected = kTitleLine + "\"Product Ver\",\"" + currentProduct.buildVersion.toLatin1()
        + "\"\r\n"
          "\"MainaccountID\",\"\"\r\n"
          "\"Mainmemo\",\"say Chr(34)hiChr(34),Chr(13)Chr(10)Jos\xE9"
          "Chr(10)endChr(13)\"\r\n"
          "\"defaultSettingsFileFolder\",\""
        + folder.toUtf8()
        + "/\"\r\n"
          "\"defaultSettingsFileName\",\"backup.DAT\"\r\n"
          "\"exportCount\",\"7\"\r\n";
    EXPECT_EQ(readFileBytes(path).toStdString(), expected.toStdString());
    expectOnlyMessage(messages, QStringLiteral("Finished Exporting settings to ") + path, currentProduct.productTitle,
                      MessageIcon::Information);
}

TEST(ExportSettings, AnEmptySectionStillGivesTitleAndVersionWithTheRememberedPath)
{
    FakeMessageSink messages;
    // A path without any separator: no folder, the whole path is the name.
    const QString path = QStringLiteral("relative.DAT");
    // The current directory is switched so the relative path lands in a scratch folder, then
    // restored at once so later tests are unaffected.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(folderFor("relative"));
    exportSettings(path);
    const QByteArray written = readFileBytes(path);
    QDir::setCurrent(cwd);

    EXPECT_TRUE(written.startsWith(kTitleLine + "\"Product Ver\","));
    EXPECT_TRUE(
        written.contains("\"defaultSettingsFileFolder\",\"\"\r\n\"defaultSettingsFileName\",\"relative.DAT\"\r\n"));
    EXPECT_EQ(getPref(Setting::defaultSettingsFileFolder.key(), "x"), PrefValue(""));
    EXPECT_EQ(getPref(Setting::defaultSettingsFileName.key(), "x"), PrefValue("relative.DAT"));
    // The empty folder falls back to Documents.
    EXPECT_EQ(getDefaultSettingsFilePath(), documentsFolder() + QStringLiteral("/relative.DAT"));
    EXPECT_EQ(messages.count(), 1);
}

TEST(ExportSettings, AFileThatCannotBeWrittenIsReportedAndNeverReplacesTheOldOne)
{
    const QString folder = folderFor("failures");
    const QString existing = folder + QStringLiteral("/existing.DAT");
    const QString missingFolder = folder + QStringLiteral("/no such folder/new.DAT");
    // Enough settings that the file outgrows the size limit below.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(savePref(QStringLiteral("key%1").arg(i), QStringLiteral("a value of some length")));

    // fullDisk sets a FileSizeLimit for the export call only, so the file outgrows it and the
    // write fails. old holds bytes of a file that must survive unchanged.
    const struct {
        QString path;
        QByteArray old; // empty: no file before
        bool fullDisk;
        QString firstLine;
    } cases[] = {
        {missingFolder, "", false, QStringLiteral("Unable to create file.")},
        {existing, "old backup", true, QStringLiteral("Unable to replace existing file.")},
        {folder + QStringLiteral("/new.DAT"), "", true, QStringLiteral("Unable to create file.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        FakeMessageSink messages;
        if (!c.old.isEmpty()) {
            ASSERT_TRUE(writeFileBytes(c.path, c.old));
        }
        {
            // The optional keeps the limit inside this block, so it ends right after the export.
            std::optional<FileSizeLimit> limit;
            if (c.fullDisk)
                limit.emplace(600);
            exportSettings(c.path);
        }
        ASSERT_EQ(messages.count(), 1);
        // The text is the case's first line, a blank line and "Error: ", then an error number and
        // description, which are checked only by length.
        EXPECT_TRUE(messages.last().text.startsWith(c.firstLine + QStringLiteral("\r\n\r\nError: ")))
            << messages.last().text.toStdString();
        EXPECT_GT(messages.last().text.size(), c.firstLine.size() + 12); // a number and a description
        EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
        EXPECT_EQ(messages.last().title, currentProduct.productTitle);
        // A failed export leaves either no file or the old bytes as they were.
        EXPECT_EQ(QFileInfo::exists(c.path), !c.old.isEmpty());
        EXPECT_EQ(readFileBytes(c.path), c.old);
    }
    // Hidden files are listed too, so no temporary or partial file from the three failures
    // remains, only existing.DAT.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"existing.DAT"});
}

TEST(ExportSettings, AStoreThatCannotBeListedMakesNoFile)
{
    FakeMessageSink messages;
    const QString path = folderFor("unlisted") + QStringLiteral("/backup.DAT");
    ASSERT_TRUE(writeFileBytes(path, "old backup"));
    // With the settings file replaced by a directory, listing fails, and the export stops before
    // it touches the target file.
    ASSERT_TRUE(QDir().mkpath(settingsFilePath(currentProduct.settingsAppName)));

    exportSettings(path);

    expectOnlyMessage(messages,
                      QStringLiteral("GetAllSettings function call failed, which is a rights or system issue!\r\n\r\n"
                                     "As a result, settings are not available for export/backup.\r\n\r\n"
                                     "Settings section: QVN Vorlith QBO"),
                      QStringLiteral("System Issue"), MessageIcon::Critical);
    EXPECT_EQ(readFileBytes(path), QByteArray("old backup"));
}

TEST(SettingsFile, AwkwardValuesAndKeysSurviveExportAndImport)
{
    // Line breaks, quotes, commas, accents, blanks, path characters and the word True must all
    // come back exactly. The only exception is the fileName setting, whose folder does not exist
    // here.
    const QMap<QString, QString> settings = {
        {QStringLiteral("crlf"), QStringLiteral("line 1\r\nline 2")},
        {QStringLiteral("lone breaks"), QStringLiteral("\na\rb\n")},
        {QStringLiteral("quotes"), QStringLiteral("\"quoted\" and \"\"")},
        {QStringLiteral("commas"), QStringLiteral(",a,,b,")},
        {QStringLiteral("accents"), QStringLiteral("Fran\u00E7ois M\u00FCller \u20AC")},
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("blanks"), QStringLiteral("  padded\t ")},
        {QStringLiteral("Acme/West\\1%batchNum"), QStringLiteral("12")},
        {QStringLiteral("Custom Format: Caf\u00E9, Inc."), QStringLiteral("Caf\u00E9, Inc.")},
        {QStringLiteral("Main fileName"), QStringLiteral("C:\\nowhere\\out.txt")},
        {QStringLiteral("True flag"), QStringLiteral("True")},
    };
    for (auto it = settings.begin(); it != settings.end(); ++it)
        ASSERT_TRUE(savePref(it.key(), it.value()));
    const QString path = folderFor("roundtrip") + QStringLiteral("/all.DAT");
    {
        FakeMessageSink messages;
        exportSettings(path);
        ASSERT_EQ(messages.count(), 1);
    }
    // The store is emptied, then one key the file lacks and one the file overwrites are saved:
    // import adds and replaces but deletes nothing.
    clearStore();
    ASSERT_TRUE(savePref(QStringLiteral("kept"), QStringLiteral("not in the file")));
    ASSERT_TRUE(savePref(QStringLiteral("crlf"), QStringLiteral("overwritten")));

    FakeMessageSink messages;
    EXPECT_EQ(importSettings(path), QStringLiteral("OK"));

    expectOnlyMessage(messages, QStringLiteral("Finished Importing settings!"), currentProduct.productTitle,
                      MessageIcon::Information);
    QMap<QString, QString> expected = settings;
    // The path under a folder missing here is moved into Documents, keeping only its file name.
    expected.insert(QStringLiteral("Main fileName"), documentsFolder() + QStringLiteral("/out.txt"));
    expected.insert(QStringLiteral("kept"), QStringLiteral("not in the file"));
    // The folder is the imported file's own folder with a slash, while the name all.DAT is the one
    // the file carried.
    expected.insert(Setting::defaultSettingsFileFolder.key(), QFileInfo(path).absolutePath() + QLatin1Char('/'));
    expected.insert(Setting::defaultSettingsFileName.key(), QStringLiteral("all.DAT"));
    EXPECT_EQ(storedSettings(), expected);
}

TEST(ImportSettings, SkipsItsOwnRecordsAndMovesForeignOutputFilesIntoDocuments)
{
    const QString existingFolder = folderFor("existing folder");
    const QString path = settingsFileWith("skips.DAT",
                                          "\"lastVer\",\"1.00\"\r\n"
                                          "\"defaultSettingsFileFolder\",\"C:\\Users\\me\\Documents\\\"\r\n"
                                          "\"defaultSettingsFileName\",\"old.DAT\"\r\n"
                                          "\"\",\"no key\"\r\n"
                                          "\"Product Ver\",\"1.00\"\r\n"
                                          "\"MainfileName\",\"C:\\Users\\me\\Desktop\\out.txt\"\r\n"
                                          "\"HerefileName\",\""
                                              + existingFolder.toUtf8()
                                              + "/here.csv\"\r\n"
                                                "\"EmptyfileName\",\"\"\r\n"
                                                "\"MainreportFileName\",\"C:\\Users\\me\\report.xlsx\"\r\n"
                                                "\"Mainmemo\",\"a Chr(34)quoteChr(34) Chr(13)Chr(10)Chr(9)\"\r\n");

    FakeMessageSink messages;
    EXPECT_EQ(importSettings(path), QStringLiteral("OK"));

    const QString documents = documentsFolder();
    // lastVer, Product Ver, the empty key and the file's own folder record are skipped; the folder
    // becomes that of the imported file. A fileName in a missing folder moves into Documents, one
    // in an existing folder stays, and an empty one becomes Documents with a slash. reportFileName
    // is left as is. Chr(34), Chr(13) and Chr(10) are decoded, while Chr(9) stays literal.
    const QMap<QString, QString> expected = {
        {Setting::defaultSettingsFileFolder.key(), folderFor("import") + QLatin1Char('/')},
        {Setting::defaultSettingsFileName.key(), QStringLiteral("old.DAT")},
        {QStringLiteral("MainfileName"), documents + QStringLiteral("/out.txt")},
        {QStringLiteral("HerefileName"), existingFolder + QStringLiteral("/here.csv")},
        {QStringLiteral("EmptyfileName"), documents + QLatin1Char('/')},
        {QStringLiteral("MainreportFileName"), QStringLiteral("C:\\Users\\me\\report.xlsx")},
        {QStringLiteral("Mainmemo"), QStringLiteral("a \"quote\" \r\nChr(9)")},
    };
    EXPECT_EQ(storedSettings(), expected);
    EXPECT_EQ(messages.count(), 1);
}

TEST(ImportSettings, ReadsQuotedAndUnquotedFieldsAndSkipsAndCountsTheLinesItCannotRead)
{
    const QString path = settingsFileWith("hand edited.DAT",
                                          "\"first\",\"1\"\r\n"
                                          "\"alone\"\r\n"                   // skipped: one field
                                          "\"open\",\"no closing quote\r\n" // skipped
                                          "unquoted,pair\r\n"
                                          "  key with blanks\t,  value, too  \r\n" // skipped: three fields
                                          "  key with blanks\t,  its value  \r\n"
                                          "mixed,\"quoted, comma\"\r\n"
                                          "\"quoted\", unquoted \r\n"
                                          "emptyValue,\r\n"
                                          ",no key\r\n"                       // skipped: no key
                                          "\"three\",\"fields\",\"here\"\r\n" // skipped
                                          "\"trailing\",\"text\" x\r\n"       // skipped
                                          "\r\n"
                                          "   \r\n"
                                          "\"a\"\"b\",\"c\"\r\n"          // skipped: text after a quote
                                          "\"two\",\"lines\nin one\"\r\n" // a lone LF ends no line
                                          "  \"spaced\" , \"out\"  \r\n"
                                          "Mainmemo,aChr(34)b\r\n"
                                          "\"last\",\"2\"");

    FakeMessageSink messages;
    EXPECT_EQ(importSettings(path), QStringLiteral("OK"));

    // The remembered folder is dropped from the comparison, since it depends on the scratch path.
    QMap<QString, QString> stored = storedSettings();
    stored.remove(Setting::defaultSettingsFileFolder.key());
    // Unquoted fields are trimmed, quoted ones kept as written, and Chr(34) is decoded in unquoted
    // values too. Blank lines are neither stored nor counted. The seven skipped lines are the ones
    // marked above.
    const QMap<QString, QString> expected = {
        {QStringLiteral("first"), QStringLiteral("1")},
        {QStringLiteral("unquoted"), QStringLiteral("pair")},
        {QStringLiteral("key with blanks"), QStringLiteral("its value")},
        {QStringLiteral("mixed"), QStringLiteral("quoted, comma")},
        {QStringLiteral("quoted"), QStringLiteral("unquoted")},
        {QStringLiteral("emptyValue"), QString()},
        {QStringLiteral("two"), QStringLiteral("lines\nin one")},
        {QStringLiteral("spaced"), QStringLiteral("out")},
        {QStringLiteral("Mainmemo"), QStringLiteral("a\"b")},
        {QStringLiteral("last"), QStringLiteral("2")},
    };
    EXPECT_EQ(stored, expected);
    expectOnlyMessage(messages,
                      QStringLiteral("Finished Importing settings!\r\n\r\n"
                                     "7 lines of the file could not be read and were skipped."),
                      currentProduct.productTitle, MessageIcon::Information);
}

TEST(ImportSettings, AnUnquotedTitleLineIsAcceptedAndOneSkippedLineIsNamedAsOne)
{
    const QString path = folderFor("import") + QStringLiteral("/unquoted.DAT");
    // The unquoted title and version, padded with blanks, still match after trimming.
    ASSERT_TRUE(writeFileBytes(path,
                               " QVN Settings File , QVN Vorlith - QB Online \r\nProduct Ver,2.52\r\n"
                               "exportCount,7\r\nbroken\r\n"));
    FakeMessageSink messages;

    EXPECT_EQ(importSettings(path), QStringLiteral("OK"));

    EXPECT_EQ(getPref(QStringLiteral("exportCount"), QString()).toText(), QStringLiteral("7"));
    // The version line is not stored even when unquoted.
    EXPECT_FALSE(storedSettings().contains(QStringLiteral("Product Ver")));
    expectOnlyMessage(messages,
                      QStringLiteral("Finished Importing settings!\r\n\r\n"
                                     "1 line of the file could not be read and was skipped."),
                      currentProduct.productTitle, MessageIcon::Information);
}

TEST(ImportSettings, AFileWithoutThisProductsTitleLineChangesNothingButTheFolder)
{
    const QByteArray rest = "\"Product Ver\",\"1.00\"\r\n\"exportCount\",\"99\"\r\n";
    // Any first line other than the exact title rejects the file. The cases cover another product,
    // another marker, different case, one field, a blank line first, LF-only line ends, and binary
    // bytes.
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty.DAT", ""},
        {"other product.DAT", "\"QVN Settings File\",\"QVN Vorlith - QB Desktop\"\r\n" + rest},
        {"other first field.DAT", "\"QVN Setting File\",\"QVN Vorlith - QB Online\"\r\n" + rest},
        {"case.DAT", "\"QVN Settings File\",\"qvn vorlith - qb online\"\r\n" + rest},
        {"unquoted other product.DAT", "QVN Settings File,QVN Vorlith - QB Desktop\r\n" + rest},
        {"title in one field.DAT", "\"QVN Settings File,QVN Vorlith - QB Online\"\r\n" + rest},
        {"title later.DAT", "\r\n" + kTitleLine + rest},
        {"line feeds only.DAT", "\"QVN Settings File\",\"QVN Vorlith - QB Online\"\n\"exportCount\",\"99\"\n"},
        {"binary.DAT", QByteArray("\x00\x01\xFF\"\r\n", 6) + rest},
    };
    const QString folder = folderFor("not settings");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + QLatin1Char('/') + QLatin1String(c.name);
        ASSERT_TRUE(writeFileBytes(path, c.bytes));
        clearStore();
        FakeMessageSink messages;

        EXPECT_EQ(importSettings(path),
                  QStringLiteral("This is not a value settings file for the QVN Vorlith - QB Online"));

        expectOnlyMessage(
            messages,
            QStringLiteral("This is not a settings file for the QVN Vorlith - QB Online!  Import will not continue."),
            currentProduct.productTitle, MessageIcon::Critical);
        // Even a rejected file updates the remembered folder, which is then all the store holds.
        EXPECT_EQ(storedSettings(),
                  (QMap<QString, QString>{{Setting::defaultSettingsFileFolder.key(), folder + QLatin1Char('/')}}));
    }
}

TEST(ImportSettings, AMissingFileIsReportedAndChangesNothing)
{
    const QString folder = folderFor("missing");
    // An empty path, a missing file and a folder are all treated as a settings file not found.
    for (const QString &path : {QString(), folder + QStringLiteral("/none.DAT"), folder}) {
        FakeMessageSink messages;
        EXPECT_EQ(importSettings(path), QStringLiteral("Settings file not found."));
        expectOnlyMessage(messages,
                          QStringLiteral("Settings file, ") + path
                              + QStringLiteral(" does not appear to exist. Import will not continue."),
                          currentProduct.productTitle, MessageIcon::Critical);
    }
    EXPECT_TRUE(storedSettings().isEmpty());
}

TEST(ImportSettings, SettingsTheStoreRefusesAreReportedInsteadOfFinishing)
{
    const QString path = settingsFileWith("refused.DAT", "\"one\",\"1\"\r\n\"two\",\"2\"\r\n\"three\"\r\n");
    // With the settings file replaced by a directory, both readable lines count as not imported
    // and the one-field line as skipped.
    ASSERT_TRUE(QDir().mkpath(settingsFilePath(currentProduct.settingsAppName)));
    FakeMessageSink messages;

    EXPECT_EQ(importSettings(path), QStringLiteral("Settings store error."));

    expectOnlyMessage(messages,
                      QStringLiteral("Unable to store all settings! 2 of 2 settings were not imported.\r\n\r\n"
                                     "1 line of the file could not be read and was skipped."),
                      currentProduct.productTitle, MessageIcon::Critical);
}

TEST(GetDefaultSettingsFilePath, RemembersTheLastFileAndFallsBackForEmptyParts)
{
    const QString documents = documentsFolder();
    const QString defaultName = QStringLiteral("QVN Vorlith - QB Online Settings.DAT");
    // With nothing stored, the path is Documents plus a default name built from the product title.
    EXPECT_EQ(getDefaultSettingsFilePath(), documents + QLatin1Char('/') + defaultName);

    ASSERT_TRUE(savePref(Setting::defaultSettingsFileFolder.key(), QStringLiteral("/backups/")));
    ASSERT_TRUE(savePref(Setting::defaultSettingsFileName.key(), QStringLiteral("mine.DAT")));
    EXPECT_EQ(getDefaultSettingsFilePath(), QStringLiteral("/backups/mine.DAT"));

    // Empty stored texts fall back just like absent keys.
    ASSERT_TRUE(savePref(Setting::defaultSettingsFileFolder.key(), QString()));
    ASSERT_TRUE(savePref(Setting::defaultSettingsFileName.key(), QString()));
    EXPECT_EQ(getDefaultSettingsFilePath(), documents + QLatin1Char('/') + defaultName);

    // An import remembers its folder, not its name.
    FakeMessageSink messages;
    // Importing a file with only the title and version changes the remembered folder but keeps the
    // default name.
    importSettings(settingsFileWith("remembered.DAT", ""));
    EXPECT_EQ(getDefaultSettingsFilePath(), folderFor("import") + QLatin1Char('/') + defaultName);
}

TEST(ImportSettings, TheSettingsOfTheFileGoToTheStoreInOneCommit)
{
    // The key one appears twice, and the later value 3 is the one stored.
    const QString path = settingsFileWith("one-commit.DAT",
                                          "\"one\",\"1\"\r\n"
                                          "\"MainexportedTransactions\",\"501|001|01/05/2024|Acme,\"\r\n"
                                          "\"two\",\"2\"\r\n"
                                          "\"one\",\"3\"\r\n");
    FakeMessageSink messages;
    CountedStore counted;

    EXPECT_EQ(importSettings(path), QStringLiteral("OK"));

    // The remembered folder first, whatever follows; then the settings.
    EXPECT_EQ(counted.store.commits, 2);
    // One commit stores the remembered folder and one stores the file's settings.
    const QMap<QString, QString> settings = storedSettings();
    EXPECT_EQ(settings.value(QStringLiteral("one")), QStringLiteral("3"));
    EXPECT_EQ(settings.value(QStringLiteral("two")), QStringLiteral("2"));
    EXPECT_EQ(settings.value(QStringLiteral("MainexportedTransactions")), QStringLiteral("501|001|01/05/2024|Acme,"));
}

TEST(ImportSettings, ARestoredBackupNeverRollsBackTheBooks)
{
    const QString sent1001 = QStringLiteral("1001|006|01/05/2024|Acme Paper Co.,");
    const QString sent1002 = QStringLiteral("1002|007|01/09/2024|Jane Roe,");
    const QString sent1003 = QStringLiteral("1003|007|01/20/2024|Bo Lin,");
    const QString sent1004 = QStringLiteral("1004|005|12/28/2023|Old Payee,");
    const QString storedHistory = sent1003 + sent1002 + sent1001;
    // Each case stores a history, batch number 8, count 4 and a bank, then imports a backup of
    // these four keys. The history becomes the stored text followed by each missing backup entry
    // once. Each number keeps the larger value, and a text that is no number is ignored. The bank
    // is taken from the backup.
    const struct {
        const char *name;
        QString backupHistory;
        const char *backupBatch;
        const char *backupCount;
        QString history;
        const char *batch;
        const char *count;
    } cases[] = {
        {"an empty history", QString(), "7", "3", storedHistory, "8", "4"},
        {"a history the stored one holds", sent1001, "7", "3", storedHistory, "8", "4"},
        {"a check the stored history lacks", sent1004, "7", "3", storedHistory + sent1004, "8", "4"},
        {"every entry once", sent1004 + sent1002 + sent1004, "7", "3", storedHistory + sent1004, "8", "4"},
        {"a void of a sent check", QStringLiteral("1001|006|01/05/2024|Acme Paper Co.|VOID,"), "7", "3",
         storedHistory + QStringLiteral("1001|006|01/05/2024|Acme Paper Co.|VOID,"), "8", "4"},
        {"larger numbers", sent1001, "9", "12", storedHistory, "9", "12"},
        {"numbers that are no numbers", sent1001, "many", "", storedHistory, "8", "4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clearStore();
        ASSERT_TRUE(savePref(QStringLiteral("MainexportedTransactions"), storedHistory));
        ASSERT_TRUE(savePref(QStringLiteral("MainbatchNum"), QStringLiteral("8")));
        ASSERT_TRUE(savePref(QStringLiteral("exportCount"), QStringLiteral("4")));
        ASSERT_TRUE(savePref(QStringLiteral("MainbankList"), QStringLiteral("Regions Bank")));
        const QString path = settingsFileWith(
            "books.DAT",
            "\"MainexportedTransactions\",\"" + c.backupHistory.toUtf8() + "\"\r\n\"MainbatchNum\",\"" + c.backupBatch
                + "\"\r\n\"exportCount\",\"" + c.backupCount + "\"\r\n\"MainbankList\",\"Truist Bank\"\r\n");
        FakeMessageSink messages;
        EXPECT_EQ(importSettings(path), QStringLiteral("OK"));
        const QMap<QString, QString> settings = storedSettings();
        EXPECT_EQ(settings.value(QStringLiteral("MainexportedTransactions")), c.history);
        EXPECT_EQ(settings.value(QStringLiteral("MainbatchNum")), QLatin1String(c.batch));
        EXPECT_EQ(settings.value(QStringLiteral("exportCount")), QLatin1String(c.count));
        // Every other setting as the backup has it.
        EXPECT_EQ(settings.value(QStringLiteral("MainbankList")), QStringLiteral("Truist Bank"));
    }
    // An account with no books here takes the backup's as they are.
    clearStore();
    FakeMessageSink messages;
    // With no stored history for the account, the backup's text is stored unchanged, empty entries
    // included.
    EXPECT_EQ(importSettings(settingsFileWith("new.DAT",
                                              "\"NewexportedTransactions\",\",1004|005|12/28/2023|Old,,\"\r\n"
                                              "\"NewbatchNum\",\"5\"\r\n")),
              QStringLiteral("OK"));
    EXPECT_EQ(storedSettings().value(QStringLiteral("NewexportedTransactions")),
              QStringLiteral(",1004|005|12/28/2023|Old,,"));
    EXPECT_EQ(storedSettings().value(QStringLiteral("NewbatchNum")), QStringLiteral("5"));
}

TEST(MergeHistoryTexts, KeepsTheStoredTextAndAddsTheMissingEntriesBehindIt)
{
    // The stored text is kept as it is, and each imported entry not already in it is appended
    // once, in imported order, with a comma. For example, "c,b" plus "d,b,a,d," gives "c,b,d,a,".
    // Entries compare whole and with case and blanks, so 1 and 2 don't match 12. A stored text
    // with no entries yields the imported text as is.
    const struct {
        const char *stored;
        const char *imported;
        const char *merged;
    } cases[] = {
        {"", "b,a,", "b,a,"},
        {",,", ",b,,a", ",b,,a"},
        {"b,a,", "", "b,a,"},
        {",b,,a", "a,b,", ",b,,a"},
        {"c,b", "d,b,a,d,", "c,b,d,a,"},
        {"c,", "C,c ,", "c,C,c ,"},
        {"12|001|x,", "1|001|x,2|001|x,", "12|001|x,1|001|x,2|001|x,"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored + std::string(" + ") + c.imported);
        EXPECT_EQ(ExportHistory::mergedText(QString::fromUtf8(c.stored), QString::fromUtf8(c.imported)),
                  QString::fromUtf8(c.merged));
    }
}

TEST(SettingsFile, EveryAccountNameTheBackupCanCarrySurvivesItAndTheOthersAreNamed)
{
    const QString existingFolder = folderFor("names");
    // accountNameBackupProblem gives an empty text for a name a backup can carry, and otherwise
    // the reason. The reasons are a quote, the text Chr( (case-sensitive, since chr(34) passes), a
    // line break, or the character the file cannot hold; the euro sign passes.
    const struct {
        QString name;
        const char *problem; // "" when the name survives
    } cases[] = {
        {QStringLiteral("O\"Brien"), "a double quote (\")"},
        {QStringLiteral("Chr(34)Co"), "the text \"Chr(\""},
        {QStringLiteral("Line\nBreak"), "a line break"},
        {QStringLiteral("Pay \U0001F4B8 Co"), "the character \"\U0001F4B8\""},
        {QStringLiteral("A\u20ACB"), ""},
        {QStringLiteral("Ops/Payroll"), ""},
        {QStringLiteral("Ops\\Payroll 50%"), ""},
        {QStringLiteral("chr(34) Fran\u00E7ois, Inc."), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(accountNameBackupProblem(c.name), QString::fromUtf8(c.problem));
        // Names with a problem are not round-tripped.
        if (*c.problem)
            continue;
        clearStore();
        // These are the account list, the current account and the per-account keys. File names
        // point into an existing folder so import leaves them in place.
        const QMap<QString, QString> settings = {
            {Setting::savedAccts.key(), QStringLiteral("|<Add New>|") + c.name},
            {Setting::myAccount.key(), c.name},
            {c.name + QStringLiteral("exportedTransactions"), QStringLiteral("1001|001|01/05/2024|Acme,")},
            {c.name + QStringLiteral("batchNum"), QStringLiteral("2")},
            {c.name + QStringLiteral("fileName"), existingFolder + QStringLiteral("/bank.txt")},
            {c.name + QStringLiteral("reportFileName"), existingFolder + QStringLiteral("/report.xlsx")},
        };
        for (auto it = settings.begin(); it != settings.end(); ++it)
            ASSERT_TRUE(savePref(it.key(), it.value()));
        const QString path = folderFor("names") + QStringLiteral("/names.DAT");
        {
            FakeMessageSink messages;
            exportSettings(path);
        }
        clearStore();
        FakeMessageSink messages;
        EXPECT_EQ(importSettings(path), QStringLiteral("OK"));
        QMap<QString, QString> restored = storedSettings();
        // The remembered folder and name are removed, since export and import add them.
        restored.remove(Setting::defaultSettingsFileFolder.key());
        restored.remove(Setting::defaultSettingsFileName.key());
        EXPECT_EQ(restored, settings);
    }
}

// An account an earlier build stored under a name a backup cannot carry: the
// backup is made, and says which account's settings it cannot bring back.
TEST(SettingsFile, ABackupNamesTheStoredAccountsItCannotCarry)
{
    // savePrefs stores several pairs at once: an account list with two names a backup cannot
    // carry, and a key of one of those accounts.
    ASSERT_TRUE(savePrefs({{Setting::savedAccts.key(), QStringLiteral("|<Add New>|Main|O\"Brien|Chr(34)Co")},
                           {QStringLiteral("O\"BrienbatchNum"), QStringLiteral("4")}}));
    const QString path = folderFor("uncarried") + QStringLiteral("/backup.DAT");
    FakeMessageSink messages;
    exportSettings(path);
    // The export still finishes. The finish message comes first, then one critical message that
    // names both accounts with their reasons.
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.shown().at(0).text, QStringLiteral("Finished Exporting settings to ") + path);
    EXPECT_EQ(messages.shown().at(1).text,
              QStringLiteral("A restore of this file cannot bring back the settings of the account \"O\"Brien\" (its "
                             "name holds a double quote (\")) and the account \"Chr(34)Co\" (its name holds the text "
                             "\"Chr(\"). Add the account again under a name without these characters, choose its "
                             "settings, and make the backup again."));
    EXPECT_EQ(messages.shown().at(1).icon, MessageIcon::Critical);
    EXPECT_TRUE(QFileInfo::exists(path));
}

// Another copy of the program stores an export just before the restore's
// commit: its entry, batch number and count stay, the backup's history joins
// them, and the larger numbers win.
TEST(SettingsFile, ARestoreMergesWithTheBooksAsStoredAtItsCommit)
{
    ASSERT_TRUE(savePrefs(
        {{"MainexportedTransactions", "1001|002|01/05/2024|Acme,"}, {"MainbatchNum", "3"}, {"exportCount", "4"}}));
    const QString path = folderFor("restore") + QStringLiteral("/backup.DAT");
    ASSERT_TRUE(writeFileBytes(path,
                               kTitleLine
                                   + "\"MainexportedTransactions\",\"1002|003|01/09/2024|Bolt,1001|002|01/05/2024|"
                                     "Acme,\"\r\n\"MainbatchNum\",\"5\"\r\n\"exportCount\",\"5\"\r\n"
                                     "\"MainbankID\",\"From backup\"\r\n"));
    CountedStore counted;
    // beforeLockedRead runs just before import reads the stored books under its lock, standing in
    // for another copy of the program saving an export at that moment.
    counted.store.beforeLockedRead = [] {
        ASSERT_TRUE(savePrefs({{"MainexportedTransactions", "2001|007|02/01/2024|Other Run,1001|002|01/05/2024|Acme,"},
                               {"MainbatchNum", "8"},
                               {"exportCount", "9"}}));
    };
    FakeMessageSink messages;
    EXPECT_EQ(importSettings(path), QStringLiteral("OK"));
    // The concurrent history stays first with the backup's missing entry appended. The concurrent
    // 8 and 9 win over the backup's 5 and 5, and the bank ID comes from the backup.
    EXPECT_EQ(getPref("MainexportedTransactions", "").toText(),
              "2001|007|02/01/2024|Other Run,1001|002|01/05/2024|Acme,1002|003|01/09/2024|Bolt,");
    EXPECT_EQ(getPref("MainbatchNum", "").toText(), "8");
    EXPECT_EQ(getPref("exportCount", "").toText(), "9");
    EXPECT_EQ(getPref("MainbankID", "").toText(), "From backup");
}
