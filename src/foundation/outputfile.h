#pragma once
// Output files: every file the program writes is opened here. A file is
// written whole or not at all: lines go to a temporary file beside the
// target, and only closeOutputFile of a complete file puts it in place of the
// target (an existing file of that path stays as it was until then).
//
//     const int n = createOutputFile(path);  // shows its own message on failure
//     if (n > 0) {
//         writeOutputLine(n, QStringLiteral("..."));
//         closeOutputFile(n);                // false, message, outputFileNumber -1
//     }                                      // when the file could not be made
//
// When creating or completing a file fails, the user is told (critical icon,
// titled with productTitle):
//     "Error creating output file: " path            (no file of that path existed)
//     "Error replacing existing output file: " path  (one existed)
// followed by an empty line, "Error: " number ": " description, an empty line
// and "A positive pay file will not be created.".

#include "platform/textfile.h"

#include <QString>

// The result of the last createOutputFile: the number of the file it opened,
// or -1 after a failure already shown to the user; 0 before the first call.
// closeOutputFile sets it to -1 when the file could not be completed, and
// abandonOutputFile when it drops the file it names.
extern int outputFileNumber;

struct OutputFileError {
    int number = 0; // FileErrorNumber: 70 is "Permission denied"
    QString description;
};

// Opens path for writing a new file. Returns its number (positive), or -1
// after showing the create or replace message. Sets outputFileNumber. A
// caller that tells its own failures passes tellFailure false: neither this
// call nor closeOutputFile of the file then shows a message.
// Review files pass TextEncoding::Utf8WithBom; every other file is Windows-1252.
int createOutputFile(const QString &path, bool tellFailure = true, TextEncoding encoding = TextEncoding::Windows1252);

// Writes text and CR LF (in the file's encoding) to an open file; an unknown number is
// ignored. A failed write is reported when the file is closed.
void writeOutputLine(int fileNumber, const QString &text);
// Writes text without a line end.
void writeOutputText(int fileNumber, const QString &text);

// Completes the file and puts it in place. False when it could not be
// completed (a failed write, or the final rename): the create or replace
// message is shown, outputFileNumber becomes -1 and the target is as it was.
// False without a message for a number that names no open file.
bool closeOutputFile(int fileNumber);

// While files are held, closeOutputFile completes a file (every write
// checked) but leaves it beside its target; the run puts the held files in
// place once its books are kept, or drops them. holdOutputFiles(false) ends
// the holding of further files only.
void holdOutputFiles(bool hold);
// Puts every held file in place. False when one could not be (the create or
// replace message shown, outputFileNumber -1); that one and the files after
// it are dropped.
bool placeHeldOutputFiles();
// The length and the SHA-256 (hex) of the held file for path; false when
// none is held for it.
bool heldFileDigest(const QString &path, qint64 &length, QString &sha256);
// Drops every held file; their targets stay as they were.
void dropHeldOutputFiles();

// Makes no file at all and says why: shows message (critical icon, titled
// with productTitle) and sets outputFileNumber to -1, so that the caller
// treats the run as "no file created". A file of that path stays as it was.
void refuseOutputFile(const QString &message);

// Drops an open file without creating it (the target stays as it was); no
// message. outputFileNumber becomes -1 when it names this file.
void abandonOutputFile(int fileNumber);

// The number and description of the last failure of createOutputFile or
// closeOutputFile.
OutputFileError lastOutputFileError();
