#include "platform/gui/qtdesktop.h"
#include "platform/gui/qtfiledialogs.h"
#include "platform/gui/qtmessagesink.h"
#include "ui/exportwindow.h"
#include "ui/programdialogservices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtMessageSink messages;
    setMessageSink(&messages);
    QtFileDialogs fileDialogs;
    setFileDialogs(&fileDialogs);
    QtDesktopServices desktop;
    setDesktopServices(&desktop);

    ProgramDialogServices services;
    ExportWindow window(&services);
    services.setParentWindow(&window);
    window.Form_Load();
    window.show();
    const int rc = app.exec();
    setFileDialogs(nullptr);
    setDesktopServices(nullptr);
    setMessageSink(nullptr);
    return rc;
}
