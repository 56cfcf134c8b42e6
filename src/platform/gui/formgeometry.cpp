#include "platform/gui/formgeometry.h"

#include <QVariant>

#include <cmath>

namespace {

const char *const kTwipsProperty = "twipsGeometry";

} // namespace

int twipsToPixels(int twips, qreal dpi)
{
    return int(std::lround(twips * dpi / 1440.0));
}

TwipsRect twipsGeometry(const QWidget *control)
{
    const QRect r = control->property(kTwipsProperty).toRect();
    return {r.x(), r.y(), r.width(), r.height()};
}

void setTwipsGeometry(QWidget *control, const TwipsRect &rect)
{
    control->setProperty(kTwipsProperty, QRect(rect.left, rect.top, rect.width, rect.height));
    const qreal dpiX = control->logicalDpiX();
    const qreal dpiY = control->logicalDpiY();
    // Edges are converted, not sizes, so that neighbouring controls meet
    // exactly where their twips meet.
    const int left = twipsToPixels(rect.left, dpiX);
    const int top = twipsToPixels(rect.top, dpiY);
    const int right = twipsToPixels(rect.left + rect.width, dpiX);
    const int bottom = twipsToPixels(rect.top + rect.height, dpiY);
    control->setGeometry(left, top, right - left, bottom - top);
}

namespace {

void setTwipsPart(QWidget *control, int TwipsRect::*part, int value)
{
    TwipsRect r = twipsGeometry(control);
    r.*part = value;
    setTwipsGeometry(control, r);
}

} // namespace

void setTwipsLeft(QWidget *control, int left)
{
    setTwipsPart(control, &TwipsRect::left, left);
}

void setTwipsTop(QWidget *control, int top)
{
    setTwipsPart(control, &TwipsRect::top, top);
}

void setTwipsWidth(QWidget *control, int width)
{
    setTwipsPart(control, &TwipsRect::width, width);
}

void setTwipsHeight(QWidget *control, int height)
{
    setTwipsPart(control, &TwipsRect::height, height);
}
