#include "Hints.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <utility>

namespace tempirel::toolkit {

namespace {

// Where the tooltip goes relative to the pointer: just below the arrow, or
// above the pointer when there is no room below.
constexpr int TipBelowPointer = 20;
constexpr int TipAbovePointer = 4;

// The tooltip window: plain text in the platform's tooltip colours and font.
// It never takes the mouse, so the pointer stays over the control beneath.
class HintWindow final : public QLabel {
public:
    HintWindow() : QLabel(nullptr, Qt::ToolTip | Qt::BypassGraphicsProxyWidget | Qt::WindowTransparentForInput)
    {
        setObjectName(QStringLiteral("HintWindow"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::NoFrame);
        ensurePolished();
        setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QStylePainter painter(this);
            QStyleOptionFrame option;
            option.initFrom(this);
            painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
        }
        QLabel::paintEvent(event);
    }
};

// The deepest widget of a window at a point of it, the window itself over
// bare area, null outside it. Disabled widgets count; widgets that let the
// mouse through do not.
QWidget* controlAt(QWidget* top, QPoint pos)
{
    if (!top || !top->isVisible() || !top->rect().contains(pos))
        return nullptr;
    QWidget* child = top->childAt(pos);
    return child ? child : top;
}

} // namespace

QString shortHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString hintOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        QString hint = w->property(HintProperty).toString();
        if (!hint.isEmpty())
            return hint;
        if (w->isWindow())
            break;
    }
    return {};
}

HintManager::HintManager(StatusWriter statusWriter, const HintTimerFactory& timers, QObject* parent)
    : QObject(parent), writeStatus_(std::move(statusWriter)),
      pauseTimer_(timers(HintPause::Show, [this] { pauseElapsed(); })),
      hideTimer_(timers(HintPause::Hide, [this] { hideTip(); }))
{
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(0);
    connect(&idleTimer_, &QTimer::timeout, this, &HintManager::update);

    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    else
        qWarning("HintManager: no application object, hints stay off");
}

HintManager::~HintManager()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool HintManager::tipShown() const { return tip_ && tip_->isVisible(); }

QString HintManager::tipText() const { return tipShown() ? tip_->text() : QString(); }

QRect HintManager::tipGeometry() const { return tipShown() ? tip_->geometry() : QRect(); }

bool HintManager::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // Our tooltip replaces Qt's; nothing else may show one.
        return watched->isWidgetType();
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::MouseButtonRelease: pointerAt(watched, event); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        pointerAt(watched, event);
        cancelTip();
        break;
    case QEvent::Leave: pointerLeft(watched); break;
    case QEvent::NonClientAreaMouseMove:
        // Over a window's frame: no control is under the pointer.
        under_ = nullptr;
        scheduleUpdate();
        break;
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::WindowDeactivate: cancelTip(); break;
    default: break;
    }
    return false;
}

QWidget* HintManager::topLevelOf(QObject* receiver) const
{
    if (receiver->isWidgetType())
        return static_cast<QWidget*>(receiver)->window();
    if (receiver->isWindowType()) {
        const auto* window = static_cast<QWindow*>(receiver);
        const QWidgetList tops = QApplication::topLevelWidgets();
        const auto found = std::find_if(tops.cbegin(), tops.cend(),
                                        [window](const QWidget* w) { return w->windowHandle() == window; });
        return found == tops.cend() ? nullptr : *found;
    }
    return nullptr;
}

void HintManager::pointerAt(QObject* receiver, QEvent* event)
{
    // The position comes from the event, not from QCursor, which synthetic
    // events do not move. Events reach us both at the window and at the
    // widgets; either gives the same point of the window.
    const auto* point = dynamic_cast<const QSinglePointEvent*>(event);
    if (!point || !(receiver->isWidgetType() || receiver->isWindowType()))
        return;
    QWidget* top = topLevelOf(receiver);
    if (top && top == tip_.get())
        return;
    QPoint pos = point->position().toPoint();
    if (top && receiver->isWidgetType())
        pos = static_cast<QWidget*>(receiver)->mapTo(top, pos);
    if (top) {
        under_ = controlAt(top, pos);
        pointerGlobal_ = top->mapToGlobal(pos);
    } else {
        under_ = nullptr; // a window that is not one of our widgets
    }
    scheduleUpdate();
}

void HintManager::pointerLeft(QObject* receiver)
{
    QWidget* left = receiver->isWidgetType() ? static_cast<QWidget*>(receiver) : topLevelOf(receiver);
    if (!left || left == tip_.get())
        return;
    // After a move the pointer is placed already and this changes nothing;
    // it matters when the pointer leaves a window, or a Leave comes alone.
    if (under_ && (under_ == left || left->isAncestorOf(under_)))
        under_ = left->isWindow() ? nullptr : left->parentWidget();
    scheduleUpdate();
}

void HintManager::scheduleUpdate()
{
    // Not restarted while pending, so a stream of moves cannot put it off.
    if (!idleTimer_.isActive())
        idleTimer_.start();
}

void HintManager::update()
{
    QWidget* control = under_.data();
    const QString hint = hintOf(control);

    const QString longPart = longHint(hint);
    if (longPart != current_) {
        current_ = longPart;
        writeStatus(current_);
    }

    if (control == tipControl_.data()) {
        // Still on the same control; but if the tooltip's control went away, so does the tooltip.
        if (!control)
            hideTip();
        return;
    }
    tipControl_ = control;
    pauseTimer_->stop();
    const QString shortPart = shortHint(hint);
    if (shortPart.isEmpty())
        hideTip();
    else if (tipShown())
        showTip(shortPart); // moving on while a tooltip is up: no new pause
    else
        pauseTimer_->start();
}

void HintManager::pauseElapsed()
{
    QWidget* control = tipControl_.data();
    if (!control || control != under_.data() || !control->isVisible())
        return;
    const QString shortPart = shortHint(hintOf(control));
    if (!shortPart.isEmpty())
        showTip(shortPart);
}

void HintManager::showTip(const QString& text)
{
    if (!tip_)
        tip_ = std::make_unique<HintWindow>();
    tip_->setText(text);
    tip_->adjustSize();
    placeTip();
    tip_->show();
    hideTimer_->start();
}

void HintManager::placeTip()
{
    const QSize size = tip_->size();
    QPoint at = pointerGlobal_ + QPoint(0, TipBelowPointer);
    const QScreen* screen = QGuiApplication::screenAt(pointerGlobal_);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (at.y() + size.height() > area.bottom() + 1)
            at.setY(pointerGlobal_.y() - TipAbovePointer - size.height());
        // min before max: a tip wider than the screen sticks to its left edge.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    }
    tip_->move(at);
}

void HintManager::hideTip()
{
    hideTimer_->stop();
    if (tip_)
        tip_->hide();
}

void HintManager::cancelTip()
{
    // A click or a key takes the tooltip away; it comes back only on another control.
    pauseTimer_->stop();
    hideTip();
}

void HintManager::writeStatus(const QString& text)
{
    if (!writeStatus_)
        return;
    try {
        writeStatus_(text);
    } catch (const std::exception& error) {
        qWarning("HintManager: status callback failed: %s", error.what());
    } catch (...) {
        qWarning("HintManager: status callback failed");
    }
}

} // namespace tempirel::toolkit
