#pragma once
// Characters that no written text may carry.

#include <QChar>

// A character that could end a line, a field or a whole text file in a
// reader: U+0000-U+001F, U+007F-U+009F, U+2028 and U+2029.
bool isControlChar(QChar c);
