#include "foundation/historyfiles.h"

#include "foundation/productinfo.h"
#include "platform/settingsstore.h"
#include "platform/wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

const QString kHistoryFileNoun = QStringLiteral("The export history file");

// A key as a file name and as the file's first line: UTF-8 with every byte
// other than ASCII letters, digits, blank, "_" and "-" as "%XX".
QByteArray escapedKey(const QString &key)
{
    return key.toUtf8().toPercentEncoding(" ", ".~");
}

// The file name of a key; a long one is cut and followed by a hash of the
// whole key.
QString fileNameOfKey(const QString &key)
{
    const QByteArray encoded = escapedKey(key);
    if (encoded.isEmpty())
        return QStringLiteral("%");
    if (encoded.size() <= 200)
        return QString::fromLatin1(encoded);
    QByteArray cut = encoded.first(120);
    while (cut.size() > 117 && cut.right(3).contains('%'))
        cut.chop(1); // never a "%XX" cut in two
    return QString::fromLatin1(cut) + QLatin1Char('~')
        + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// UTF-8 as text, a byte-order mark at its start kept as the character it is
// (part of the history or key, not a mark).
QString utf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// The next line of bytes from at: up to a line feed, without it and a
// carriage return before it; false when no line feed follows.
bool takeLine(QByteArrayView bytes, qsizetype &at, QByteArrayView &line)
{
    const qsizetype end = bytes.indexOf('\n', at);
    if (end < 0)
        return false;
    line = bytes.sliced(at, end - at);
    if (line.endsWith('\r'))
        line.chop(1);
    at = end + 1;
    return true;
}

// parseHistoryFile on bytes as they are.
std::optional<QString> parseExactly(QByteArrayView bytes, const QString &key, QString &problem, QString *foundKey)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    qsizetype at = 0;
    QByteArrayView keyLine;
    QByteArrayView lengthLine;
    if (!takeLine(bytes, at, keyLine) || !takeLine(bytes, at, lengthLine)) {
        problem = QStringLiteral("it is not an export history file");
        return std::nullopt;
    }
    const QString named = utf8Text(QByteArray::fromPercentEncoding(keyLine.toByteArray()));
    if (!key.isEmpty() && named != key) {
        problem = QStringLiteral("it holds the history of another account (\"") + named + QStringLiteral("\")");
        return std::nullopt;
    }
    bool isNumber = false;
    const qint64 length = lengthLine.toLongLong(&isNumber);
    QByteArrayView rest = bytes.sliced(at);
    // The history may be followed by one line end.
    if (isNumber && length >= 0 && length < rest.size()) {
        const QByteArrayView after = rest.sliced(length);
        if (after == "\n" || after == "\r\n")
            rest = rest.first(length);
    }
    if (!isNumber || length != rest.size()) {
        problem = QStringLiteral("its history is not of the length the file gives (the file is damaged or was "
                                 "changed by hand)");
        return std::nullopt;
    }
    if (foundKey)
        *foundKey = named;
    return utf8Text(rest);
}

QString failureText(const QString &path, const QString &problem)
{
    return kHistoryFileNoun + QLatin1Char(' ') + path + QStringLiteral(" cannot be read: ") + problem
        + QStringLiteral(".");
}

// Reads and parses the file at path; key as parseHistoryFile takes it.
HistoryRead readFileAt(const QString &path, const QString &key, QString &history, QString &error,
                       QString *foundKey = nullptr)
{
    QByteArray bytes;
    FileIdentity identity;
    FileFailure failure;
    switch (readWholeFile(path, bytes, identity, failure)) {
    case WholeRead::Absent:
        return HistoryRead::Absent;
    case WholeRead::Failed:
        error = fileFailureText(kHistoryFileNoun, failure);
        return HistoryRead::Failed;
    case WholeRead::Read:
        break;
    }
    QString problem;
    const std::optional<QString> text = parseHistoryFile(bytes, key, problem, foundKey);
    if (!text) {
        error = failureText(path, problem);
        return HistoryRead::Failed;
    }
    history = *text;
    return HistoryRead::Found;
}

} // namespace

QString historyFilesFolder()
{
    const QString &appName = currentProduct.settingsAppName;
    return QFileInfo(settingsFilePath(appName)).absolutePath() + QLatin1Char('/') + appName + QStringLiteral(" files/")
        + fileNameOfKey(kPrefsSection);
}

QString historyFilePath(const QString &key)
{
    return historyFilesFolder() + QLatin1Char('/') + fileNameOfKey(key);
}

QByteArray historyFileBytes(const QString &key, const QString &history)
{
    const QByteArray text = history.toUtf8();
    return escapedKey(key) + '\n' + QByteArray::number(text.size()) + '\n' + text + '\n';
}

std::optional<QString> parseHistoryFile(QByteArrayView bytes, const QString &key, QString &problem, QString *foundKey)
{
    std::optional<QString> history = parseExactly(bytes, key, problem, foundKey);
    // A file whose line ends an editor made CR LF throughout.
    if (!history && bytes.contains("\r\n")) {
        QString ignored;
        history = parseExactly(bytes.toByteArray().replace("\r\n", "\n"), key, ignored, foundKey);
    }
    return history;
}

HistoryRead readHistoryFile(const QString &key, QString &history, QString &error)
{
    return readFileAt(historyFilePath(key), key, history, error);
}

bool writeHistoryFile(const QString &key, const QString &history, QString &error)
{
    const QString path = historyFilePath(key);
    FileFailure failure;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())
        || !writeWholeFile(path, historyFileBytes(key, history), failure)) {
        if (failure.fault == FileFault::None)
            failure = FileFailure{FileFault::ReadOnly, path, 0};
        error = fileFailureText(kHistoryFileNoun, failure);
        return false;
    }
    return true;
}

bool removeHistoryFile(const QString &key, QString &error)
{
    FileFailure failure;
    if (removeWholeFile(historyFilePath(key), failure))
        return true;
    error = fileFailureText(kHistoryFileNoun, failure);
    return false;
}

bool listHistoryFiles(const std::function<bool(const QString &key)> &wanted, QList<SettingPair> &histories,
                      QString &error)
{
    histories.clear();
    const QDir folder(historyFilesFolder());
    const QStringList names
        = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (name.contains(QLatin1Char('.')))
            continue;
        // A name that is a key's whole name tells the key without a read.
        const QString named = utf8Text(QByteArray::fromPercentEncoding(name.toLatin1()));
        const bool nameIsKey = fileNameOfKey(named) == name;
        if (nameIsKey && !wanted(named))
            continue;
        QString history;
        QString key;
        const HistoryRead read = readFileAt(folder.filePath(name), nameIsKey ? named : QString(), history, error, &key);
        if (read == HistoryRead::Absent)
            continue; // removed since the folder was listed
        if (read == HistoryRead::Failed)
            return false;
        if (!nameIsKey && fileNameOfKey(key) != name) {
            error = failureText(folder.filePath(name), QStringLiteral("it is not the file of the history it holds"));
            return false;
        }
        if (nameIsKey || wanted(key))
            histories.append(SettingPair{key, history});
    }
    return true;
}
