#pragma once

class QWidget;

// A layout is drawn for a window font of a given text height. Where the font
// measures otherwise here, places, sizes and font heights of the form and
// all its children are scaled in proportion; otherwise nothing changes.
void ScaleForm(QWidget& form, int designedTextHeight);
