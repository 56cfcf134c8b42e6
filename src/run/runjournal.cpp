/*
 * Keeps one journal file for each export run, recording what the run added to an account's books,
 * so that a run ended before its bank file was put in place can be taken out of those books at the
 * next start. RunJournal names its file by process id, time and a counter, takes the file's lock
 * at the first write, and on clear removes the file and then releases the lock.
 * recoverInterruptedRuns goes through the journals newest first and skips those whose lock is
 * held. For each other journal: if the run's bank file stands at its target, the journal is
 * dropped; otherwise the run is undone with undoTheBooks. Finally it sweeps orphaned lock files
 * and tells the user everything in one message.
 */
#include "run/runjournal.h"

#include "foundation/accountbooks.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "foundation/textutil.h"
#include "platform/messagesink.h"
#include "platform/settingsstore.h"
#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSysInfo>

namespace {

const QString kJournalSuffix = QStringLiteral(".journal");
const QString kLockSuffix = QStringLiteral(".lock");
// A journal that could not be read is kept under its name and this.
const QString kUnreadableSuffix = QStringLiteral(".unreadable");
const QString kJournalNoun = QStringLiteral("The journal of the export");

QString journalFolder()
{
    // Journals sit in the folder of the settings file, so every run of the same settings app name
    // shares one folder.
    return QFileInfo(settingsFilePath(currentProduct.settingsAppName)).absolutePath();
}

QString journalPrefix()
{
    // Both the journal files and their lock files begin with this prefix, and recovery finds them
    // by the pattern prefix*suffix.
    return currentProduct.settingsAppName + QStringLiteral(" run ");
}

// A lock of a journal: never stale while its process lives, however long
// the run takes.
std::unique_ptr<QLockFile> journalLock(const QString &journalPath)
{
    auto lock = std::make_unique<QLockFile>(journalPath + kLockSuffix);
    lock->setStaleLockTime(0);
    return lock;
}

std::optional<QString> optionalText(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    // A key that is missing and a key that is not a string both give nothing.
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// Which file stands at the target, as the journal names the run's.
struct TargetBytes {
    bool exists = false;
    qint64 length = -1;
    QString sha256;
};

TargetBytes targetBytes(const QString &path)
{
    QByteArray bytes;
    FileIdentity identity;
    FileFailure failure;
    TargetBytes target;
    switch (readWholeFile(path, bytes, identity, failure)) {
    case WholeRead::Absent:
        return target;
    // An unreadable target keeps length -1 and an empty hash, so it never matches a recorded file
    // and counts as not in place.
    case WholeRead::Failed:
        target.exists = QFileInfo::exists(path);
        return target;
    case WholeRead::Read:
        break;
    }
    target.exists = true;
    target.length = bytes.size();
    target.sha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    return target;
}

// Whether the bank file the run made stands at its target: its bytes (an
// earlier build named it by device and inode; one before that not at all,
// and a file at the target is then taken for the run's).
bool runsFileInPlace(const BooksOfARun &books)
{
    // When a hash was recorded, both the length and the SHA-256 of the target must match, so any
    // other file at the target counts as absent.
    if (!books.fileSha256.isEmpty()) {
        const TargetBytes target = targetBytes(books.target);
        return target.length == books.fileLength && target.sha256 == books.fileSha256;
    }
    const std::optional<FileIdentity> identity = fileIdentity(books.target);
    // heldFile is compared as "device:inode" with the target's identity.
    if (!books.heldFile.isEmpty())
        return identity
            && books.heldFile
            == QString::number(identity->device) + QLatin1Char(':') + QString::number(identity->inode);
    return identity.has_value();
}

// What the recovery of one journal tells the user ("" for nothing).
struct Settled {
    QString text;
    bool failed = false;
};

// How a journal's lock stands.
enum class JournalLockState { Taken, HeldHere, HeldElsewhere };

// Takes the lock of a journal. A lock file left empty or damaged (a power
// cut) is no lock; one that names another computer may be that computer's
// run, still going on.
JournalLockState takeJournalLock(QLockFile &lock, QString &host)
{
    // tryLock(0) returns at once instead of waiting for the holder.
    if (lock.tryLock(0))
        return JournalLockState::Taken;
    qint64 pid = 0;
    QString appName;
    // getLockInfo fails when the lock file is empty or damaged.
    if (!lock.getLockInfo(&pid, &host, &appName)) {
        // Not one being made just now: a lock file is written as it is made.
        constexpr qint64 kMadeMs = 10000;
        const QFileInfo file(lock.fileName());
        // Only a lock file older than 10 s is removed and taken. A younger one may still be
        // getting written by its maker, so it counts as held here and is looked at again at the
        // next start.
        if (file.lastModified().msecsTo(QDateTime::currentDateTime()) > kMadeMs && lock.removeStaleLockFile()
            && lock.tryLock(0))
            return JournalLockState::Taken;
        return JournalLockState::HeldHere;
    }
    // An empty host counts as this computer; a lock naming another host cannot be checked from
    // here.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return JournalLockState::HeldElsewhere;
    return JournalLockState::HeldHere;
}

// Keeps an unreadable journal aside under another name; its new path, or ""
// when it could not be moved.
QString setAside(const QString &path)
{
    const QString aside = path + kUnreadableSuffix;
    // The old aside copy is removed first, because QFile::rename does not overwrite an existing
    // file.
    QFile::remove(aside);
    return QFile::rename(path, aside) ? aside : QString();
}

Settled settle(const QString &path)
{
    QByteArray bytes;
    FileIdentity identity;
    FileFailure failure;
    const WholeRead read = readWholeFile(path, bytes, identity, failure);
    // The journal is already gone, for example cleared by its run after the listing.
    if (read == WholeRead::Absent)
        return {};
    // A failed read and a failed parse are handled alike: the journal is set aside, and the result
    // is flagged as failed.
    const std::optional<BooksOfARun> books = read == WholeRead::Read ? parseJournal(bytes) : std::nullopt;
    if (!books) {
        const QString aside = setAside(path);
        return {QStringLiteral("The journal ") + path
                    + QStringLiteral(" of an export that ended before its positive pay file was put in place could "
                                     "not be read")
                    + (aside.isEmpty() ? QStringLiteral(".") : QStringLiteral("; it was set aside as ") + aside + ".")
                    + QStringLiteral(" Check the export history before the next export: it may record checks as sent "
                                     "that are in no file."),
                true};
    }
    if (runsFileInPlace(*books)) {
        QFile::remove(path); // the bank file is in place: the books keep the run
        return {};
    }
    int tookOut = 0;
    if (!undoTheBooks(*books, tookOut))
        return {QStringLiteral("An export ended before its positive pay file was put in place. ")
                    + checksInNoFileText(*books),
                true}; // tried again at the next start
    QFile::remove(path);
    // tookOut is 0 when the books held none of this run's entries, so there is nothing to tell the
    // user.
    if (tookOut == 0)
        return {};
    return {QStringLiteral("An export ended before its positive pay file ") + books->target
                + QStringLiteral(" was put in place. Its checks ") + checkNumbersText(books->checks)
                + QStringLiteral(" are no longer recorded as sent; the next export sends them."),
            false};
}

} // namespace

QByteArray journalBytes(const BooksOfARun &books)
{
    // fileLength is stored as text so that a 64-bit length survives exactly; JSON numbers are
    // doubles in QJsonValue.
    QJsonObject object{{QStringLiteral("account"), books.accountKey},
                       {QStringLiteral("target"), books.target},
                       {QStringLiteral("fileLength"), QString::number(books.fileLength)},
                       {QStringLiteral("fileSha256"), books.fileSha256},
                       {QStringLiteral("entries"), books.entries},
                       {QStringLiteral("checks"), QJsonArray::fromStringList(books.checks)}};
    // The optional keys are written only when they are set, and parseJournal reads a missing key
    // as nothing, so set and unset values round-trip.
    if (!books.heldFile.isEmpty())
        object.insert(QStringLiteral("heldFile"), books.heldFile);
    if (books.batchNum)
        object.insert(QStringLiteral("batchNum"), *books.batchNum);
    if (books.formerBatchNum)
        object.insert(QStringLiteral("formerBatchNum"), *books.formerBatchNum);
    if (books.exportCount)
        object.insert(QStringLiteral("exportCount"), *books.exportCount);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<BooksOfARun> parseJournal(QByteArrayView bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    // Text that is not JSON, or JSON that is not an object, gives nothing, and settle then sets
    // the journal aside.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    BooksOfARun books;
    books.accountKey = object.value(QStringLiteral("account")).toString();
    books.target = object.value(QStringLiteral("target")).toString();
    bool isNumber = false;
    books.fileLength = object.value(QStringLiteral("fileLength")).toString().toLongLong(&isNumber);
    // A missing or non-numeric length becomes -1, which no file length matches.
    if (!isNumber)
        books.fileLength = -1;
    books.fileSha256 = object.value(QStringLiteral("fileSha256")).toString();
    books.heldFile = object.value(QStringLiteral("heldFile")).toString();
    books.entries = object.value(QStringLiteral("entries")).toString();
    for (const QJsonValue &check : object.value(QStringLiteral("checks")).toArray())
        books.checks.append(check.toString());
    books.batchNum = optionalText(object, QStringLiteral("batchNum"));
    // An earlier build wrote "" for a run that stored no batch number.
    if (books.batchNum && books.batchNum->isEmpty())
        books.batchNum.reset();
    books.formerBatchNum = optionalText(object, QStringLiteral("formerBatchNum"));
    books.exportCount = optionalText(object, QStringLiteral("exportCount"));
    // Only the target and the account are required; every other field falls back to empty or
    // unset.
    if (books.target.isEmpty() || books.accountKey.isEmpty())
        return std::nullopt;
    return books;
}

RunJournal::RunJournal()
{
    // The static counter keeps names distinct for runs in the same process within the same
    // millisecond, for example "<app> run <pid>-<ms>-1.journal" followed by "-2.journal".
    static int made = 0;
    m_path = journalFolder() + QLatin1Char('/') + journalPrefix() + QString::number(QCoreApplication::applicationPid())
        + QLatin1Char('-') + QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('-')
        + QString::number(++made) + kJournalSuffix;
}

RunJournal::~RunJournal()
{
    // Only the lock is released here; the journal file stays, so a run that never cleared it is
    // recovered at the next start.
    if (m_lock)
        m_lock->unlock();
}

bool RunJournal::write(const BooksOfARun &books)
{
    // The failure is preset with this path, so a mkpath failure still gets a message naming the
    // journal.
    FileFailure failure{FileFault::ReadOnly, m_path, 0};
    if (!QDir().mkpath(journalFolder())) {
        m_error = fileFailureText(kJournalNoun, failure);
        return false;
    }
    // The lock is taken once, at the first write; later writes replace the file's contents under
    // the same lock.
    if (!m_lock) {
        m_lock = journalLock(m_path);
        if (!m_lock->tryLock(0)) {
            // Dropping a lock that could not be taken lets the next write try again.
            m_lock.reset();
            m_error = kJournalNoun + QLatin1Char(' ') + m_path + QStringLiteral(" could not be locked.");
            return false;
        }
    }
    if (writeWholeFile(m_path, journalBytes(books), failure))
        return true;
    m_error = fileFailureText(kJournalNoun, failure);
    return false;
}

void RunJournal::clear()
{
    FileFailure ignored;
    // A removal failure is ignored. The file is removed before the lock is released, so another
    // start never finds this journal unlocked while it still exists.
    removeWholeFile(m_path, ignored);
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

bool undoTheBooks(const BooksOfARun &books, int &tookOut)
{
    // tookOut is reset so that a failed update reports nothing taken out.
    tookOut = 0;
    // The stored books are replaced with a copy that has this run's entries, batch number and
    // export count taken out; withoutRun sets tookOut.
    return updateAccountBooks(books.accountKey, [&](const AccountBooks &stored) {
        return std::optional(
            stored.withoutRun(books.entries, books.batchNum, books.formerBatchNum, books.exportCount, tookOut));
    });
}

QString checkNumbersText(const QStringList &checks)
{
    // For example, 25 checks show the first 20 followed by "and 5 more".
    constexpr int kShown = 20;
    if (checks.size() <= kShown)
        return checks.join(QStringLiteral(", "));
    return checks.first(kShown).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + QString::number(checks.size() - kShown) + QStringLiteral(" more");
}

QString checksInNoFileText(const BooksOfARun &books)
{
    // Both messages end with the preferences error text, after a blank line.
    const QString error = kCrLf + kCrLf + QStringLiteral("Error: ") + prefsErrorText();
    if (books.checks.isEmpty())
        return QStringLiteral("The export history could not be put back as it was.") + error;
    return QStringLiteral("The export history could not be put back as it was: checks ")
        + checkNumbersText(books.checks) + QStringLiteral(" are recorded as sent, but they are not in the file ")
        + books.target
        + QStringLiteral(". Create the file again before sending it, or remove these checks from the export history.")
        + error;
}

void recoverInterruptedRuns()
{
    const QDir folder(journalFolder());
    if (!folder.exists())
        return;
    QStringList texts;
    bool failed = false;
    // Newest first: a run's batch number and count go back only while no
    // later run stored its own, so the later run is taken out first.
    const QStringList names = folder.entryList({journalPrefix() + QLatin1Char('*') + kJournalSuffix},
                                               QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        const std::unique_ptr<QLockFile> lock = journalLock(path);
        QString host;
        switch (takeJournalLock(*lock, host)) {
        case JournalLockState::HeldHere:
            // A lock held on this computer is skipped.
            continue; // its run is still going on
        case JournalLockState::HeldElsewhere:
            texts.append(QStringLiteral("The journal ") + path
                         + QStringLiteral(" belongs to an export on the computer ") + host
                         + QStringLiteral(", which may still be going on; it was left as it is and is looked at again "
                                          "at the next start."));
            continue;
        case JournalLockState::Taken:
            break;
        }
        // A single failed settle is enough to make the final message critical.
        const Settled settled = settle(path);
        if (!settled.text.isEmpty())
            texts.append(settled.text);
        failed = failed || settled.failed;
    }
    // The lock files that journals gone since left behind.
    const QStringList locks = folder.entryList({journalPrefix() + QLatin1Char('*') + kJournalSuffix + kLockSuffix},
                                               QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : locks) {
        // chopped strips ".lock" to give the path of the journal the lock belonged to.
        const QString journal = folder.filePath(name.chopped(kLockSuffix.size()));
        if (QFileInfo::exists(journal))
            continue;
        QLockFile lock(folder.filePath(name));
        lock.setStaleLockTime(0);
        QString host;
        // Unlocking a lock this call took deletes its file; a lock that is still held is left in
        // place.
        if (takeJournalLock(lock, host) == JournalLockState::Taken)
            lock.unlock();
    }
    if (!texts.isEmpty())
        showMessage(texts.join(kCrLf + kCrLf), currentProduct.productTitle,
                    failed ? MessageIcon::Critical : MessageIcon::Information);
}
