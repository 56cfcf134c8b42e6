#pragma once
// The steps every "Browse" command shares around its file dialog.

#include "platform/filedialogs.h"

#include <optional>

// Shows the dialog. A cancel gives nothing, silently; any other failure shows
// "Error " + number + " choosing file." + CR LF + description (OK button, no
// icon, titled productTitle) and gives nothing. A choice gives the chosen
// path unchanged; the setup keeps it for the next showing.
std::optional<QString> pickFile(FileDialogMode mode, FileDialogSetup &setup);

// The pickers of a report to read: the dialog's button reads "Open" and it
// starts in the folder of the file last chosen for it (path, the box's text)
// when that folder exists; else in the folder it started in before; else in
// the user's Downloads folder, else in Documents.
void prepareReportPicker(FileDialogSetup &setup, const QString &path);
