#pragma once
// The steps every "Browse" command shares around its file dialog.

#include "platform/filedialogs.h"

#include <optional>

// Shows the dialog. A cancel gives nothing, silently; any other failure shows
// "Error " + number + " choosing file." + CR LF + description (OK button, no
// icon, titled productTitle) and gives nothing. A choice gives the chosen
// path unchanged; the setup keeps it for the next showing.
std::optional<QString> pickFile(FileDialogMode mode, FileDialogSetup &setup);

// When a file exists at path and path has a folder part, the dialog starts
// in that folder (up to and including the last separator); otherwise its
// initial folder is left as it was.
void startInFolderOfFile(FileDialogSetup &setup, const QString &path);
