#pragma once
// The product logo shown by the main window and the About box, and the
// window icon.

#include <QPixmap>
#include <QSize>

// The logo drawn at size: a badge with a check mark; a wide size adds the
// product name and its line beside the badge.
QPixmap productLogo(const QSize &size);
