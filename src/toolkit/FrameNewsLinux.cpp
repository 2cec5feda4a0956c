// The window system's news of a window's frame on X11: the window
// manager's _NET_FRAME_EXTENTS property. Chosen by CMake for Linux.

#include "ScreenCentring.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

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

// Listens on the X connection for the window manager's report of a
// window's frame, and reads the frame from the property itself: while the
// window manager is still taking the window in, Qt's own idea of the frame
// can be wrong for a moment.
class X11FrameListener : public QObject, public QAbstractNativeEventFilter {
public:
    X11FrameListener(QWidget& window, xcb_atom_t frameExtents, std::function<void(const QMargins&)> reported)
        : window_(window), frameExtents_(frameExtents), reported_(std::move(reported))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~X11FrameListener() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->atom == frameExtents_ && property->state == XCB_PROPERTY_NEW_VALUE &&
            property->window == window_.internalWinId()) {
            // After Qt itself has taken the news in.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Hearing it may end the listening, and this object.
                    if (const std::optional<QMargins> frame = reportedFrame()) {
                        const auto reported = reported_;
                        reported(*frame);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::optional<QMargins> reportedFrame() const
    {
        xcb_connection_t* connection = x11Connection();
        if (!connection)
            return std::nullopt;
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, static_cast<xcb_window_t>(window_.internalWinId()),
                                                    frameExtents_, XCB_ATOM_CARDINAL, 0, 4),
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

    QWidget& window_;
    const xcb_atom_t frameExtents_;
    const std::function<void(const QMargins&)> reported_;
};

} // namespace

FrameNews windowSystemFrameNews()
{
    return {[](QWidget& window, std::function<void(const QMargins&)> reported) -> std::unique_ptr<QObject> {
                const xcb_atom_t frameExtents = frameExtentsAtom();
                if (frameExtents == XCB_ATOM_NONE)
                    return nullptr;
                return std::make_unique<X11FrameListener>(window, frameExtents, std::move(reported));
            },
            // Window managers report the frame as they map the window; a
            // report after this is taken for none, lest the window jump
            // away from where the user may have moved it.
            [](QObject& context, std::function<void()> over) { QTimer::singleShot(5000, &context, std::move(over)); }};
}

} // namespace tempirel::toolkit
