#pragma once
// Folders and files that only the user running the program can have put
// there. A folder that every user may write into (the system's temporary
// folder) can hold whatever another local user placed under a name the
// program uses; the program keeps its own files in a folder of the user's
// own and reads from it only files of the user's own.

#include <QByteArray>
#include <QString>

// Makes path a folder of the user's own (its missing parents as well): a
// folder, not a link, owned by the effective user and closed to everyone
// else (rwx------; an own folder open to others is closed). False, with
// nothing changed, when something else stands at path: a file, a link, or a
// folder of another user.
bool makeOwnFolder(const QString &path);

// Reads the whole file at path when it is a regular file owned by the
// effective user of at most maxBytes bytes, checked on the file opened
// (never on the name before the open, which another program may change in
// between). A link, a folder, a pipe or a device is not read, and never
// blocks the call. False, with bytes empty, when the file is missing,
// cannot be read or is none of these.
bool readOwnRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes);
