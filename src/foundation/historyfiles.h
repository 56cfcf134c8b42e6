#pragma once
// The export histories, each in a file of its own beside the settings file:
// an account's history is data rather than a setting, large and written at
// every export. The files live in the folder "<application name> files/Prefs"
// beside the settings file, a file per history key (the account name followed
// by exportedTransactions), named by the key escaped.
//
// A history file holds its key (escaped as in its name), the number of bytes
// of the history, and the history in UTF-8, each on a line of its own:
//     Operating%20exportedTransactions
//     2041
//     1001|004|01/05/2024|Acme Supply,...
// A file naming another key (one copied from another account), or whose
// history has another length (cut short, or edited), is not read as any
// history: reading it fails with a message naming the file. Line ends CR LF
// (a file passed through an editor) read as LF; a byte-order mark before the
// key is passed over.
//
// The files are written whole (src/platform/wholefile.h); the callers write
// them under the settings store's lock (see prefs.h).

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

struct SettingPair;

// The file of the history kept under key.
QString historyFilePath(const QString &key);
// The folder of the history files.
QString historyFilesFolder();

// The bytes of the file of key holding history.
QByteArray historyFileBytes(const QString &key, const QString &history);

// The history in the bytes of a file of key; no value, with problem saying
// why in words (for instance "it names another account's history"), when
// the bytes are not a whole history file of key. With an empty key, any key
// the file names is taken, and given in foundKey.
std::optional<QString> parseHistoryFile(QByteArrayView bytes, const QString &key, QString &problem,
                                        QString *foundKey = nullptr);

enum class HistoryRead { Found, Absent, Failed };

// Reads the history of key from its file; error tells a failure in words
// for the user, naming the file.
HistoryRead readHistoryFile(const QString &key, QString &history, QString &error);
// Writes (replaces) the file of key whole; false with error set when it
// could not be written (the file is then as it was).
bool writeHistoryFile(const QString &key, const QString &history, QString &error);
// Removes the file of key (none there is no error).
bool removeHistoryFile(const QString &key, QString &error);

// The histories of the folder whose key wanted accepts, with their keys, by
// key; false with error set when one of them cannot be read. Files whose
// names hold a "." (temporary files of a write) are passed over.
bool listHistoryFiles(const std::function<bool(const QString &key)> &wanted, QList<SettingPair> &histories,
                      QString &error);
