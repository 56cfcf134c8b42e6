#pragma once
// Finds the texts a window shows cut, measured with each control's own font
// metrics against the room the control gives its text.

#include <QStringList>

class QWidget;

// One line per visible label, check box, option button or pick list under
// top whose text does not fit: its name, its text and the room it lacks. A
// wrapping label counts as cut when its lines need more height than it has
// or one of its words is wider than it is. A control placed over the right
// part of a label takes that part from the label's room. A pick list counts
// its entries too.
QStringList cutTexts(const QWidget *top);
