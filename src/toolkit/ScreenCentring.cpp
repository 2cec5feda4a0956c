#include "ScreenCentring.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QMargins>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include <xcb/xcb.h>

namespace tempirel::toolkit {

namespace {

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The atom by which an X window manager reports the size of its frame
// around a window (_NET_FRAME_EXTENTS); none off X11.
xcb_atom_t frameExtentsAtom()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return XCB_ATOM_NONE;
    static constexpr char Name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof Name - 1, Name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

class Centring : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Centring(QWidget& window) : QObject(&window), window_(window), frameExtents_(frameExtentsAtom())
    {
        if (frameExtents_ != XCB_ATOM_NONE)
            QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Centring() override
    {
        if (frameExtents_ != XCB_ATOM_NONE)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show && !shown_ && !event->spontaneous()) {
            // Shown again after a minimise: no new centring.
            shown_ = true;
            centre();
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || frameKnown_)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->atom == frameExtents_ && property->state == XCB_PROPERTY_NEW_VALUE &&
            property->window == window_.internalWinId()) {
            // After Qt itself has taken the news in.
            QMetaObject::invokeMethod(this, [this] { frameReported(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // The frame as the window manager reports it, read from the property
    // itself: while the window manager is still taking the window in, Qt's
    // own idea of the frame can be wrong for a moment.
    std::optional<QMargins> reportedFrame() const
    {
        xcb_connection_t* connection = x11Connection();
        if (!connection)
            return std::nullopt;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, static_cast<xcb_window_t>(window_.internalWinId()), frameExtents_,
                             XCB_ATOM_CARDINAL, 0, 4),
            nullptr);
        std::optional<QMargins> margins;
        if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
            xcb_get_property_value_length(reply) == 16) {
            // Left, right, top, bottom, in device pixels.
            const auto* value = static_cast<const quint32*>(xcb_get_property_value(reply));
            const double ratio = window_.devicePixelRatioF();
            const auto scaled = [ratio](quint32 pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
            margins = QMargins(scaled(value[0]), scaled(value[2]), scaled(value[1]), scaled(value[3]));
        }
        std::free(reply);
        return margins;
    }

    void frameReported()
    {
        if (!shown_ || frameKnown_)
            return;
        const std::optional<QMargins> frame = reportedFrame();
        if (!frame || frame->isNull())
            return;
        frameKnown_ = true;
        centre(*frame);
    }

    void centre(const QMargins& frame = {})
    {
        const QScreen* screen = window_.screen();
        if (!screen)
            return;
        const QRect area = screen->geometry();
        const QSize client = window_.size();
        const QSize outer = client.grownBy(frame);
        const QPoint outerPlace(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                                area.y() + std::max(0, (area.height() - outer.height()) / 2));
        // Placed by its client area, which no window system takes for the
        // frame's place.
        window_.setGeometry(QRect(outerPlace + QPoint(frame.left(), frame.top()), client));
    }

    QWidget& window_;
    const xcb_atom_t frameExtents_;
    bool shown_ = false;
    bool frameKnown_ = false;
};

} // namespace

void centreOnScreen(QWidget& window)
{
    window.installEventFilter(new Centring(window));
}

} // namespace tempirel::toolkit
