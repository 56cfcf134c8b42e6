#include "foundation/settingsfile.h"

#include "foundation/accountbooks.h"
#include "foundation/exporthistory.h"
#include "foundation/filepaths.h"
#include "foundation/lists.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "foundation/settingskeys.h"
#include "platform/messagesink.h"
#include "platform/textcodec.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <optional>

namespace {

const QString kTitleKey = QStringLiteral("QVN Settings File");
const QString kVersionKey = QStringLiteral("Product Ver");

// The escapes of a value, in the order they are applied on writing and undone
// on reading.
const struct {
    QChar character;
    QLatin1String text;
} kEscapes[] = {
    {QLatin1Char('\n'), QLatin1String("Chr(10)")},
    {QLatin1Char('\r'), QLatin1String("Chr(13)")},
    {QLatin1Char('"'), QLatin1String("Chr(34)")},
};

QString escapeValue(QString value)
{
    for (const auto &escape : kEscapes)
        value.replace(escape.character, escape.text);
    return value;
}

// Whether a value holds an escape, found by its "(", which few values hold
// (an export history is long and holds none).
bool holdsEscape(const QString &value)
{
    for (qsizetype at = value.indexOf(QLatin1Char('(')); at >= 0; at = value.indexOf(QLatin1Char('('), at + 1)) {
        if (at >= 3 && QStringView(value).sliced(at - 3, 4) == QLatin1String("Chr("))
            return true;
    }
    return false;
}

QString unescapeValue(QString value)
{
    // Most values hold no escape at all.
    if (!holdsEscape(value))
        return value;
    for (const auto &escape : kEscapes)
        value.replace(escape.text, escape.character);
    return value;
}

// A key as the file holds it: without double quotes, carriage returns and line
// feeds, which would break its record (an import drops them from every key).
QString plainKey(QString key)
{
    key.remove(QLatin1Char('"'));
    key.remove(QLatin1Char('\r'));
    key.remove(QLatin1Char('\n'));
    return key;
}

QString quotedRecord(const QString &first, const QString &second)
{
    // Built in place: a line per setting.
    const QLatin1String separator("\",\"");
    QString record;
    record.reserve(first.size() + separator.size() + second.size() + 2);
    record += QLatin1Char('"');
    record += first;
    record += separator;
    record += second;
    record += QLatin1Char('"');
    return record;
}

// The folder part of a path, up to and including its last "/" or "\\"
// (empty when it has none).
QString folderPart(const QString &path)
{
    return path.left(lastPathSeparator(path) + 1);
}

// One record of a line: two fields separated by a comma, and nothing else. A
// field that begins (after blanks) with a double quote is the text up to the
// next double quote, which only blanks may follow; any other field is the
// text up to the comma or the line end, without its surrounding blanks. False
// for any other line (one field, three fields, a quote left open, text after
// a closing quote), so that a damaged line never lends a field to the next.
// The line is the file's Windows-1252 bytes: every character that parts its
// fields is ASCII, a byte a character, and only the fields become text.
bool parseRecord(QByteArrayView line, QByteArrayView &first, QByteArrayView &second)
{
    qsizetype pos = 0;
    const auto isBlank = [&](qsizetype at) { return line.at(at) == ' ' || line.at(at) == '\t'; };
    const auto skipBlanks = [&] {
        while (pos < line.size() && isBlank(pos))
            ++pos;
    };
    const auto readField = [&](QByteArrayView &text) {
        skipBlanks();
        if (pos < line.size() && line.at(pos) == '"') {
            const qsizetype end = line.indexOf('"', pos + 1);
            if (end < 0)
                return false;
            text = line.sliced(pos + 1, end - pos - 1);
            pos = end + 1;
            skipBlanks();
            return pos == line.size() || line.at(pos) == ',';
        }
        qsizetype end = line.indexOf(',', pos);
        if (end < 0)
            end = line.size();
        qsizetype last = end;
        while (last > pos && isBlank(last - 1))
            --last;
        text = line.sliced(pos, last - pos);
        pos = end;
        return true;
    };
    if (!readField(first) || pos == line.size())
        return false;
    ++pos;
    return readField(second) && pos == line.size();
}

// parseRecord with the fields as text.
bool parseRecord(QByteArrayView line, QString &first, QString &second)
{
    QByteArrayView firstField;
    QByteArrayView secondField;
    if (!parseRecord(line, firstField, secondField))
        return false;
    first = fromWindows1252(firstField);
    second = fromWindows1252(secondField);
    return true;
}

bool isBlankSettingsLine(QByteArrayView line)
{
    for (const char c : line) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

// The closing words on the lines an import could not use; "" when it used
// them all.
QString skippedLinesNote(int skipped)
{
    if (skipped == 0)
        return QString();
    return QStringLiteral("\r\n\r\n") + QString::number(skipped)
        + (skipped == 1 ? QStringLiteral(" line of the file could not be read and was skipped.")
                        : QStringLiteral(" lines of the file could not be read and were skipped."));
}

void showFileError(const QString &firstLine, int number, const QString &description)
{
    showMessage(firstLine + QStringLiteral("\r\n\r\nError: ") + QString::number(number ? number : FileErrorPathAccess)
                    + QLatin1Char(' ')
                    + (description.isEmpty() ? QStringLiteral("Path/File access error") : description),
                currentProduct.productTitle, MessageIcon::Critical);
}

// Imported keys that are never stored: the file's own version, the version
// note of older programs, and the folder of the settings file (which is that
// of the file just imported).
bool isSkippedOnImport(const QString &key)
{
    return key.isEmpty() || key == kVersionKey || key == QLatin1String(Setting::lastVer.name)
        || key == QLatin1String(Setting::defaultSettingsFileFolder.name);
}

// The accounts of the account list whose names a settings file cannot
// carry, each named with why ("" when none).
QString accountsABackupCannotCarry()
{
    QStringList names;
    splitList(getSetting(Setting::savedAccts).toText(), QStringLiteral("|"), names);
    QStringList accounts;
    for (const QString &name : std::as_const(names)) {
        const QString problem = accountNameBackupProblem(name);
        if (!problem.isEmpty())
            accounts.append(QStringLiteral("the account \"") + name + QStringLiteral("\" (its name holds ") + problem
                            + QLatin1Char(')'));
    }
    return accounts.join(QStringLiteral(" and "));
}

} // namespace

QString accountNameBackupProblem(const QString &name)
{
    if (name.contains(QLatin1Char('"')))
        return QStringLiteral("a double quote (\")");
    if (name.contains(QLatin1String("Chr(")))
        return QStringLiteral("the text \"Chr(\"");
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
        return QStringLiteral("a line break");
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (windows1252Code(name.at(at)) >= 0)
            continue;
        // A character outside the basic plane is a pair of surrogates.
        const qsizetype length
            = name.at(at).isHighSurrogate() && at + 1 < name.size() && name.at(at + 1).isLowSurrogate() ? 2 : 1;
        return QStringLiteral("the character \"") + name.mid(at, length) + QLatin1Char('"');
    }
    return QString();
}

