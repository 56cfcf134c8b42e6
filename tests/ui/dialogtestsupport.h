#pragma once
// Helpers for the tests of the modal dialogs.

#include "ui/exportwindow.h"
#include "ui/programdialogservices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <functional>

// Every stored setting as a "key=value" line, in key order.
QStringList storedSettings();

// Acts on the next modal dialog of kind Dialog once it is shown: the lambda
// must close it. Any other modal dialog is a failure and is closed, so that
// the test does not wait for it.
template <typename Dialog>
void whenShown(std::function<void(Dialog &)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            ADD_FAILURE() << "expected dialog not shown";
            if (modal)
                modal->close();
            return;
        }
        act(*dialog);
    });
}

// The main window started with the program's dialogs.
struct ProgramWindow {
    ProgramDialogServices services;
    ExportWindow window{&services};

    ProgramWindow()
    {
        services.setParentWindow(&window);
        window.Form_Load();
    }
};
