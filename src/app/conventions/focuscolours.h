#pragma once
// Focus colours: the edit or grid with the focus is painted in the window colour, the others in the
// inactive-border colour, so the eye finds the field being typed in.

#include <QColor>

class QWidget;

namespace conventions {

QColor windowColour();         // the palette's base colour of text fields
QColor inactiveBorderColour(); // the classic Windows inactive-border grey

// Every edit and grid inside the area (the area included) takes the inactive colour now and follows
// its focus from then on. Call it once per window, after its controls exist.
void installFocusColours(QWidget *area);

} // namespace conventions
