#include "fakedesktop.h"

FakeDesktop::FakeDesktop()
{
    setDesktopServices(this);
}

FakeDesktop::~FakeDesktop()
{
    setDesktopServices(nullptr);
}

DesktopResult FakeDesktop::openUrl(const QString &address)
{
    openedUrls.append(address);
    return answer;
}

DesktopResult FakeDesktop::openDocument(const QString &path)
{
    openedDocuments.append(path);
    return answer;
}

bool FakeDesktop::isDocumentOpen(const QString &path)
{
    return openDocuments.contains(path);
}

void FakeDesktop::setClipboardText(const QString &text)
{
    clipboardTexts.append(text);
}
