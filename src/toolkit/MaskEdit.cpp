#include "MaskEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWindow>

#include <string>
#include <utility>

#include "ErrorBoundary.h"

namespace {

// Room between the frame and the text, as in a line edit.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

// Focus taken for good, as opposed to a window deactivated or a popup or
// menu opened for a while.
bool IsLeaving(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

Qt::KeyboardModifiers Modifiers(const QKeyEvent& key) { return key.modifiers() & ~Qt::KeypadModifier; }

bool IsEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// Text that a key types: printable and without Ctrl or Alt.
bool IsTyping(const QKeyEvent& key)
{
    if (Modifiers(key) & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

bool IsPlainTab(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The widget that Qt gives the focus to when `widget` is clicked at `pos`,
// or none: the nearest enabled widget from there up whose policy (and that
// of its focus proxy) takes clicks, the search ending at the window or at a
// widget that already has the focus.
QWidget* ClickFocusTaker(QWidget* widget, QPoint pos)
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

// Drops what it catches: the boundary of a field whose window has not set
// its own yet.
IErrorBoundary& SilentBoundary()
{
    static class : public IErrorBoundary {
    public:
        void Run(const std::function<void()>& handler) noexcept override
        {
            try {
                handler();
            } catch (...) {
            }
        }
    } silent;
    return silent;
}

} // namespace

MaskEdit::MaskEdit(QWidget* parent) : MaskEdit(SilentBoundary(), parent) {}

MaskEdit::MaskEdit(IErrorBoundary& boundary, QWidget* parent)
    : QWidget(parent), boundary_(&boundary), beeper_([] { QApplication::beep(); })
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString MaskEdit::text() const { return QString::fromLatin1(model_.ReadText()); }

QString MaskEdit::shownText() const { return QString::fromLatin1(model_.Text()); }

void MaskEdit::setText(const QString& text)
{
    // Position by position: a character past ASCII only has to stay one
    // character that is no digit.
    std::string ascii;
    for (const QChar c : text.left(MaskEditModel::Length))
        ascii += c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?';
    model_.SetText(ascii);
    update();
}

bool MaskEdit::isChanged() const { return model_.IsChanged(); }

int MaskEdit::caretPosition() const { return model_.Caret(); }

int MaskEdit::selectionStart() const { return model_.SelStart(); }

int MaskEdit::selectionLength() const { return model_.SelLength(); }

void MaskEdit::selectAll()
{
    model_.SelectAll();
    update();
}

void MaskEdit::setBeeper(std::function<void()> beeper) { beeper_ = std::move(beeper); }

bool MaskEdit::checkFails() const { return model_.CheckFails(); }

bool MaskEdit::RefusesFocusOut(Qt::FocusReason reason) const
{
    // A field being hidden or disabled cannot keep the focus.
    return IsLeaving(reason) && checkFails() && isVisible() && isEnabled();
}

bool MaskEdit::validateExit()
{
    if (!checkFails())
        return true;
    if (!hasFocus()) {
        entered_ = true; // a return, not an entry: the text to restore stays
        setFocus(Qt::OtherFocusReason);
    }
    model_.FailCheck();
    update();
    ReportFailure();
    return false;
}

void MaskEdit::ReportFailure()
{
    boundary_->Run([this] {
        beeper_();
        throw EMaskError();
    });
}

template <typename Edit>
void MaskEdit::ApplyEdit(Edit edit)
{
    const int beeps = model_.Beeps();
    edit();
    update();
    if (model_.Beeps() != beeps)
        beeper_();
}

void MaskEdit::Copy() const
{
    if (model_.SelLength() > 0)
        QGuiApplication::clipboard()->setText(QString::fromLatin1(model_.SelectedText()));
}

void MaskEdit::Cut()
{
    if (model_.SelLength() == 0)
        return;
    Copy();
    model_.Cut();
    update();
}

void MaskEdit::Paste()
{
    const std::string clip = QGuiApplication::clipboard()->text().toStdString();
    ApplyEdit([&] { model_.Paste(clip); });
}

bool MaskEdit::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Keys the field uses are not shortcuts while it has the focus;
        // Ctrl+Enter is never taken here.
        auto* key = static_cast<QKeyEvent*>(event);
        if (WantsKey(*key)) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        // Before QWidget moves the focus along the tab chain.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsPlainTab(*key) && checkFails()) {
            validateExit();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

bool MaskEdit::WantsKey(const QKeyEvent& key) const
{
    if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Paste) ||
        key.matches(QKeySequence::SelectAll))
        return true;
    if (IsEditingKey(key.key()))
        return !(Modifiers(key) & ~Qt::ShiftModifier);
    if (key.key() == Qt::Key_Escape)
        return Modifiers(key) == Qt::NoModifier && model_.IsChanged();
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return false;
    return IsTyping(key);
}

void MaskEdit::keyPressEvent(QKeyEvent* event)
{
    bool handled = true;
    boundary_->Run([&] { handled = HandleKey(*event); });
    event->setAccepted(handled);
}

bool MaskEdit::HandleKey(const QKeyEvent& key)
{
    if (key.matches(QKeySequence::Copy)) {
        Copy();
        return true;
    }
    if (key.matches(QKeySequence::Cut)) {
        Cut();
        return true;
    }
    if (key.matches(QKeySequence::Paste)) {
        Paste();
        return true;
    }
    if (key.matches(QKeySequence::SelectAll)) {
        selectAll();
        return true;
    }

    const Qt::KeyboardModifiers modifiers = Modifiers(key);
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool plain = modifiers == Qt::NoModifier;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter checks a changed field; otherwise it is the window's, and
        // Ctrl+Enter always is.
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || !checkFails())
            return false;
        validateExit();
        return true;
    case Qt::Key_Escape:
        if (!plain || !model_.IsChanged())
            return false;
        ApplyEdit([&] { model_.Escape(); });
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (!plain)
            return false;
        ApplyEdit([&] { key.key() == Qt::Key_Delete ? model_.Delete() : model_.Backspace(); });
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (!plain && !shift)
            return false;
        using Move = MaskEditModel::CaretMove;
        const Move move = key.key() == Qt::Key_Left    ? Move::Left
                          : key.key() == Qt::Key_Right ? Move::Right
                          : key.key() == Qt::Key_Home  ? Move::Home
                                                       : Move::ToEnd;
        ApplyEdit([&] { model_.Move(move, shift); });
        return true;
    }
    default:
        break;
    }

    if (!IsTyping(key))
        return false;
    const QList<uint> chars = key.text().toUcs4();
    ApplyEdit([&] {
        for (const uint c : chars)
            model_.TypeChar(static_cast<char32_t>(c));
    });
    return true;
}

