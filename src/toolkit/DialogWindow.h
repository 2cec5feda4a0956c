#pragma once

#include <Qt>

class QWidget;

namespace tempirel::toolkit {

// A modal box of the program: a title bar with the close button, and neither
// minimise nor maximise. A minimised modal box would leave the program's
// other windows disabled with nothing on the screen to answer.
inline constexpr Qt::WindowFlags DialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Makes a parentless box, about to be shown, belong to the program's active
// window for the window manager: a window manager that offers to minimise
// the box anyway then minimises and restores the two together.
void belongToActiveWindow(QWidget& box);

} // namespace tempirel::toolkit
