#pragma once
// The user's instructions: a document in the program's folder, opened with
// the desktop's default program for its kind.

#include <QString>

// The instructions document the main window opens.
inline const QString kInstructionsDocumentName = QStringLiteral("Morvessa Instructions.doc");

// Opens the document documentName of the program's folder, or tells the user
// in a message box why not (no name given, file missing, the desktop could
// not open it). A document the desktop reports as open already is opened
// again, which shows it. Returns false, as callers expect nothing of it.
bool showWordDoc(const QString &documentName);

// True when the desktop reports the document documentName of the program's
// folder as open already.
bool isWordDocumentOpen(const QString &documentName);
