#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

#include "HintTimers.h"

class QLabel;
class QWidget;

namespace tempirel::toolkit {

// The name of the property that holds a control's hint. The window's layout
// (main.ui) sets it under this name as well, as a dynamic property.
inline constexpr char HintProperty[] = "hint";

// A hint reads "short part|long part": the tooltip shows the short part, the
// status bar the long one. It is split at the first "|"; a hint without "|"
// serves whole as both.
QString shortHint(const QString& hint);
QString longHint(const QString& hint);

// The hint of a control: its own hint property when that is not empty, else
// the nearest ancestor's within its window (a radio button inside a group
// takes the group's), else empty.
QString hintOf(const QWidget* widget);

// Not Qt's tooltips and status tips: Qt starts a tooltip's pause again on
// every move and sets the status text on entering and leaving, unlike below.
//
// Shows the hints of the control under the mouse pointer, for the whole
// application: the short hint in a tooltip of our own (Qt's tooltip events are
// swallowed), the long hint through a status callback.
//
// The tooltip shows once the pointer has been on a control for the show pause
// (moving within the control does not start the pause again) and goes after
// the hide pause, when the pointer leaves the control, or on a click or a
// key; moving on to another control while it is up shows that control's at
// once.
//
// The pointer is followed from the mouse events themselves, so that disabled
// controls count too and synthetic events work. Whenever the program is idle
// after pointer activity, the long hint of the control under the pointer
// becomes the current hint; only a change of it is written. The current hint
// starts empty, so nothing is written until the pointer first rests over a
// control with a long hint.
//
// Installs itself as an application event filter; must not outlive the
// QApplication. Constructing it starts nothing.
class HintManager : public QObject {
    Q_OBJECT
public:
    // Receives each new current hint; it should not throw (an exception from
    // it is logged and dropped so that it never leaves into Qt).
    using StatusWriter = std::function<void(const QString&)>;

    explicit HintManager(StatusWriter statusWriter, const HintTimerFactory& timers = realHintTimers(),
                         QObject* parent = nullptr);
    ~HintManager() override;

    HintManager(const HintManager&) = delete;
    HintManager& operator=(const HintManager&) = delete;

    // The long hint last taken as current (empty at start).
    const QString& currentHint() const noexcept { return current_; }

    // The tooltip as it is on screen: whether one is up, its text (empty when
    // none is) and its place in global coordinates.
    bool tipShown() const;
    QString tipText() const;
    QRect tipGeometry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerAt(QObject* receiver, QEvent* event);
    void pointerLeft(QObject* receiver);
    void scheduleUpdate();
    void update();
    void pauseElapsed();
    void showTip(const QString& text);
    void hideTip();
    void cancelTip();
    QWidget* topLevelOf(QObject* receiver) const;
    void placeTip();
    void writeStatus(const QString& text);

    StatusWriter writeStatus_;
    QString current_;

    QPointer<QWidget> under_;      // deepest widget under the pointer; null outside our windows
    QPoint pointerGlobal_;         // last known pointer position, for placing the tooltip
    QPointer<QWidget> tipControl_; // the control the tooltip logic last saw the pointer on

    QTimer idleTimer_;                      // zero timeout: runs once the pending events are handled
    std::unique_ptr<HintTimer> pauseTimer_; // pointer at rest on a control
    std::unique_ptr<HintTimer> hideTimer_;  // tooltip on screen
    std::unique_ptr<QLabel> tip_;           // made on first use
};

} // namespace tempirel::toolkit