void MaskEdit::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (entered_)
        return;
    entered_ = true;
    if (event->reason() == Qt::MouseFocusReason)
        model_.Enter(); // the press that follows places the caret
    else
        model_.EnterByKeyboard();
}

void MaskEdit::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (!IsLeaving(reason))
        return;
    if (!RefusesFocusOut(reason)) {
        entered_ = false;
        return;
    }
    // The focus went without asking first (a MaskExitGuard or the Tab
    // handling stop the usual ways): take it back now and report once this
    // focus change is over.
    setFocus(Qt::OtherFocusReason);
    model_.FailCheck();
    update();
    QMetaObject::invokeMethod(this, [this] { ReportFailure(); }, Qt::QueuedConnection);
}

void MaskEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    model_.PlaceCaret(PositionAt(event->position().toPoint().x()));
    update();
}

void MaskEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    model_.PlaceCaret(PositionAt(event->position().toPoint().x()), true);
    update();
}

QRect MaskEdit::TextRect() const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.adjusted(HorizontalMargin, VerticalMargin, -HorizontalMargin, -VerticalMargin);
}

QFont MaskEdit::ShownFont() const
{
    // A field narrower than its eleven characters in the font at hand draws
    // them a little smaller rather than cutting the frames off.
    QFont shown = font();
    const QString widest = QString::fromLatin1(MaskEditModel::InitialText);
    const int available = TextRect().width();
    while (shown.pixelSize() > 8 && QFontMetrics(shown).horizontalAdvance(widest) >= available)
        shown.setPixelSize(shown.pixelSize() - 1);
    return shown;
}

int MaskEdit::PositionAt(int x) const
{
    const QFontMetrics metrics(ShownFont());
    const QString shown = shownText();
    const int left = TextRect().left();
    for (int i = 0; i < MaskEditModel::Length; ++i)
        if (x < left + metrics.horizontalAdvance(shown.left(i + 1)))
            return i;
    return MaskEditModel::End;
}

void MaskEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = rect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QRect area = TextRect();
    painter.setClipRect(area);
    const QFont shownFont = ShownFont();
    painter.setFont(shownFont);
    const QFontMetrics metrics(shownFont);
    const QString shown = shownText();
    const int top = area.top() + (area.height() - metrics.height() + 1) / 2;
    const int baseline = top + metrics.ascent();
    const auto xAt = [&](int position) { return area.left() + metrics.horizontalAdvance(shown.left(position)); };

    painter.setPen(option.palette.color(QPalette::Text));
    painter.drawText(area.left(), baseline, shown);
    if (!hasFocus())
        return;

    // The selection, at least the character at the caret; at the end, where
    // nothing is selected, a plain caret.
    const int start = model_.SelStart();
    const int length = model_.SelLength();
    if (length > 0) {
        const QRect selected(QPoint(xAt(start), top), QPoint(xAt(start + length) - 1, top + metrics.height() - 1));
        painter.fillRect(selected, option.palette.brush(QPalette::Highlight));
        painter.setPen(option.palette.color(QPalette::HighlightedText));
        painter.drawText(selected.left(), baseline, shown.mid(start, length));
    } else {
        const int x = xAt(model_.Caret());
        painter.fillRect(QRect(x, top, 1, metrics.height()), option.palette.brush(QPalette::Text));
    }
}

QSize MaskEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QSize text(metrics.horizontalAdvance(QString::fromLatin1(MaskEditModel::InitialText)) + 1 +
                         2 * HorizontalMargin,
                     metrics.height() + 2 * VerticalMargin);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
}

QSize MaskEdit::minimumSizeHint() const { return sizeHint(); }

MaskExitGuard::MaskExitGuard(QObject* parent) : QObject(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

void MaskExitGuard::SwallowRelease(QObject* receiver, Qt::MouseButton button)
{
    releaseReceiver_ = receiver;
    releaseButton_ = button;
}

bool MaskExitGuard::RefusesClick(QWindow* window, const QMouseEvent& press) const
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
    QWidget* taker = ClickFocusTaker(target, target->mapFrom(top, pos));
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
        if (edit && reason == Qt::MouseFocusReason && edit->RefusesFocusOut(reason)) {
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
            (watched->isWindowType() && event->spontaneous() && RefusesClick(static_cast<QWindow*>(watched), *press));
        if (!refused) {
            releaseReceiver_ = nullptr; // a release still awaited was lost to the error box
            return false;
        }
        pressPending_ = false;
        SwallowRelease(watched, press->button());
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
    default:
        return false;
    }
}
