/*
 * Centres a window on its screen when it is first shown, and once more if its frame's margins are
 * then reported. An event filter first places the window by its client size alone, then a listener
 * waits for the margins that correct this. The call must come before that first show.
 */
#include "ScreenCentring.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tempirel::toolkit {

namespace {

class Centring : public QObject {
public:
    Centring(QWidget& window, const FrameNews& news) : QObject(&window), window_(window), news_(news) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show && !shown_ && !event->spontaneous()) {
            // Shown again after a minimise: no new centring.
            shown_ = true;
            centre();
            listener_ = news_.listen(window_, [this](const QMargins& frame) { frameReported(frame); });
            if (listener_)
                news_.wait(*this, [this] { listener_.reset(); });
        }
        return false;
    }

private:
    void frameReported(const QMargins& frame)
    {
        // Heard once, and only while waited for.
        if (!listener_ || frame.isNull())
            return;
        // Stops listening before the window moves, so the correction happens once.
        listener_.reset();
        centre(frame);
    }

    void centre(const QMargins& frame = {})
    {
        const QScreen* screen = window_.screen();
        if (!screen)
            return;
        const QRect area = screen->geometry();
        const QSize client = window_.size();
        // On a 1920x1080 screen at (0,0), a 400x300 client with margins 8, 31, 8, 8 (left, top,
        // right, bottom) gives outer 416x339, placed at (752,370), and the client at (760,401).
        const QSize outer = client.grownBy(frame);
        const QPoint outerPlace(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                                area.y() + std::max(0, (area.height() - outer.height()) / 2));
        // Placed by its client area, which no window system takes for the
        // frame's place.
        window_.setGeometry(QRect(outerPlace + QPoint(frame.left(), frame.top()), client));
    }

    QWidget& window_;
    const FrameNews news_;
    std::unique_ptr<QObject> listener_;
    bool shown_ = false;
};

} // namespace

// The filter is the window's child and is deleted with it.
void centreOnScreen(QWidget& window, const FrameNews& news) { window.installEventFilter(new Centring(window, news)); }

} // namespace tempirel::toolkit
