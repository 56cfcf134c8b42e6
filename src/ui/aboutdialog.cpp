#include "ui/aboutdialog.h"

#include "ui/dialogframe.h"
#include "ui/productlogo.h"
#include "ui/webpages.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

QString aboutCaption(const ProductInfo &productInfo)
{
    return QStringLiteral("About & Purchase - ") + productInfo.productTitle + QStringLiteral(" - build ")
        + makeBuildVersion(VORLITH_VERSION_MAJOR, VORLITH_VERSION_REVISION);
}

QString licenceAgreementText()
{
    return QStringLiteral(
        "VORLITH END USER LICENCE AGREEMENT\n"
        "\n"
        "Please read this agreement before you use the program. By pressing \"Accept / Continue\" or by "
        "using the program you agree to its terms. If you do not agree, close the program and do not use it.\n"
        "\n"
        "1. The licence\n"
        "QVN Software grants you a non-exclusive, non-transferable licence to install and use this copy of "
        "Vorlith - QB Online for the internal bookkeeping of the companies you keep books for, on the "
        "computers of your own business. You may make one backup copy of the program. The program is "
        "licensed, not sold; QVN Software keeps all rights it does not grant here.\n"
        "\n"
        "2. What you may not do\n"
        "You may not rent, lease, lend, resell or share the program, offer it as a service to others, or "
        "reverse engineer, decompile or disassemble it except where the law allows it despite this limit. "
        "You may not remove or change the program's notices.\n"
        "\n"
        "3. Your files and your bank\n"
        "The program reads reports that you export from QuickBooks Online and writes positive pay files in "
        "the layouts that banks publish. Banks change their layouts and the values they assign to you. You "
        "are responsible for choosing the bank format your bank has agreed with you, for the values you "
        "enter, and for checking every file before you send it. Test a new format with your bank before "
        "you rely on it. Keep the summary review file for your records only: never send it to your bank.\n"
        "\n"
        "4. Your data\n"
        "The program keeps its settings and the history of exported checks on your computer. It does not "
        "send your reports, your checks or your bank details anywhere. Once a day it asks the maker's web "
        "site for the list of current builds, and when you request support it opens a web form with the "
        "product, its build, your operating system and, when you stored it, your company's legal name.\n"
        "\n"
        "5. Updates and support\n"
        "QVN Software may publish new builds. You can read what changed with Updates in the Help & Support "
        "menu and ask for help with Support Request or the Support button of this box.\n"
        "\n"
        "6. No warranty\n"
        "The program is provided \"as is\". To the extent the law allows, QVN Software gives no warranty of "
        "any kind, express or implied, including fitness for a particular purpose, and does not warrant that "
        "every bank will accept the files the program writes.\n"
        "\n"
        "7. Limit of liability\n"
        "To the extent the law allows, QVN Software is not liable for any indirect, incidental or "
        "consequential damages, including rejected files, returned or paid checks, bank fees or lost "
        "profits, arising from the use of the program, and its total liability is limited to the amount "
        "you paid for this licence.\n"
        "\n"
        "8. Term\n"
        "This licence lasts until it ends. It ends at once if you break any of its terms; you must then "
        "remove every copy of the program.\n"
        "\n"
        "9. Whole agreement\n"
        "This is the whole agreement between you and QVN Software about the program. If a court holds a "
        "part of it unenforceable, the rest stays in force.\n"
        "\n"
        "QuickBooks is a trademark of its owner. Vorlith is not made, endorsed or supported by the maker "
        "of QuickBooks or by any bank.\n");
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, fixedDialogFlags())
{
    setObjectName(QStringLiteral("myAbout"));
    setDialogBackground(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(productLogo(QSize(340, 72), Image1->devicePixelRatioF()));
    Label2 = new QLabel(QStringLiteral("Use the Vorlith to create files you can upload to various banks."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Lic = new QPlainTextEdit(this);
    Lic->setObjectName(QStringLiteral("Lic"));
    Lic->setPlainText(licenceAgreementText());
    Lic->setReadOnly(true);
    Lic->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Lic->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Lic->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    createSupportRequest = new QPushButton(QStringLiteral("Support"), this);
    createSupportRequest->setObjectName(QStringLiteral("createSupportRequest"));
    // Enter presses the button with the focus, else "Accept / Continue".
    createSupportRequest->setAutoDefault(true);
    okSave = new QPushButton(QStringLiteral("Accept / Continue"), this);
    okSave->setObjectName(QStringLiteral("okSave"));
    okSave->setDefault(true);

    connect(createSupportRequest, &QPushButton::clicked, this, [this] { openSupportRequest(m_productInfo); });
    connect(okSave, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->setSpacing(18);
    top->addWidget(Image1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    top->addWidget(Label2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(createSupportRequest);
    buttons->addStretch(1);
    buttons->addWidget(okSave);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(Lic, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);

    const QFontMetrics metrics = fontMetrics();
    setFixedSize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 30);
    activate();
}

bool AboutDialog::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(event);
}

void AboutDialog::activate()
{
    m_productInfo = getProductInfo();
    setWindowTitle(aboutCaption(m_productInfo));
    Lic->setFocus();
    Lic->moveCursor(QTextCursor::Start);
    Lic->ensureCursorVisible();
}

void showAbout(QWidget *parent)
{
    AboutDialog dialog(parent);
    dialog.exec();
}
