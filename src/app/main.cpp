#include "platform/gui/qtmessagesink.h"
#include "ui/exportwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QtMessageSink messages;
    setMessageSink(&messages);

    // The dialogs and services join here; until then their commands do nothing.
    NullDialogServices services;
    ExportWindow window(&services);
    window.Form_Load();
    window.show();
    const int rc = app.exec();
    setMessageSink(nullptr);
    return rc;
}
