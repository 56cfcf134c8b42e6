#include "platform/gui/qtfiledialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

QStringList qtNameFilters(const QString &filter)
{
    static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        description.remove(shownPatterns);
        const QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        filters.append(description.trimmed() + QStringLiteral(" (")
                       + (patterns.isEmpty() ? QStringLiteral("*") : patterns.join(QLatin1Char(' ')))
                       + QLatin1Char(')'));
    }
    return filters;
}

FileDialogResult QtFileDialogs::show(FileDialogMode mode, const FileDialogSetup &setup)
{
    QFileDialog dialog(QApplication::activeWindow(), setup.title);
    dialog.setAcceptMode(mode == FileDialogMode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog takes only a file that exists; a save dialog any name,
    // the commands decide about existing files themselves.
    dialog.setFileMode(mode == FileDialogMode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!setup.acceptLabel.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, setup.acceptLabel);

    const QStringList filters = qtNameFilters(setup.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (setup.filterIndex >= 1 && setup.filterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(setup.filterIndex - 1));
    }

    const QFileInfo name(setup.fileName);
    if (!setup.fileName.isEmpty() && name.isAbsolute()) {
        // A folder that is gone would leave the dialog nowhere useful.
        if (QFileInfo(name.absolutePath()).isDir())
            dialog.setDirectory(name.absolutePath());
        else if (!setup.initialFolder.isEmpty())
            dialog.setDirectory(setup.initialFolder);
        dialog.selectFile(name.fileName());
    } else {
        if (!setup.initialFolder.isEmpty())
            dialog.setDirectory(setup.initialFolder);
        if (!setup.fileName.isEmpty())
            dialog.selectFile(setup.fileName);
    }

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return FileDialogResult::cancelled();
    const qsizetype chosenFilter = filters.indexOf(dialog.selectedNameFilter());
    return FileDialogResult::chosen(dialog.selectedFiles().constFirst(),
                                    chosenFilter >= 0 ? int(chosenFilter) + 1 : setup.filterIndex);
}
