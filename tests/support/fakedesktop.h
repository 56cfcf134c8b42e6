#pragma once
// Records every address, document and clipboard text the program hands to
// the desktop, and answers open requests as the test says.

#include "platform/desktop.h"

#include <QSet>
#include <QStringList>

class FakeDesktop : public DesktopServices {
public:
    FakeDesktop();
    ~FakeDesktop() override;

    DesktopResult openUrl(const QString &address) override;
    DesktopResult openDocument(const QString &path) override;
    bool isDocumentOpen(const QString &path) override;
    void setClipboardText(const QString &text) override;

    // The answer to every open request (success by default).
    DesktopResult answer = DesktopResult::success();
    // Documents the desktop reports as open already.
    QSet<QString> openDocuments;

    QStringList openedUrls;
    QStringList openedDocuments;
    QStringList clipboardTexts;
};
