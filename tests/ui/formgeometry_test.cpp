#include "platform/gui/formgeometry.h"

#include <gtest/gtest.h>

TEST(FormGeometry, ConvertsTwipsAtTheScreenDpi)
{
    EXPECT_EQ(twipsToPixels(1440, 96), 96);
    EXPECT_EQ(twipsToPixels(3420, 96), 228);
    EXPECT_EQ(twipsToPixels(2830, 96), 189); // 188.67 rounds up
    EXPECT_EQ(twipsToPixels(1440, 144), 144);
    EXPECT_EQ(twipsToPixels(0, 96), 0);
}

TEST(FormGeometry, KeepsTwipsExactWhilePixelsFollow)
{
    QWidget parent;
    QWidget *control = new QWidget(&parent);
    setTwipsGeometry(control, {1380, 3420, 1700, 320});
    setTwipsLeft(control, 2830);
    setTwipsWidth(control, 1425);
    EXPECT_EQ(twipsGeometry(control), (TwipsRect{2830, 3420, 1425, 320}));
    const qreal dpi = control->logicalDpiX();
    EXPECT_EQ(control->x(), twipsToPixels(2830, dpi));
    EXPECT_EQ(control->x() + control->width(), twipsToPixels(2830 + 1425, dpi));
}
