// instructions-e2e: presses the main window's instructions button as a user
// does, with a desktop that records what it is asked to open. Copied into the
// folder of an installed program, it shows which document that program opens.
//
//   instructions-e2e
//
// Prints "open|PATH" for each document the desktop was asked to open and
// "TITLE|TEXT" for each message box (CR LF as \n). Settings and home come
// from the environment (XDG_CONFIG_HOME, HOME). Exit status 0.

#include "e2eprinting.h"
#include "platform/desktop.h"
#include "platform/messagesink.h"
#include "ui/exportwindow.h"
#include "ui/programdialogservices.h"

#include <QApplication>
#include <QPushButton>

namespace {

class RecordingDesktop : public DesktopServices {
public:
    DesktopResult openUrl(const QString &address) override
    {
        printLine(QStringLiteral("url"), address);
        return DesktopResult::success();
    }
    DesktopResult openDocument(const QString &path) override
    {
        printLine(QStringLiteral("open"), path);
        return DesktopResult::success();
    }
    bool isDocumentOpen(const QString &) override { return false; }
    void setClipboardText(const QString &) override {}
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrintingMessageSink messages;
    setMessageSink(&messages);
    RecordingDesktop desktop;
    setDesktopServices(&desktop);
    {
        ProgramDialogServices services;
        ExportWindow window(&services);
        services.setParentWindow(&window);
        window.openDoc->click();
    }
    setDesktopServices(nullptr);
    setMessageSink(nullptr);
    return 0;
}
