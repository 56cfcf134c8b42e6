#pragma once
// The frame every dialog of the program shares: a fixed-size dialog without
// minimise and maximise buttons, not in the task bar, on a white background.

#include <QDialog>

// The window flags of such a dialog (a dialog window never shows in the task bar).
Qt::WindowFlags fixedDialogFlags();

// Gives the dialog its white background.
void setDialogBackground(QDialog *dialog);
