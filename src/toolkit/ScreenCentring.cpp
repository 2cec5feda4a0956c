#include "ScreenCentring.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tempirel::toolkit {

namespace {

class Centring : public QObject {
public:
    explicit Centring(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::Show) {
            // Shown again after a minimise: no new centring.
            if (!shown_ && !event->spontaneous()) {
                shown_ = true;
                centre();
            }
        } else if (shown_ && !frameKnown_ && window_.frameGeometry() != window_.geometry()) {
            // No event of its own tells that the frame became known; the
            // next event of any kind (a paint, at the latest the activation)
            // finds it.
            frameKnown_ = true;
            centre();
        }
        return false;
    }

private:
    void centre()
    {
        const QScreen* screen = window_.screen();
        if (!screen)
            return;
        const QRect area = screen->geometry();
        const QSize outer = window_.frameGeometry().size();
        window_.move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                     area.y() + std::max(0, (area.height() - outer.height()) / 2));
    }

    QWidget& window_;
    bool shown_ = false;
    bool frameKnown_ = false;
};

} // namespace

void centreOnScreen(QWidget& window)
{
    window.installEventFilter(new Centring(window));
}

} // namespace tempirel::toolkit
