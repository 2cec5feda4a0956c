// The window system's news of a window's frame on Windows: the frame is the
// system's own, known as soon as the window is shown, so it is told once,
// just after the showing.

#include "ScreenCentring.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tempirel::toolkit {

FrameNews windowSystemFrameNews()
{
    return {[](QWidget& window, std::function<void(const QMargins&)> reported) -> std::unique_ptr<QObject> {
                auto listener = std::make_unique<QObject>();
                QTimer::singleShot(0, listener.get(),
                                   [target = QPointer<QWidget>(&window), reported = std::move(reported)] {
                                       if (!target)
                                           return;
                                       const QRect outer = target->frameGeometry();
                                       const QRect inner = target->geometry();
                                       reported(QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                                         outer.right() - inner.right(),
                                                         outer.bottom() - inner.bottom()));
                                   });
                return listener;
            },
            [](QObject& context, std::function<void()> over) { QTimer::singleShot(1000, &context, std::move(over)); }};
}

} // namespace tempirel::toolkit
