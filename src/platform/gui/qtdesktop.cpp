#include "platform/gui/qtdesktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

DesktopResult QtDesktopServices::openUrl(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.isLocalFile()) {
        const QString reason = url.isValid() ? QStringLiteral("it is not a web address") : url.errorString();
        return DesktopResult::failure(DesktopErrorInvalidAddress,
                                      QStringLiteral("The address cannot be opened: ") + reason + QLatin1Char('.'));
    }
    if (!QDesktopServices::openUrl(url)) {
        return DesktopResult::failure(DesktopErrorNoProgram,
                                      QStringLiteral("No web browser could be started to open the address."));
    }
    return DesktopResult::success();
}

DesktopResult QtDesktopServices::openDocument(const QString &path)
{
    if (path.isEmpty()) {
        return DesktopResult::failure(DesktopErrorInvalidAddress, QStringLiteral("No file was named."));
    }
    if (!desktopOpensKindOf(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        // Says what to do: a desktop without xdg-open or without a program
        // for the document's kind opens nothing.
        return DesktopResult::failure(
            DesktopErrorNoProgram,
            QStringLiteral("No program could be started to open the document. Install a program that opens Word "
                           "documents (.doc), for example LibreOffice Writer (on Debian: sudo apt install "
                           "libreoffice-writer xdg-utils), or open the document from the folder above with a "
                           "program of your choice."));
    }
    return DesktopResult::success();
}

bool QtDesktopServices::isDocumentOpen(const QString &)
{
    return false;
}

void QtDesktopServices::setClipboardText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

bool desktopOpensKindOf(const QString &path)
{
    // xdg-open starts nothing, and says so to no one, for a kind of file no
    // program is set for: ask first.
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true;
    const QString kind = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.setProgram(xdgMime);
    query.setArguments({QStringLiteral("query"), QStringLiteral("default"), kind});
    query.setStandardInputFile(QProcess::nullDevice());
    query.start();
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return true;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}
