#pragma once
// The common file dialogs: a file to open or to save, chosen by the user. The
// program installs the Qt implementation (platform/gui/qtfiledialogs.h);
// tests install one that records the requests and answers them.
//
// A dialog never decides anything about the file itself: it does not ask
// before a file is replaced and does not require the file to exist.

#include <QString>

// Failure numbers of the file dialogs, as the user sees them in messages.
enum FileDialogErrorNumber {
    FileDialogErrorNone = 0,
    // The user cancelled; a command stops without a message.
    FileDialogErrorCancelled = 32755,
    // The dialog could not be shown.
    FileDialogErrorUnavailable = 32765,
};

// The settings of one dialog. A window keeps one of these per dialog, so that
// the dialog opens the next time with what the user last left in it.
struct FileDialogSetup {
    QString title;
    QString filter;        // "Description|patterns|Description|patterns"; patterns split at ";"
    int filterIndex = 1;   // the selected filter, from 1
    QString initialFolder; // "" leaves the choice to the platform
    QString fileName;      // a name or a full path; a full path whose folder exists wins over initialFolder
    QString acceptLabel;   // the accept button's word; "" gives the mode's own ("Save" or "Open")
};

enum class FileDialogMode { Open, Save };

// What a dialog gave: a chosen path with the filter the user left selected,
// or a failure number (FileDialogErrorCancelled for a cancel) with its
// description.
struct FileDialogResult {
    int errorNumber = FileDialogErrorNone;
    QString errorDescription;
    QString path;
    int filterIndex = 1;

    bool isChosen() const { return errorNumber == FileDialogErrorNone; }
    bool isCancelled() const { return errorNumber == FileDialogErrorCancelled; }

    static FileDialogResult chosen(const QString &path, int filterIndex)
    {
        return {FileDialogErrorNone, QString(), path, filterIndex};
    }
    static FileDialogResult cancelled()
    {
        return {FileDialogErrorCancelled, QStringLiteral("Cancel was selected."), QString(), 1};
    }
    static FileDialogResult failure(int number, const QString &description)
    {
        return {number, description, QString(), 1};
    }
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Shows a dialog set up by `setup` and waits for the user.
    virtual FileDialogResult show(FileDialogMode mode, const FileDialogSetup &setup) = 0;
};

// The installed dialogs. Until some are installed, every request fails with
// FileDialogErrorUnavailable.
FileDialogs &fileDialogs();
// Installs dialogs (nullptr restores the unavailable ones). The caller keeps ownership.
void setFileDialogs(FileDialogs *dialogs);

// Shows the installed dialog; on a choice the setup keeps the chosen path as
// its file name and the filter the user left selected, as a dialog that stays
// loaded would.
FileDialogResult showFileDialog(FileDialogMode mode, FileDialogSetup &setup);
