#pragma once
// Folders and file paths: the user's Documents folder, the program's own
// folder for downloaded and temporary files, its program folder, file names
// made usable, time stamps in file names.
//
// Paths the program makes use "/". A path that came from outside (a settings
// file made on Windows, a typed name) may use "\\" as well: both split a
// folder from a file name here.

#include <QDateTime>
#include <QString>

// Position of the last "/" or "\\" in path; -1 when it has none.
qsizetype lastPathSeparator(const QString &path);

// The user's Documents folder (full path, no separator at the end), or ""
// when it does not exist; errorText is then set (and otherwise left as it was).
QString getUserDocumentsFolder(QString &errorText);

// A usable path for a name typed or remembered by the user: the name (blanks
// trimmed) unchanged when its folder part names an existing folder; otherwise
// its file part (after the last "/" or "\\", or the whole name) in the
// Documents folder, or in the home folder's "Documents" when that cannot be
// found; that folder is made when it is missing (a fresh account may have
// none), and the home folder serves when it cannot be made. Never fails.
QString getValidFilePath(const QString &name);
// The same with the Documents folder looked up already (what
// getUserDocumentsFolder gave), for many names at once.
QString getValidFilePath(const QString &name, const QString &documentsFolder);

// The program's folder for the files it downloads or keeps for a while:
// "QVN/" in the user's cache folder (XDG_CACHE_HOME, else the home folder's
// ".cache"), made when missing and always a folder of the user's own (see
// makeOwnFolder), never one that another local user could have put files
// into first, as the shared system temporary folder would be. "" when it
// cannot be had (something else stands at its name). A non-empty result
// ends in "/", so that a file name can be appended.
QString getTempFolder();

// The folder of the running program (no separator at the end).
QString getProgramFolder();

// The time stamp put into file names: a blank, then the moment as
// "yyyy-MMM-dd hh.mm.ss AM" with the profile's month abbreviation and the
// hour of a 12-hour clock in two digits (" 2024-Mar-05 01.07.09 PM").
QString makeTimeStampSuffix(const QDateTime &moment);

// Puts the time stamp into the file name of path, in front of its last "."
// (or at its end when it has no "."); folder names are never touched. A path
// with an empty file name comes back unchanged. When timeStampSuffix is "",
// it is made from the current time first and handed back, so that the caller
// can give several files of one run the same stamp.
QString addTimeStampToFileName(const QString &path, QString &timeStampSuffix);

// Whether two paths name one file: through links once both exist, else as
// written (made absolute and clean).
bool sameFile(const QString &first, const QString &second);
