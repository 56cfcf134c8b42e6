#pragma once
// Controls placed by hand are sized for the font the design was drawn in; a
// machine with other fonts may need more room for the same text. This gives
// each text the room it needs where the window has it, so that no caption,
// note, check box or pick list shows its text cut.

class QWidget;

// For each visible label, check box, option button and pick list directly
// under container whose text does not fit it: the control grows to the right
// into the free room beside it (up to the next visible control level with
// it, or near the container's right edge; a control placed over a label's
// right part ends the label's room). A label that still does not fit
// wraps its words and takes the free room below it, then above it. Each run
// starts from the controls' places in twips (formgeometry.h), which it never
// changes; run it again whenever texts, places or shown controls change.
void fitTextsToRoom(QWidget *container);
