#include "ui/filepicker.h"

#include "foundation/filepaths.h"
#include "foundation/productinfo.h"
#include "platform/messagesink.h"

#include <QFileInfo>

std::optional<QString> pickFile(FileDialogMode mode, FileDialogSetup &setup)
{
    const FileDialogResult result = showFileDialog(mode, setup);
    if (result.isChosen())
        return result.path;
    if (!result.isCancelled()) {
        showMessage(QStringLiteral("Error ") + QString::number(result.errorNumber) +
                        QStringLiteral(" choosing file.\r\n") + result.errorDescription,
                    currentProduct.productTitle, MessageIcon::None);
    }
    return std::nullopt;
}

void startInFolderOfFile(FileDialogSetup &setup, const QString &path)
{
    const qsizetype separator = lastPathSeparator(path);
    if (separator >= 0 && QFileInfo(path).isFile())
        setup.initialFolder = path.left(separator + 1);
}
