/*
 * Puts off work until a widget's first paint: an event filter owned by the widget waits for the
 * Paint event, removes itself and queues the work on the event loop.
 */
#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tempirel::toolkit {

namespace {

class FirstPaintWatcher final : public QObject {
public:
    FirstPaintWatcher(QWidget& widget, base::ErrorBoundary& boundary, std::function<void()> work)
        : QObject(&widget), widget_(widget), boundary_(boundary), work_(std::move(work))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &widget_ && event->type() == QEvent::Paint) {
            boundary_.run([this] {
                // Removed first, so that a second paint cannot queue the work again.
                widget_.removeEventFilter(this);
                // Queued, so that the paint under way reaches the screen first.
                QTimer::singleShot(0, &widget_,
                                   [&boundary = boundary_, work = std::move(work_)] { boundary.run(work); });
                // Not deleted at once, because this object's own eventFilter is still running.
                deleteLater();
            });
        }
        // The event passes on, so the widget still paints itself.
        return false;
    }

private:
    QWidget& widget_;
    base::ErrorBoundary& boundary_;
    std::function<void()> work_;
};

} // namespace

void afterFirstPaint(QWidget& widget, base::ErrorBoundary& boundary, std::function<void()> work)
{
    new FirstPaintWatcher(widget, boundary, std::move(work));
}

} // namespace tempirel::toolkit
