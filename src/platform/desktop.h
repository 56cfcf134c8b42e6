#pragma once
// The desktop around the program: web addresses and documents opened with the
// user's default programs, and the clipboard. The program installs the Qt
// implementation (platform/gui/qtdesktop.h); tests install one that records
// the calls and answers them.

#include <QString>

// Failure numbers of the desktop, as the user sees them in messages.
enum DesktopErrorNumber {
    DesktopErrorNone = 0,
    DesktopErrorInvalidAddress = 5, // the address or path is not one the desktop can open
    DesktopErrorNoProgram = 31,     // no program could be started to open it
};

// The outcome of an open request. A failure carries a number and a description
// for the user; a number of 0 means the desktop named no reason.
struct DesktopResult {
    bool ok = true;
    int errorNumber = DesktopErrorNone;
    QString errorDescription;

    static DesktopResult success() { return {}; }
    static DesktopResult failure(int number, const QString &description) { return {false, number, description}; }
};

class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // Opens a web address in the default browser.
    virtual DesktopResult openUrl(const QString &address) = 0;
    // Opens a document file with the default program for its kind.
    virtual DesktopResult openDocument(const QString &path) = 0;
    // True when the desktop knows that the document is open in a program already.
    virtual bool isDocumentOpen(const QString &path) = 0;
    // Puts text on the clipboard.
    virtual void setClipboardText(const QString &text) = 0;
};

// The installed desktop. Until one is installed, every open request fails
// (no desktop is available) and the clipboard is not touched.
DesktopServices &desktopServices();
// Installs a desktop (nullptr restores the unavailable one). The caller keeps ownership.
void setDesktopServices(DesktopServices *desktop);
