#include "platform/gui/qtmessagesink.h"
#include "ui/exportwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtMessageSink messages;
    setMessageSink(&messages);

    ExportWindow window;
    window.show();
    const int rc = app.exec();
    setMessageSink(nullptr);
    return rc;
}
