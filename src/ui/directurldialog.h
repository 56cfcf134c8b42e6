#pragma once
// The dialog `myDirectURL` ("URL Error"): a web page could not be opened, so
// it shows why and offers the address for copying into a browser by hand.

#include <QDialog>

#include "platform/desktop.h"

class QLabel;
class QLineEdit;
class QPushButton;

class DirectUrlDialog : public QDialog {
    Q_OBJECT
public:
    // urlToDisplay: the address that failed; failure: why it failed.
    DirectUrlDialog(const QString &urlToDisplay, const DesktopResult &failure, QWidget *parent = nullptr);

    QLabel *errorReceived;
    QLineEdit *urlText;
    QPushButton *copyToClipBoard;
    QPushButton *okClose;
};

// The error line of the dialog: "Error " + number + ": " + description.
QString directUrlErrorLine(const DesktopResult &failure);

// Shows the dialog modally over the active window for an address that could not be opened.
void showDirectUrl(const QString &urlToDisplay, const DesktopResult &failure);
