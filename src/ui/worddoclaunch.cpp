#include "ui/worddoclaunch.h"

#include "foundation/filepaths.h"
#include "foundation/productinfo.h"
#include "platform/desktop.h"
#include "platform/messagesink.h"

#include <QFileInfo>

namespace {

QString documentPath(const QString &documentName)
{
    return getProgramFolder() + QLatin1Char('/') + documentName;
}

} // namespace

bool isWordDocumentOpen(const QString &documentName)
{
    return !documentName.isEmpty() && desktopServices().isDocumentOpen(documentPath(documentName));
}

bool showWordDoc(const QString &documentName)
{
    const ProductInfo productInfo = getProductInfo();
    const QString path = documentPath(documentName);
    const QString crlf = QStringLiteral("\r\n");

    if (documentName.isEmpty()) {
        showMessage(QStringLiteral("No document name was specified when calling showWordDoc."),
                    QStringLiteral("No File Specified"), MessageIcon::Critical);
        return false;
    }
    if (!isWordDocumentOpen(documentName) && !QFileInfo(path).isFile()) {
        showMessage(QStringLiteral("Did not find the requested documentation file:") + crlf + crlf + path + crlf + crlf
                        + QStringLiteral("Consider reinstalling the ") + productInfo.productTitle
                        + QStringLiteral(", which should restore the file."),
                    QStringLiteral("Missing File"), MessageIcon::Critical);
        return false;
    }
    const DesktopResult result = desktopServices().openDocument(path);
    if (result.ok)
        return false;
    if (result.errorNumber != DesktopErrorNone) {
        showMessage(QStringLiteral("There was an error when attempting to open the file:") + crlf + crlf + path + crlf
                        + crlf + QStringLiteral("Error: ") + QString::number(result.errorNumber) + QLatin1Char(' ')
                        + result.errorDescription,
                    QStringLiteral("Error Opening File"), MessageIcon::Critical);
    } else {
        showMessage(QStringLiteral("Unable to open the requested documentation file:") + crlf + crlf + path,
                    QStringLiteral("Unspecified Error"), MessageIcon::Critical);
    }
    return false;
}
