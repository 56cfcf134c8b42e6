#include "platform/desktop.h"

namespace {

class NoDesktop : public DesktopServices {
public:
    DesktopResult openUrl(const QString &) override { return unavailable(); }
    DesktopResult openDocument(const QString &) override { return unavailable(); }
    bool isDocumentOpen(const QString &) override { return false; }
    void setClipboardText(const QString &) override {}

private:
    static DesktopResult unavailable()
    {
        return DesktopResult::failure(DesktopErrorNoProgram, QStringLiteral("No desktop is available to open it."));
    }
};

NoDesktop g_noDesktop;
DesktopServices *g_desktop = nullptr;

} // namespace

DesktopServices &desktopServices()
{
    return g_desktop ? *g_desktop : g_noDesktop;
}

void setDesktopServices(DesktopServices *desktop)
{
    g_desktop = desktop;
}
