#pragma once
// Helpers for the tests of the modal dialogs.

#include "modalwatcher.h"
#include "ui/exportwindow.h"
#include "ui/programdialogservices.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

class QDialog;
class QPushButton;

// Every stored setting as a "key=value" line, in key order.
QStringList storedSettings();

// The dialog has its form name and caption, is modal and offers neither
// minimise nor maximise.
void expectDialogFrame(const QDialog &dialog, const char *formName, const char *caption);

// Leaves a shown dialog with its Cancel button or by its frame's close
// button, and expects it closed as rejected.
void leaveWithoutSaving(QDialog &dialog, QPushButton *cancel, bool byFrame);

// Acts on the next modal dialog once it is shown; it must be of kind Dialog.
template <typename Dialog> void whenShown(std::function<void(Dialog &)> act)
{
    whenModalShown([act](QWidget *modal) {
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            ADD_FAILURE() << "another dialog was shown: " << modal->objectName().toStdString();
            return;
        }
        act(*dialog);
    });
}

// The program's dialogs, without the start-up's download of the builds list.
class OfflineProgramDialogServices : public ProgramDialogServices {
public:
    bool downloadCurrentBuildsFile() override { return false; }
};

// The main window started with the program's dialogs.
struct ProgramWindow {
    OfflineProgramDialogServices services;
    ExportWindow window{&services};

    ProgramWindow()
    {
        services.setParentWindow(&window);
        window.Form_Load();
    }
};
