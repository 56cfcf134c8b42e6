#pragma once
// The frame every dialog of the program shares: a fixed-size dialog without
// minimise and maximise buttons, not in the task bar, on a white background.

#include <QDialog>
#include <QFont>

// The window flags of such a dialog (a dialog window never shows in the task bar).
Qt::WindowFlags fixedDialogFlags();

// Gives the dialog its white background.
void setDialogBackground(QDialog *dialog);

// The forms' design font: 8 points of MS Sans Serif or one of its metric
// twins, built on base. Captions placed in twips fit their widths in it, not
// in wider fonts.
QFont designFont(const QFont &base);
