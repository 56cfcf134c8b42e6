#pragma once
// Places controls in twips (1/1440 inch), as the window's design gives them.
// Each control keeps its twips geometry, so that code can read and change one
// of left, top, width or height without rounding drift; the pixel geometry
// follows at the screen's logical DPI (pixels = twips * dpi / 1440).

#include <QWidget>

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect &) const = default;
};

// Pixels for a length in twips at a DPI, rounded to the nearest pixel.
int twipsToPixels(int twips, qreal dpi);

// The twips geometry a control was given (zeros when never placed).
TwipsRect twipsGeometry(const QWidget *control);
void setTwipsGeometry(QWidget *control, const TwipsRect &rect);
void setTwipsLeft(QWidget *control, int left);
void setTwipsTop(QWidget *control, int top);
void setTwipsWidth(QWidget *control, int width);
void setTwipsHeight(QWidget *control, int height);
