#pragma once

class QWidget;

namespace tempirel::toolkit {

// Centres a top-level window on its screen on its first showing, border and
// title bar counted, and never above or left of the screen's corner. A window
// manager tells the size of its frame only once the window is up (on X11,
// by the window's property _NET_FRAME_EXTENTS): the window is centred again,
// once, when its frame becomes known. Without a window manager the window has
// no frame and stays where it was put.
void centreOnScreen(QWidget& window);

} // namespace tempirel::toolkit
