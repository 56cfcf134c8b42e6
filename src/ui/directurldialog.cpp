#include "ui/directurldialog.h"

#include "ui/dialogframe.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *textLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

QString directUrlErrorLine(const DesktopResult &failure)
{
    return QStringLiteral("Error ") + QString::number(failure.errorNumber) + QStringLiteral(": ")
        + failure.errorDescription;
}

DirectUrlDialog::DirectUrlDialog(const QString &urlToDisplay, const DesktopResult &failure, QWidget *parent)
    : QDialog(parent, fixedDialogFlags())
{
    setObjectName(QStringLiteral("myDirectURL"));
    setWindowTitle(QStringLiteral("URL Error"));
    setDialogBackground(this);

    QLabel *title = textLabel(this, QStringLiteral("Label1"), QStringLiteral("Unable to Open the Web Page!"));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    title->setFont(bold);
    QLabel *blocked
        = textLabel(this, QStringLiteral("Label2"),
                    QStringLiteral("A security program or windows security settings may be blocking the connection."));
    errorReceived = textLabel(this, QStringLiteral("errorReceived"), directUrlErrorLine(failure));
    errorReceived->setMinimumHeight(errorReceived->fontMetrics().lineSpacing() * 3);
    errorReceived->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    errorReceived->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel *manual = textLabel(this, QStringLiteral("Label3"),
                               QStringLiteral("To open the page manually, copy and paste this URL into your browser:"));
    urlText = new QLineEdit(urlToDisplay, this);
    urlText->setObjectName(QStringLiteral("urlText"));
    urlText->setCursorPosition(0);

    copyToClipBoard = new QPushButton(QStringLiteral("Copy"), this);
    copyToClipBoard->setObjectName(QStringLiteral("copyToClipBoard"));
    // Enter presses the button with the focus, else Close.
    copyToClipBoard->setAutoDefault(true);
    okClose = new QPushButton(QStringLiteral("Close"), this);
    okClose->setObjectName(QStringLiteral("okClose"));
    QFont boldButton = okClose->font();
    boldButton.setBold(true);
    okClose->setFont(boldButton);
    okClose->setDefault(true);

    connect(copyToClipBoard, &QPushButton::clicked, this,
            [this] { desktopServices().setClipboardText(urlText->text()); });
    connect(okClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copyToClipBoard);
    buttons->addWidget(okClose);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(blocked);
    layout->addWidget(errorReceived);
    layout->addWidget(manual);
    layout->addWidget(urlText);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // A fixed-size dialog, wide enough for a support-request address to show
    // a good part of itself; the wrapped texts decide the height.
    const int width = fontMetrics().averageCharWidth() * 76;
    setFixedSize(width, layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : sizeHint().height());
}

void showDirectUrl(const QString &urlToDisplay, const DesktopResult &failure)
{
    DirectUrlDialog dialog(urlToDisplay, failure, QApplication::activeWindow());
    dialog.exec();
}
