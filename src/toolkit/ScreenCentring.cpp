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
        switch (event->type()) {
        case QEvent::Show:
            // Shown again after a minimise: no new centring.
            if (!shown_ && !event->spontaneous()) {
                shown_ = true;
                centre();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
        case QEvent::WindowActivate:
        case QEvent::ActivationChange:
            if (shown_ && !frameKnown_ && window_.frameGeometry() != window_.geometry()) {
                frameKnown_ = true;
                centre();
            }
            break;
        default:
            break;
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
