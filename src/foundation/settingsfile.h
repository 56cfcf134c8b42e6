#pragma once
// The settings file: a backup of every setting of the program (section
// "Prefs" of currentProduct.settingsAppName), written to a text file and
// merged back into the settings store, on this or another computer.
//
// The file is Windows-1252 with CR LF line ends. Every line is one record of
// two quoted texts separated by one comma:
//     "QVN Settings File","QVN Vorlith - QB Online"
//     "Product Ver","2.52"
//     "key","value"                       one line per setting, in store order
// Inside a value, line feed, carriage return and double quote are written as
// the texts "Chr(10)", "Chr(13)" and "Chr(34)"; reading turns those texts back.
// A file edited by hand may also hold unquoted fields: the text up to the
// comma or the line end, without its surrounding blanks.
//
// Every outcome is shown to the user (MessageSink) by the functions here.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The settings that remember the last settings file are
// Setting::defaultSettingsFileFolder and Setting::defaultSettingsFileName.

// The path the backup dialog proposes: the remembered folder directly followed
// by the remembered file name. A folder missing or stored empty gives the
// Documents folder and "/"; a name missing or stored empty gives productTitle
// followed by " Settings.DAT". Never fails.
QString getDefaultSettingsFilePath();

// Writes every setting to the settings file at path, whole or not at all: an
// existing file stays as it was until the new one is complete. Remembers the
// path's folder and file name first, whatever follows. Ends with "Finished
// Exporting settings to " and the path, or with a critical message when the
// settings cannot be listed or the file cannot be written. The caller has
// already asked before replacing an existing file.
void exportSettings(const QString &path);

// Merges the settings of the file at path into the store: keys of the file
// overwrite stored values, keys it does not hold stay, nothing is deleted.
// A backup never brings back checks already sent: the books of each account
// (AccountBooks::restoredFrom) are merged with those stored at the commit,
// under the store's lock: the histories joined, the stored entries first,
// and the larger batch numbers and export count kept.
// The file's own "Product Ver" record and the settings lastVer and
// defaultSettingsFileFolder are never stored; a value whose key ends in the
// per-account key fileName passes through getValidFilePath. A line that is not a pair of fields (quoted or
// not) or has no key is skipped on its own, and the closing message says how
// many lines were skipped; blank lines are passed over. Remembers the path's
// folder first, whatever follows.
// Shows every outcome and returns a status text:
//     "OK"
//     "Settings file not found."
//     "Settings open error."
//     "This is not a value settings file for the " followed by productTitle
//     "Settings store error."   (some settings could not be stored)
QString importSettings(const QString &path);

// The same merge, with its messages and status texts, of the bytes of a
// settings file already read.
QString importSettingsBytes(QByteArrayView bytes);

// What of an account name a settings backup cannot carry, in words for a
// message (for instance "a double quote"); "" when the name survives a backup
// and restore. The file drops double quotes, carriage returns and line feeds
// from keys, reads "Chr(" texts in values as escapes, and holds only the
// characters of Windows-1252.
QString accountNameBackupProblem(const QString &name);

// The lines exportSettings writes (without their line ends). False, with the
// critical message shown, when the settings cannot be listed.
bool settingsFileLines(QStringList &lines);
