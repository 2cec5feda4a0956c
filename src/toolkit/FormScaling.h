#pragma once

class QWidget;

namespace tempirel::toolkit {

// A layout is drawn for a window font of a given text height. Where the font
// measures otherwise here, places, sizes and font heights of the form and
// all its children are scaled in proportion, and so are the pictures of its
// labels and the icons of its buttons; otherwise nothing changes.
void scaleForm(QWidget& form, int designedTextHeight);

} // namespace tempirel::toolkit
