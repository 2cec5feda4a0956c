#include "MaskExitGuard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "MaskEdit.h"

namespace tempirel::field {

namespace {

// The widget that Qt gives the focus to when `widget` is clicked at `pos`,
// or none: the nearest enabled widget from there up whose policy (and that
// of its focus proxy) takes clicks, the search ending at the window or at a
// widget that already has the focus.
QWidget* clickFocusTaker(QWidget* widget, QPoint pos)
{
    while (widget) {
        QWidget* taker = widget;
        while (taker->focusProxy())
            taker = taker->focusProxy();
        if (widget->isEnabled() && widget->rect().contains(pos) && (widget->focusPolicy() & Qt::ClickFocus) &&
            (taker->focusPolicy() & Qt::ClickFocus))
            return taker;
        if (widget->isWindow() || taker->hasFocus())
            return nullptr;
        pos += widget->pos();
        widget = widget->parentWidget();
    }
    return nullptr;
}

} // namespace

MaskExitGuard::MaskExitGuard(QObject* parent) : QObject(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void MaskExitGuard::swallowRelease(QObject* receiver, Qt::MouseButton button)
{
    releaseReceiver_ = receiver;
    releaseButton_ = button;
}

bool MaskExitGuard::refusesClick(QWindow* window, const QMouseEvent& press) const
{
    auto* edit = qobject_cast<MaskEdit*>(QApplication::focusWidget());
    if (!edit || !edit->checkFails() || QApplication::activePopupWidget() || QWidget::mouseGrabber())
        return false;
    QWidget* top = edit->window();
    if (top->windowHandle() != window)
        return false; // another window: an activation, not leaving the field
    const QPoint pos = press.position().toPoint();
    QWidget* target = top->childAt(pos);
    if (!target)
        target = top;
    QWidget* taker = clickFocusTaker(target, target->mapFrom(top, pos));
    if (!taker || taker == edit)
        return false;
    return !edit->validateExit();
}

bool MaskExitGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut: {
        // A click delivered straight to a widget moves the focus before any
        // filter sees the press; the field takes the focus back itself, and
        // the press that follows at once is eaten here.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* edit = qobject_cast<MaskEdit*>(watched);
        if (edit && reason == Qt::MouseFocusReason && edit->refusesFocusOut(reason)) {
            pressPending_ = true;
            QTimer::singleShot(0, this, [this] { pressPending_ = false; });
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* press = static_cast<QMouseEvent*>(event);
        // The window's press comes before Qt moves the focus for it: the
        // check runs while the focus is still in the field.
        const bool refused =
            (pressPending_ && watched->isWidgetType()) ||
            (watched->isWindowType() && event->spontaneous() && refusesClick(static_cast<QWindow*>(watched), *press));
        if (!refused) {
            releaseReceiver_ = nullptr; // a release still awaited was lost to the error box
            return false;
        }
        pressPending_ = false;
        swallowRelease(watched, press->button());
        press->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* release = static_cast<QMouseEvent*>(event);
        if (!releaseReceiver_ || watched != releaseReceiver_ || release->button() != releaseButton_)
            return false;
        releaseReceiver_ = nullptr;
        release->accept();
        return true;
    }
    default: return false;
    }
}

} // namespace tempirel::field
