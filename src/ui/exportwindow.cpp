#include "ui/exportwindow.h"

ExportWindow::ExportWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Export"));
}
