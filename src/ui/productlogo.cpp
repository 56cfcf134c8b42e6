#include "ui/productlogo.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

// Below this the line under the name is not readable and is left out.
constexpr int kSmallestSubtitlePixels = 8;

QFont logoFont(int pixels, bool bold)
{
    QFont font = QApplication::font();
    font.setBold(bold);
    font.setPixelSize(pixels);
    return font;
}

// The largest size from start down to smallest at which text fits width;
// 0 when it fits at none.
int fittingPixels(const QString &text, bool bold, int start, int smallest, qreal width)
{
    for (int pixels = start; pixels >= smallest && pixels > 0; --pixels) {
        if (QFontMetricsF(logoFont(pixels, bold)).horizontalAdvance(text) <= width)
            return pixels;
    }
    return 0;
}

} // namespace

QString productLogoTitle()
{
    return QStringLiteral("Vorlith");
}

QString productLogoSubtitle()
{
    return QStringLiteral("Positive Pay for QuickBooks Online");
}

LogoTextLayout productLogoTextLayout(const QSize &size)
{
    LogoTextLayout layout;
    if (size.width() <= size.height() * 2)
        return layout;
    const qreal badgeRight = size.height() - 1;
    const qreal gap = size.height() / 6.0;
    layout.textArea = QRectF(badgeRight + gap, 0, size.width() - badgeRight - gap, size.height());
    layout.titlePixels = fittingPixels(productLogoTitle(), true, int(size.height() * 0.42), 1, layout.textArea.width());
    layout.subtitlePixels = fittingPixels(productLogoSubtitle(), false, int(size.height() * 0.2),
                                          kSmallestSubtitlePixels, layout.textArea.width());
    return layout;
}

QPixmap productLogo(const QSize &size, qreal devicePixelRatio)
{
    // Drawn in the device's pixels, laid out in the size's.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QPixmap pixmap(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF badge(1, 1, size.height() - 2, size.height() - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x5f, 0x8b));
    p.drawRoundedRect(badge, badge.width() / 5, badge.width() / 5);
    // A check mark on the badge.
    QPen tick(Qt::white, badge.width() / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(tick);
    QPainterPath path;
    path.moveTo(badge.left() + badge.width() * 0.25, badge.top() + badge.height() * 0.52);
    path.lineTo(badge.left() + badge.width() * 0.43, badge.top() + badge.height() * 0.70);
    path.lineTo(badge.left() + badge.width() * 0.76, badge.top() + badge.height() * 0.32);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const LogoTextLayout layout = productLogoTextLayout(size);
    if (layout.titlePixels > 0) {
        p.setFont(logoFont(layout.titlePixels, true));
        p.setPen(QColor(0x1f, 0x5f, 0x8b));
        p.drawText(layout.textArea.adjusted(0, 0, 0, -size.height() * 0.38), Qt::AlignLeft | Qt::AlignBottom,
                   productLogoTitle());
    }
    if (layout.subtitlePixels > 0) {
        p.setFont(logoFont(layout.subtitlePixels, false));
        p.setPen(QColor(0x55, 0x55, 0x55));
        p.drawText(layout.textArea.adjusted(0, size.height() * 0.66, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   productLogoSubtitle());
    }
    return pixmap;
}
