#include "run/runjournal.h"

#include "foundation/exporthistory.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "foundation/settingskeys.h"
#include "foundation/textutil.h"
#include "platform/messagesink.h"
#include "platform/settingsstore.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSet>

namespace {

const QString kJournalSuffix = QStringLiteral(".journal");

QString journalFolder()
{
    return QFileInfo(settingsFilePath(currentProduct.settingsAppName)).absolutePath();
}

QString journalPrefix()
{
    return currentProduct.settingsAppName + QStringLiteral(" run ");
}

// A lock of a journal: never stale while its process lives, however long
// the run takes.
std::unique_ptr<QLockFile> journalLock(const QString &journalPath)
{
    auto lock = std::make_unique<QLockFile>(journalPath + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

QByteArray journalBytes(const BooksOfARun &books)
{
    QJsonObject object{{QStringLiteral("account"), books.accountKey},
                       {QStringLiteral("target"), books.target},
                       {QStringLiteral("heldFile"), books.heldFile},
                       {QStringLiteral("entries"), books.entries},
                       {QStringLiteral("checks"), QJsonArray::fromStringList(books.checks)},
                       {QStringLiteral("batchNum"), books.batchNum},
                       {QStringLiteral("formerBatchNum"), books.formerBatchNum}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool parseJournal(const QByteArray &bytes, BooksOfARun &books)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    books.accountKey = object.value(QStringLiteral("account")).toString();
    books.target = object.value(QStringLiteral("target")).toString();
    books.heldFile = object.value(QStringLiteral("heldFile")).toString();
    books.entries = object.value(QStringLiteral("entries")).toString();
    for (const QJsonValue &check : object.value(QStringLiteral("checks")).toArray())
        books.checks.append(check.toString());
    books.batchNum = object.value(QStringLiteral("batchNum")).toString();
    books.formerBatchNum = object.value(QStringLiteral("formerBatchNum")).toString();
    return !books.target.isEmpty();
}

QString checkList(const QStringList &checks)
{
    return checks.join(QStringLiteral(", "));
}

} // namespace

QString targetIdentity(const QString &path)
{
    const std::optional<FileIdentity> identity = fileIdentity(path);
    if (!identity)
        return QString();
    return QString::number(identity->device) + QLatin1Char(':') + QString::number(identity->inode);
}

RunJournal::RunJournal()
{
    static int made = 0;
    m_path = journalFolder() + QLatin1Char('/') + journalPrefix() + QString::number(QCoreApplication::applicationPid())
        + QLatin1Char('-') + QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('-')
        + QString::number(++made) + kJournalSuffix;
}

RunJournal::~RunJournal()
{
    if (m_lock)
        m_lock->unlock();
}

bool RunJournal::write(const BooksOfARun &books)
{
    FileFailure failure{FileFault::ReadOnly, m_path, 0};
    if (!QDir().mkpath(journalFolder())) {
        m_error = fileFailureText(QStringLiteral("The journal of the export"), failure);
        return false;
    }
    if (!m_lock) {
        m_lock = journalLock(m_path);
        if (!m_lock->tryLock(0)) {
            m_lock.reset();
            m_error = QStringLiteral("The journal of the export ") + m_path + QStringLiteral(" could not be locked.");
            return false;
        }
    }
    if (writeWholeFile(m_path, journalBytes(books), failure))
        return true;
    m_error = fileFailureText(QStringLiteral("The journal of the export"), failure);
    return false;
}

void RunJournal::clear()
{
    QFile::remove(m_path);
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

bool undoTheBooks(const BooksOfARun &books, bool booksStored)
{
    const QString historyKey = Setting::exportedTransactions.key(books.accountKey);
    const QString batchKey = Setting::batchNum.key(books.accountKey);
    const QString countKey = Setting::exportCount.key();
    const QStringList ours = ExportHistory(books.entries).entries();
    if (ours.isEmpty() && !booksStored)
        return true;
    return updatePrefs({historyKey, batchKey, countKey}, [&](const QHash<QString, QString> &stored) {
        const QStringList entries = ExportHistory(stored.value(historyKey)).entries();
        const QSet<QString> taken(ours.cbegin(), ours.cend());
        QStringList kept;
        for (const QString &entry : entries) {
            if (!taken.contains(entry))
                kept.append(entry);
        }
        QList<SettingPair> pairs;
        if (kept.size() == entries.size() && !booksStored)
            return std::optional<QList<SettingPair>>(pairs); // not in the books
        if (kept.size() != entries.size())
            pairs.append({historyKey, ExportHistory::textOfEntries(kept)});
        if (!books.batchNum.isEmpty() && stored.value(batchKey) == books.batchNum)
            pairs.append({batchKey, books.formerBatchNum});
        bool isNumber = false;
        const qint64 count
            = prefValueOfStored(stored.contains(countKey) ? std::optional(stored.value(countKey)) : std::nullopt,
                                Setting::exportCount.defaultValue())
                  .toWholeNumber(&isNumber);
        if (isNumber && count > 0)
            pairs.append({countKey, QString::number(count - 1)});
        return std::optional<QList<SettingPair>>(pairs);
    });
}

QString checksInNoFileText(const BooksOfARun &books)
{
    const QString error = kCrLf + kCrLf + QStringLiteral("Error: ") + prefsErrorText();
    if (books.checks.isEmpty())
        return QStringLiteral("The export history could not be put back as it was.") + error;
    return QStringLiteral("The export history could not be put back as it was: checks ") + checkList(books.checks)
        + QStringLiteral(" are recorded as sent, but they are not in the file ") + books.target
        + QStringLiteral(". Create the file again before sending it, or remove these checks from the export history.")
        + error;
}

void recoverInterruptedRuns()
{
    const QDir folder(journalFolder());
    if (!folder.exists())
        return;
    const QStringList names
        = folder.entryList({journalPrefix() + QLatin1Char('*') + kJournalSuffix}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        const std::unique_ptr<QLockFile> lock = journalLock(path);
        if (!lock->tryLock(0))
            continue; // its run is still going on
        QFile file(path);
        BooksOfARun books;
        if (!file.open(QIODevice::ReadOnly) || !parseJournal(file.readAll(), books)) {
            file.close();
            QFile::remove(path); // written only part-way: its run stored no books
            continue;
        }
        file.close();
        if (!books.heldFile.isEmpty() && targetIdentity(books.target) == books.heldFile) {
            QFile::remove(path); // the bank file is in place: the books keep the run
            continue;
        }
        if (!undoTheBooks(books)) {
            showMessage(QStringLiteral("An export ended before its positive pay file was put in place. ")
                            + checksInNoFileText(books),
                        currentProduct.productTitle, MessageIcon::Critical);
            continue; // tried again at the next start
        }
        QFile::remove(path);
        if (!books.checks.isEmpty())
            showMessage(QStringLiteral("An export ended before its positive pay file ") + books.target
                            + QStringLiteral(" was put in place. Its checks ") + checkList(books.checks)
                            + QStringLiteral(" are no longer recorded as sent; the next export sends them."),
                        currentProduct.productTitle, MessageIcon::Information);
    }
}
