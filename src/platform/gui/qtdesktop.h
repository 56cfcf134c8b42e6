#pragma once
// The desktop of the running session: QDesktopServices and the clipboard.

#include "platform/desktop.h"

class QtDesktopServices : public DesktopServices {
public:
    DesktopResult openUrl(const QString &address) override;
    DesktopResult openDocument(const QString &path) override;
    // The desktop tells no program which documents others have open; opening
    // one again lets its program show the open copy.
    bool isDocumentOpen(const QString &path) override;
    void setClipboardText(const QString &text) override;
};

// False when the desktop's xdg-mime says that no program opens files of
// path's kind; true when one does, or when there is no xdg-mime to ask (the
// desktop then tries to open the file all the same).
bool desktopOpensKindOf(const QString &path);
