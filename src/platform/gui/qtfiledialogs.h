#pragma once
// The file dialogs on QFileDialog.

#include "platform/filedialogs.h"

#include <QStringList>

class QtFileDialogs : public FileDialogs {
public:
    FileDialogResult show(FileDialogMode mode, const FileDialogSetup &setup) override;
};

// A filter of the form "Description|patterns|..." as Qt name filters:
// "XLSX Files (*.xlsx)|*.xlsx;" gives "XLSX Files (*.xlsx)". The patterns
// (split at ";") replace a pattern list the description already shows.
QStringList qtNameFilters(const QString &filter);