QString getDefaultSettingsFilePath()
{
    // getValidFilePath of an empty name is the Documents folder and "/".
    const QString defaultFolder = getValidFilePath(QString());
    const QString defaultName = currentProduct.productTitle + QStringLiteral(" Settings.DAT");
    QString folder = getSetting(Setting::defaultSettingsFileFolder).toText();
    QString name = getSetting(Setting::defaultSettingsFileName).toText();
    if (folder.isEmpty())
        folder = defaultFolder;
    if (name.isEmpty())
        name = defaultName;
    return folder + name;
}

void exportSettings(const QString &path)
{
    const QString folder = folderPart(path);
    saveSetting(Setting::defaultSettingsFileFolder, folder);
    saveSetting(Setting::defaultSettingsFileName, path.mid(folder.size()));

    const bool replacing = !path.isEmpty() && QFileInfo::exists(path);
    const QString failureLine
        = replacing ? QStringLiteral("Unable to replace existing file.") : QStringLiteral("Unable to create file.");
    TextFileWriter file;
    if (!file.open(path)) {
        showFileError(failureLine, file.errorNumber(), file.errorText());
        return;
    }
    QStringList lines;
    if (!settingsFileLines(lines)) {
        // A file without the settings would pass for a backup: none is made.
        file.discard();
        return;
    }
    for (const QString &line : std::as_const(lines))
        file.writeLine(line);
    if (!file.commit()) {
        showFileError(failureLine, file.errorNumber(), file.errorText());
        return;
    }
    showMessage(QStringLiteral("Finished Exporting settings to ") + path, currentProduct.productTitle,
                MessageIcon::Information);
    // An account stored before such names were refused keeps its settings
    // here, but a restore cannot bring them back under its name.
    const QString uncarried = accountsABackupCannotCarry();
    if (!uncarried.isEmpty())
        showMessage(QStringLiteral("A restore of this file cannot bring back the settings of ") + uncarried
                        + QStringLiteral(". Add the account again under a name without these characters, choose its "
                                         "settings, and make the backup again."),
                    currentProduct.productTitle, MessageIcon::Critical);
}

