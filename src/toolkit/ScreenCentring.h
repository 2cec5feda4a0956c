#pragma once

#include <functional>
#include <memory>

class QMargins;
class QObject;
class QWidget;

namespace tempirel::toolkit {

// Where a window hears of the size of the frame its window manager puts
// around it, and how long it waits to hear.
struct FrameNews {
    // Starts listening for reports of the window's frame, each passed to
    // `reported`; ends when the returned object is destroyed. Null when the
    // window system tells no frame (Wayland; X11 reports it by the window's
    // property _NET_FRAME_EXTENTS).
    std::function<std::unique_ptr<QObject>(QWidget& window, std::function<void(const QMargins&)> reported)> listen;
    // Calls `over` once the wait for the frame is over, unless `context` is
    // gone by then.
    std::function<void(QObject& context, std::function<void()> over)> wait;
};

// The window system's news, waited for a few seconds: a window manager that
// never reports a frame (weston's for Xwayland) keeps no window listening.
FrameNews windowSystemFrameNews();

// Centres a top-level window on its screen on its first showing, border and
// title bar counted, and never above or left of the screen's corner. A window
// manager tells the size of its frame only once the window is up: the window
// is centred without it at once, and again, once, if the frame becomes known
// while it is waited for. Without a window manager the window has no frame
// and stays where it was put; on Wayland the compositor places it.
void centreOnScreen(QWidget& window, const FrameNews& news = windowSystemFrameNews());

} // namespace tempirel::toolkit
