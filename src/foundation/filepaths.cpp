/*
 * Resolves folders and file paths: the Documents folder, with an error text when it is missing,
 * and a fallback Documents folder in the home folder. It turns a typed name into a usable path,
 * makes the program's own cache folder, finds the program's folder, puts time stamps into file
 * names and tells whether two paths name one file.
 */
#include "foundation/filepaths.h"

#include "foundation/textutil.h"
#include "platform/clock.h"
#include "platform/ownfiles.h"
#include "platform/regionalprofile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

qsizetype lastPathSeparator(const QString &path)
{
    // lastIndexOf gives -1 for a missing character, so the larger result is the later separator of
    // either kind, or -1 when there is neither.
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
}

QString getUserDocumentsFolder(QString &errorText)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty location, or one that is not a folder, is an error; errorText is only written in
    // this case.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        errorText = QStringLiteral("Error: getUserDocumentsFolder: Folder does not exist! Folder:") + folder;
        return QString();
    }
    return QDir(folder).absolutePath();
}

namespace {

// The folder that serves when getUserDocumentsFolder finds none: the home
// folder's "Documents", or the home folder itself when that cannot be made.
QString defaultDocumentsFolder()
{
    const QString home = QDir::homePath();
    const QString documents = QDir(home).filePath(QStringLiteral("Documents"));
    // A fresh account may have no Documents folder yet: it is made here, the
    // first time a default path needs it. An existing one is left as it is.
    if (QFileInfo(documents).isDir() || QDir().mkdir(documents))
        return documents;
    return home;
}

} // namespace

QString getValidFilePath(const QString &name)
{
    QString errorText;
    // The error text is dropped: an empty folder makes the two-argument form use
    // defaultDocumentsFolder.
    return getValidFilePath(name, getUserDocumentsFolder(errorText));
}

QString getValidFilePath(const QString &name, const QString &documents)
{
    const QString path = trimBlanks(name);
    QString fileName = path;
    const qsizetype cut = lastPathSeparator(path);
    if (cut >= 0) {
        const QString folder = path.left(cut);
        // A name like "/a.txt" has an empty folder part, so it is moved into the Documents folder
        // rather than kept in the root.
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return path;
        fileName = path.mid(cut + 1);
    }
    // With no separator at all, fileName is the whole trimmed name.
    return (documents.isEmpty() ? defaultDocumentsFolder() : documents) + QLatin1Char('/') + fileName;
}

QString getTempFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(cache + QStringLiteral("/QVN"));
    // The trailing "/" is added only when makeOwnFolder succeeds; otherwise the result is "".
    return makeOwnFolder(folder) ? folder + QLatin1Char('/') : QString();
}

QString getProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object, the link /proc/self/exe (on Linux) gives the running
    // program's path.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

QString makeTimeStampSuffix(const QDateTime &moment)
{
    const QTime time = moment.time();
    // Hours 0 and 12 both show as 12, and hour 13 shows as 1.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    // Zero-filled to two digits: 7 gives "07".
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return QLatin1Char(' ') + formatDate(moment.date(), QStringLiteral("yyyy-MMM-dd")) + QLatin1Char(' ')
        + twoDigits(hour12) + QLatin1Char('.') + twoDigits(time.minute()) + QLatin1Char('.') + twoDigits(time.second())
        + (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString addTimeStampToFileName(const QString &path, QString &timeStampSuffix)
{
    if (timeStampSuffix.isEmpty())
        timeStampSuffix = makeTimeStampSuffix(currentDateTime());
    const qsizetype cut = lastPathSeparator(path);
    // With no separator cut is -1, so folder is "" and fileName is the whole path.
    const QString folder = path.left(cut + 1);
    QString fileName = path.mid(cut + 1);
    if (fileName.isEmpty())
        return path;
    // The last dot is used, so "report.2024.csv" gets the stamp in front of ".csv".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        fileName += timeStampSuffix;
    else
        fileName.insert(dot, timeStampSuffix);
    return folder + fileName;
}

bool sameFile(const QString &first, const QString &second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    // canonicalFilePath is empty for a missing file, so it is compared only once both files exist.
    if (a.exists() && b.exists())
        return a.canonicalFilePath() == b.canonicalFilePath();
    return QDir::cleanPath(a.absoluteFilePath()) == QDir::cleanPath(b.absoluteFilePath());
}
