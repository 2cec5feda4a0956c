#pragma once

class QStatusBar;
class QWidget;

namespace Ui {
class TPrinc;
}

namespace tempirel::window {

// How the window looks: the layout's fonts, the fixed colours of its
// surface, its pictures and glyph, the status bar's font and the program's
// icon.

// The layout's font on the window; set before its controls are made, so that
// they take it.
void setLayoutFont(QWidget& window);

// The colours, fonts and pictures of the window's controls, as laid out. A
// picture that does not decode is left out, with a line on standard error:
// the window works without it.
void setUpLook(QWidget& window, Ui::TPrinc& ui);

// The desktop's status font, a little smaller where the longest hint of the
// window would not fit the status bar whole.
void fitStatusFont(const QWidget& window, QStatusBar& statusBar);

// The program's icon, for this window and every box and dialog alike.
void installWindowIcon();

} // namespace tempirel::window
