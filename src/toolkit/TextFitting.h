#pragma once

#include <QFont>
#include <QString>

class QLineEdit;
class QWidget;

namespace tempirel::toolkit {

// The given font, or where the text is wider than width pixels in it, the
// same font at the largest smaller pixel size in which it fits (down to 1
// pixel). A font sized in points is returned as it is.
QFont fontFittingWidth(const QFont& font, const QString& text, int width);

// Keeps each text label of the form clear of the control to its right: a
// label whose text runs into it (drawn in another font than the layout's)
// gets the largest smaller size of its font in which it fits the room left,
// and takes the size of its text.
void keepLabelsClear(QWidget& form);

// The width that a line edit gives its text without scrolling it: where it
// draws its text (lineEditTextRect), less the caret's pixel.
int lineEditTextWidth(const QLineEdit& edit);

// Sets the text of a line edit so that it is shown whole and from its start:
// in the given font where it fits, else in a smaller size of it.
void setTextShownWhole(QLineEdit& edit, const QString& text, const QFont& font);

} // namespace tempirel::toolkit
