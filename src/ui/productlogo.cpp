#include "ui/productlogo.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

QPixmap productLogo(const QSize &size)
{
    QPixmap pixmap(size);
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
    if (size.width() > size.height() * 2) {
        const QRectF textArea(badge.right() + size.height() / 6.0, 0,
                              size.width() - badge.right() - size.height() / 6.0, size.height());
        QFont title = QApplication::font();
        title.setBold(true);
        title.setPixelSize(int(size.height() * 0.42));
        p.setFont(title);
        p.setPen(QColor(0x1f, 0x5f, 0x8b));
        p.drawText(textArea.adjusted(0, 0, 0, -size.height() * 0.38), Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("Vorlith"));
        const QString subtitle = QStringLiteral("Positive Pay for QuickBooks Online");
        QFont sub = QApplication::font();
        int pixels = int(size.height() * 0.2);
        sub.setPixelSize(pixels);
        // Shrink the subtitle until it fits beside the badge.
        while (pixels > 6 && QFontMetricsF(sub).horizontalAdvance(subtitle) > textArea.width()) {
            sub.setPixelSize(--pixels);
        }
        p.setFont(sub);
        p.setPen(QColor(0x55, 0x55, 0x55));
        p.drawText(textArea.adjusted(0, size.height() * 0.66, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   subtitle);
    }
    return pixmap;
}