bool settingsFileLines(QStringList &lines)
{
    lines.clear();
    const std::optional<QList<SettingPair>> settings = listPrefs();
    if (!settings) {
        showMessage(QStringLiteral("GetAllSettings function call failed, which is a rights or system issue!\r\n\r\n"
                                   "As a result, settings are not available for export/backup.\r\n\r\n"
                                   "Settings section: ")
                        + currentProduct.settingsAppName,
                    QStringLiteral("System Issue"), MessageIcon::Critical);
        return false;
    }
    lines.reserve(settings->size() + 2);
    lines.append(quotedRecord(kTitleKey, currentProduct.productTitle));
    lines.append(quotedRecord(kVersionKey, currentProduct.buildVersion));
    for (const SettingPair &setting : *settings) {
        const QString key = plainKey(setting.key);
        if (!key.isEmpty())
            lines.append(quotedRecord(key, escapeValue(setting.value)));
    }
    return true;
}

QString importSettingsBytes(QByteArrayView bytes)
{
    const QString &title = currentProduct.productTitle;
    // The lines stay bytes, read one by one: only the fields become text.
    ByteLineReader lines(bytes);
    QByteArrayView line;
    QString key;
    QString value;
    if (!lines.next(line) || !parseRecord(line, key, value) || plainKey(key) != kTitleKey || value != title) {
        showMessage(QStringLiteral("This is not a settings file for the ") + title
                        + QStringLiteral("!  Import will not continue."),
                    title, MessageIcon::Critical);
        return QStringLiteral("This is not a value settings file for the ") + title;
    }

    // The settings go to the store in one commit: all of them or none. The
    // books of the accounts are merged with those stored then.
    int failed = 0;
    int stored = 0;
    int skipped = 0;
    PrefBatch batch;
    QMap<QString, AccountBooks> importedBooks;
    // Looked up at the first output file moved, then kept for the import.
    std::optional<QString> documents;
    while (lines.next(line)) {
        // A damaged line, or one without a key, is passed over on its own and
        // counted; the lines after it keep their keys and values.
        if (isBlankSettingsLine(line))
            continue;
        if (!parseRecord(line, key, value) || plainKey(key).isEmpty()) {
            ++skipped;
            continue;
        }
        key = plainKey(key);
        if (isSkippedOnImport(key))
            continue;
        value = unescapeValue(value);
        // An output file remembered on another computer may name a folder
        // that does not exist here: it moves into the Documents folder.
        if (key.endsWith(QLatin1String(Setting::fileName.name))) {
            if (!documents) {
                QString errorText;
                documents = getUserDocumentsFolder(errorText);
            }
            value = getValidFilePath(value, *documents);
        }
        ++stored;
        QString account;
        const SettingKey *const books = booksSettingOfKey(key, account);
        if (!books) {
            savePref(key, value);
            continue;
        }
        AccountBooks &imported = importedBooks[account];
        (books == &Setting::exportedTransactions ? imported.history
             : books == &Setting::batchNum       ? imported.batchNum
                                                 : imported.exportCount)
            = value;
    }
    // The books of the backup never roll back what was sent since.
    QStringList booksKeys;
    for (auto it = importedBooks.cbegin(); it != importedBooks.cend(); ++it)
        booksKeys += AccountBooks::keys(it.key());
    const bool committed
        = batch.commitWith(booksKeys, [&](const QHash<QString, QString> &now) -> std::optional<QList<SettingPair>> {
              QList<SettingPair> pairs;
              for (auto it = importedBooks.cbegin(); it != importedBooks.cend(); ++it)
                  pairs += AccountBooks::ofStored(it.key(), now).restoredFrom(it.value()).pairs(it.key());
              return pairs;
          });
    if (!committed) {
        failed += stored;
        stored = 0;
    }

    if (failed > 0) {
        showMessage(QStringLiteral("Unable to store all settings! ") + QString::number(failed) + QStringLiteral(" of ")
                        + QString::number(failed + stored) + QStringLiteral(" settings were not imported.")
                        + skippedLinesNote(skipped),
                    title, MessageIcon::Critical);
        return QStringLiteral("Settings store error.");
    }
    showMessage(QStringLiteral("Finished Importing settings!") + skippedLinesNote(skipped), title,
                MessageIcon::Information);
    return QStringLiteral("OK");
}

QString importSettings(const QString &path)
{
    const QString &title = currentProduct.productTitle;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        showMessage(QStringLiteral("Settings file, ") + path
                        + QStringLiteral(" does not appear to exist. Import will not continue."),
                    title, MessageIcon::Critical);
        return QStringLiteral("Settings file not found.");
    }
    saveSetting(Setting::defaultSettingsFileFolder, folderPart(path));

    QByteArray bytes;
    int errorNumber = 0;
    QString errorText;
    if (!readWholeFile(path, bytes, errorNumber, errorText)) {
        showFileError(QStringLiteral("Unable to open settings file! Import will not continue."), errorNumber,
                      errorText);
        return QStringLiteral("Settings open error.");
    }
    return importSettingsBytes(bytes);
}
