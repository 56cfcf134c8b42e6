#include "platform/filedialogs.h"

namespace {

class UnavailableFileDialogs : public FileDialogs {
public:
    FileDialogResult show(FileDialogMode, const FileDialogSetup &) override
    {
        return FileDialogResult::failure(FileDialogErrorUnavailable, QStringLiteral("No file dialog is available."));
    }
};

UnavailableFileDialogs g_unavailable;
FileDialogs *g_dialogs = nullptr;

} // namespace

FileDialogs &fileDialogs()
{
    return g_dialogs ? *g_dialogs : g_unavailable;
}

void setFileDialogs(FileDialogs *dialogs)
{
    g_dialogs = dialogs;
}

FileDialogResult showFileDialog(FileDialogMode mode, FileDialogSetup &setup)
{
    const FileDialogResult result = fileDialogs().show(mode, setup);
    if (result.isChosen()) {
        setup.fileName = result.path;
        setup.filterIndex = result.filterIndex;
    }
    return result;
}
