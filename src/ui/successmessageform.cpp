#include "ui/successmessageform.h"

#include "foundation/productinfo.h"
#include "platform/gui/formgeometry.h"
#include "platform/gui/textfit.h"
#include "ui/dialogframe.h"
#include "ui/productlogo.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>

namespace {

// The window's inside, in twips: the design's controls with their margins.
constexpr int kFormClientWidth = 9720;
constexpr int kFormClientHeight = 5520;
// The summary box, and the line and button under it.
constexpr int kMessageHeight = 3675;
constexpr int kLineTop = 4800;
constexpr int kButtonTop = 4980;
// Room the window leaves on the screen for its frame and a panel, in pixels.
constexpr int kScreenRoom = 96;

QFont designFont(const QFont &base, qreal points, bool bold)
{
    QFont font = base;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QString successMessageCaption()
{
    return getProductInfo().productTitle + QStringLiteral(" - ")
        + makeBuildVersion(VORLITH_VERSION_MAJOR, VORLITH_VERSION_REVISION);
}

SuccessMessageForm::SuccessMessageForm(QWidget *parent)
    : QDialog(parent, fixedDialogFlags())
{
    setObjectName(QStringLiteral("successMessageForm"));
    setDialogBackground(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    setTwipsGeometry(Image1, {0, 0, 2100, 825});
    Image1->setPixmap(productLogo(Image1->size(), Image1->devicePixelRatioF()));

    Label1 = new QLabel(QStringLiteral("PositivePay File Created"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(designFont(font(), 9.75, true));
    setTwipsGeometry(Label1, {2460, 240, 3795, 315});

    finalMessage = new QPlainTextEdit(this);
    finalMessage->setObjectName(QStringLiteral("finalMessage"));
    finalMessage->setFrameShape(QFrame::NoFrame);
    // A summary to read, not to change: Enter presses OK.
    finalMessage->setReadOnly(true);
    finalMessage->setFont(designFont(font(), 9.75, false));
    finalMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    finalMessage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    finalMessage->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette white = finalMessage->palette();
    white.setColor(QPalette::Base, Qt::white);
    finalMessage->setPalette(white);
    setTwipsGeometry(finalMessage, {300, 900, 9375, kMessageHeight});

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    QPalette grey = Line1->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    Line1->setPalette(grey);
    setTwipsGeometry(Line1, {0, kLineTop, kFormClientWidth, 15});

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setFont(designFont(font(), 8.25, true));
    OKButton->setDefault(true);
    setTwipsGeometry(OKButton, {8220, kButtonTop, 1215, 425});
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    setFixedSize(twipsToPixels(kFormClientWidth, logicalDpiX()), twipsToPixels(kFormClientHeight, logicalDpiY()));
    setWindowTitle(successMessageCaption());
    fitTextsToRoom(this);
}

void SuccessMessageForm::setMessage(const QString &message)
{
    m_message = message;
    // The text box shows each CR LF as one line break.
    QString shown = message;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    finalMessage->setPlainText(shown);
    fitSummary();
}

void SuccessMessageForm::fitSummary()
{
    // The height the summary takes at the box's width, wrapped as the box
    // wraps it, with half a line to spare.
    const int dpiY = logicalDpiY();
    const int viewportWidth = finalMessage->width() - 2 * finalMessage->frameWidth()
        - finalMessage->verticalScrollBar()->sizeHint().width();
    QTextDocument layout;
    layout.setDefaultFont(finalMessage->font());
    layout.setDocumentMargin(finalMessage->document()->documentMargin());
    layout.setPlainText(finalMessage->toPlainText());
    layout.setTextWidth(viewportWidth);
    const int needed = qCeil(layout.size().height()) + QFontMetrics(finalMessage->font()).lineSpacing() / 2;

    // The box grows downwards, the line and the button with it, until the
    // last note shows without scrolling; the window stays within the screen.
    int extra = std::max(0, needed - twipsToPixels(kMessageHeight, dpiY));
    if (const QScreen *s = screen())
        extra = std::min(
            extra, std::max(0, s->availableGeometry().height() - kScreenRoom - twipsToPixels(kFormClientHeight, dpiY)));
    const int extraTwips = (extra * 1440 + int(dpiY) - 1) / int(dpiY);
    setTwipsHeight(finalMessage, kMessageHeight + extraTwips);
    setTwipsTop(Line1, kLineTop + extraTwips);
    setTwipsTop(OKButton, kButtonTop + extraTwips);
    setFixedSize(twipsToPixels(kFormClientWidth, logicalDpiX()), twipsToPixels(kFormClientHeight + extraTwips, dpiY));
}

void showSuccessMessage(QWidget *parent, const QString &message)
{
    SuccessMessageForm form(parent);
    form.setMessage(message);
    form.exec();
}
