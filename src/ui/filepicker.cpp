#include "ui/filepicker.h"

#include "foundation/filepaths.h"
#include "foundation/productinfo.h"
#include "platform/messagesink.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

std::optional<QString> pickFile(FileDialogMode mode, FileDialogSetup &setup)
{
    const FileDialogResult result = showFileDialog(mode, setup);
    if (result.isChosen())
        return result.path;
    if (!result.isCancelled()) {
        showMessage(QStringLiteral("Error ") + QString::number(result.errorNumber)
                        + QStringLiteral(" choosing file.\r\n") + result.errorDescription,
                    currentProduct.productTitle, MessageIcon::None);
    }
    return std::nullopt;
}

void prepareReportPicker(FileDialogSetup &setup, const QString &path)
{
    setup.acceptLabel = QStringLiteral("Open");
    const qsizetype separator = lastPathSeparator(path);
    if (separator >= 0 && QFileInfo(path.left(separator + 1)).isDir()) {
        setup.initialFolder = path.left(separator + 1);
        return;
    }
    if (!setup.initialFolder.isEmpty())
        return;
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QString errorText;
    const QString folder = !downloads.isEmpty() && QFileInfo(downloads).isDir() ? QDir(downloads).absolutePath()
                                                                                : getUserDocumentsFolder(errorText);
    if (!folder.isEmpty())
        setup.initialFolder = folder + QLatin1Char('/');
}
