#pragma once
// The product logo shown by the main window, the About box and the success
// window, and the window icon.

#include <QPixmap>
#include <QRectF>
#include <QSize>

// The logo drawn at size: a badge with a check mark; a wide size adds the
// product name and its line beside the badge. size is in device-independent
// pixels; the picture holds devicePixelRatio device pixels for each, so that
// it stays sharp on a scaled screen.
QPixmap productLogo(const QSize &size, qreal devicePixelRatio = 1.0);

// Where the words of a wide logo go and how large they are drawn, so that
// neither runs past the logo's edge: the name shrinks to fit its room, and
// the line under it is left out (0) when it would have to shrink below a
// readable size. A logo too narrow for words gives titlePixels 0.
struct LogoTextLayout {
    QRectF textArea;
    int titlePixels = 0;
    int subtitlePixels = 0;
};
LogoTextLayout productLogoTextLayout(const QSize &size);

// The words beside the badge.
QString productLogoTitle();
QString productLogoSubtitle();
