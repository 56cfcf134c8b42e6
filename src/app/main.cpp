#include "platform/gui/qtmessagesink.h"
#include "ui/exportwindow.h"
#include "ui/programdialogservices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtMessageSink messages;
    setMessageSink(&messages);

    ProgramDialogServices services;
    ExportWindow window(&services);
    services.setParentWindow(&window);
    window.Form_Load();
    window.show();
    const int rc = app.exec();
    setMessageSink(nullptr);
    return rc;
}
