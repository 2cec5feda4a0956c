#include "MaskEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>
#include <string>
#include <utility>

#include "ErrorBoundary.h"
#include "FocusReasons.h"
#include "LineEditGeometry.h"
#include "MaskEditKeys.h"
#include "TextFitting.h"

namespace tempirel::field {

MaskEdit::MaskEdit(QWidget* parent) : MaskEdit(nullptr, parent) {}

MaskEdit::MaskEdit(base::ErrorBoundary& boundary, QWidget* parent) : MaskEdit(&boundary, parent) {}

MaskEdit::MaskEdit(base::ErrorBoundary* boundary, QWidget* parent)
    : QWidget(parent), boundary_(boundary), beeper_([] { QApplication::beep(); }), changeReporter_(model_)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

MaskEdit::~MaskEdit() { disconnect(focusWatch_); }

QString MaskEdit::text() const { return QString::fromLatin1(model_.readText()); }

QString MaskEdit::shownText() const { return QString::fromLatin1(model_.shownText()); }

void MaskEdit::setText(const QString& text)
{
    model_.setText(text.toStdString());
    changed();
}

bool MaskEdit::isChanged() const { return model_.isChanged(); }

void MaskEdit::setLayout(const core::TimeCodeLayout& layout)
{
    model_.setLayout(layout);
    update();
    changeReporter_.report(this, model_, reportedSelection());
}

int MaskEdit::caretPosition() const { return model_.caret(); }

int MaskEdit::selectionStart() const { return model_.selStart(); }

int MaskEdit::selectionLength() const { return model_.selLength(); }

bool MaskEdit::isRangeSelected() const { return !selectedOnEntry_ && model_.isRangeSelected(); }

toolkit::TextAccessible::Span MaskEdit::reportedSelection() const
{
    if (!hasFocus() || !isRangeSelected())
        return {};
    return {selectionStart(), selectionStart() + selectionLength()};
}

void MaskEdit::selectAll()
{
    model_.selectAll();
    changed();
}

void MaskEdit::select(int start, int end)
{
    start = std::clamp(start, 0, MaskEditModel::Length);
    end = std::clamp(end, start, MaskEditModel::Length);
    model_.placeCaret(start);
    if (end - start > 1)
        model_.placeCaret(end - 1, true);
    changed();
}

void MaskEdit::replace(int start, int end, const QString& text)
{
    const int beeps = model_.beeps();
    using UserIs = MaskEditModel::UserIs;
    if (!model_.replace(start, end, text.toStdString(), entered_ ? UserIs::InField : UserIs::Elsewhere))
        return;
    changed();
    if (model_.beeps() != beeps)
        beeper_();
}

QRect MaskEdit::characterRect(int position) const
{
    if (position < 0 || position >= MaskEditModel::Length)
        return {};
    const QFontMetrics metrics(shownFont());
    const QString shown = shownText();
    const QRect area = textRect();
    const int left = area.left() + metrics.horizontalAdvance(shown.left(position));
    return QRect(left, area.top(), metrics.horizontalAdvance(shown.at(position)), area.height());
}

int MaskEdit::characterAt(QPoint point) const
{
    if (!rect().contains(point))
        return -1;
    const int position = positionAt(point.x());
    return position < MaskEditModel::Length ? position : -1;
}

void MaskEdit::changed()
{
    selectedOnEntry_ = false;
    update();
    changeReporter_.report(this, model_, reportedSelection());
}

void MaskEdit::setBeeper(std::function<void()> beeper) { beeper_ = std::move(beeper); }

bool MaskEdit::checkFails() const { return model_.checkFails(); }

bool MaskEdit::refusesLeaving() const
{
    // A field being hidden or disabled cannot keep the focus.
    return entered_ && checkFails() && isVisible() && isEnabled();
}

bool MaskEdit::refusesFocusOut(Qt::FocusReason reason) const
{
    return toolkit::isFocusTakenForGood(reason) && refusesLeaving();
}

bool MaskEdit::validateExit()
{
    if (!checkFails())
        return true;
    if (!hasFocus()) {
        entered_ = true; // a return, not an entry: the text to restore stays
        setFocus(Qt::OtherFocusReason);
    }
    model_.failCheck();
    changed();
    reportFailure();
    return false;
}

void MaskEdit::reportFailure()
{
    runGuarded([this] {
        beeper_();
        throw IncompleteFieldError();
    });
}

void MaskEdit::runGuarded(const std::function<void()>& handler)
{
    if (boundary_) {
        boundary_->run(handler);
        return;
    }
    try {
        handler();
    } catch (const std::exception& error) {
        qCritical("MaskEdit %s: no error boundary set; dropped: %s", qPrintable(objectName()), error.what());
    } catch (...) {
        qCritical("MaskEdit %s: no error boundary set; dropped an unknown error", qPrintable(objectName()));
    }
}

void MaskEdit::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Q_ASSERT_X(boundary_, "MaskEdit", "shown without an error boundary");
}

template <typename Edit>
void MaskEdit::applyEdit(Edit edit)
{
    const int beeps = model_.beeps();
    edit();
    changed();
    if (model_.beeps() != beeps)
        beeper_();
}

void MaskEdit::copy() const
{
    if (model_.selLength() > 0)
        QGuiApplication::clipboard()->setText(QString::fromLatin1(model_.selectedText()));
}

void MaskEdit::cut()
{
    if (model_.selLength() == 0)
        return;
    copy();
    model_.cut();
    changed();
}

void MaskEdit::paste(QClipboard::Mode mode)
{
    const std::string clip = QGuiApplication::clipboard()->text(mode).toStdString();
    // Read once, for the paste and for the note on its ';'.
    const auto pasted = MaskEditModel::readPastedTimeCode(clip);
    bool taken = false;
    applyEdit([&] { taken = model_.paste(pasted); });
    if (taken && pasted->semicolonFrames)
        emit semicolonFramesPasted();
}

std::unique_ptr<QMenu> MaskEdit::createContextMenu()
{
    // Qt's own words for a line edit's menu, so that a loaded Qt translation
    // gives the same menu as the program's other edits.
    const auto lineEditText = [](const char* text, QKeySequence::StandardKey key) {
        return QCoreApplication::translate("QLineEdit", text) + u'\t' +
               QKeySequence(key).toString(QKeySequence::NativeText);
    };
    auto menu = std::make_unique<QMenu>(this);
    const bool selection = model_.selLength() > 0;
    QAction* cutAction = menu->addAction(lineEditText("Cu&t", QKeySequence::Cut));
    cutAction->setEnabled(selection);
    connect(cutAction, &QAction::triggered, this, [this] { runGuarded([this] { cut(); }); });
    QAction* copyAction = menu->addAction(lineEditText("&Copy", QKeySequence::Copy));
    copyAction->setEnabled(selection);
    connect(copyAction, &QAction::triggered, this, [this] { runGuarded([this] { copy(); }); });
    QAction* pasteAction = menu->addAction(lineEditText("&Paste", QKeySequence::Paste));
    pasteAction->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    connect(pasteAction, &QAction::triggered, this, [this] { runGuarded([this] { paste(); }); });
    menu->addSeparator();
    QAction* selectAllAction = menu->addAction(lineEditText("Select All", QKeySequence::SelectAll));
    connect(selectAllAction, &QAction::triggered, this, [this] { selectAll(); });
    return menu;
}

void MaskEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu = createContextMenu();
    menu->exec(event->globalPos());
}

bool MaskEdit::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (wantsKey(*key)) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        // Before QWidget moves the focus along the tab chain.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (MaskEditKeys::action(*key) == MaskEditKeys::Action::Leave && checkFails()) {
            validateExit();
            return true;
        }
        break;
    }
    default: break;
    }
    return QWidget::event(event);
}

bool MaskEdit::wantsKey(const QKeyEvent& key) const
{
    // Keys the field handles are no shortcuts while it has the focus. Enter
    // is left to the window's shortcuts first, Ctrl+Enter always.
    using Action = MaskEditKeys::Action;
    switch (MaskEditKeys::action(key)) {
    case Action::None:
    case Action::Leave:
    case Action::Check: return false;
    case Action::Escape: return model_.isChanged();
    default: return true;
    }
}

void MaskEdit::keyPressEvent(QKeyEvent* event)
{
    bool handled = true;
    runGuarded([&] { handled = handleKey(*event); });
    event->setAccepted(handled);
}

bool MaskEdit::handleKey(const QKeyEvent& key)
{
    using Action = MaskEditKeys::Action;
    using Move = MaskEditModel::CaretMove;
    const auto move = [this](Move move, bool extend) {
        applyEdit([&] { model_.move(move, extend); });
        return true;
    };
    switch (MaskEditKeys::action(key)) {
    case Action::None:
    case Action::Leave: return false;
    case Action::Copy: copy(); return true;
    case Action::Cut: cut(); return true;
    case Action::Paste: paste(); return true;
    case Action::SelectAll: selectAll(); return true;
    case Action::Check:
        // Enter in a field that passes its check is the window's.
        if (!checkFails())
            return false;
        validateExit();
        return true;
    case Action::Escape:
        if (!model_.isChanged())
            return false;
        applyEdit([this] { model_.escape(); });
        return true;
    case Action::Delete: applyEdit([this] { model_.deleteForward(); }); return true;
    case Action::Backspace: applyEdit([this] { model_.backspace(); }); return true;
    case Action::Left: return move(Move::Left, false);
    case Action::Right: return move(Move::Right, false);
    case Action::Home: return move(Move::Home, false);
    case Action::End: return move(Move::ToEnd, false);
    case Action::ExtendLeft: return move(Move::Left, true);
    case Action::ExtendRight: return move(Move::Right, true);
    case Action::ExtendHome: return move(Move::Home, true);
    case Action::ExtendEnd: return move(Move::ToEnd, true);
    case Action::Type: {
        const QList<uint> chars = key.text().toUcs4();
        applyEdit([&] {
            for (const uint c : chars)
                model_.typeChar(static_cast<char32_t>(c));
        });
        return true;
    }
    }
    return false;
}

void MaskEdit::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (entered_)
        return;
    entered_ = true;
    const bool byMouse = event->reason() == Qt::MouseFocusReason;
    if (byMouse)
        model_.enter(); // the press that follows places the caret
    else
        model_.enterByKeyboard();
    selectedOnEntry_ = !byMouse;
    // Qt tells assistive technology of the focus once this handler is done;
    // a screen reader takes the field from whichever comes first, and names
    // it only on the focus.
    update();
    QMetaObject::invokeMethod(
        this, [this] { changeReporter_.report(this, model_, reportedSelection()); }, Qt::QueuedConnection);
}

void MaskEdit::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (!toolkit::isFocusTakenForGood(reason))
        return;
    if (!refusesFocusOut(reason)) {
        // Its selection is no longer reported, silently: an event now would
        // be heard as "text unselected" on the way to the next control.
        entered_ = false;
        return;
    }
    // The focus went without asking first (a MaskExitGuard or the Tab
    // handling stop the usual ways).
    takeFocusBack();
}

void MaskEdit::focusMoved(QWidget* now)
{
    // The focus reached another control of this window while the field had
    // only lent it: moved there while the error box or another window was
    // active, or with a reason that is no leaving. That is leaving all the
    // same.
    if (!entered_ || !now || now == this || now->window() != window())
        return;
    if (refusesLeaving())
        takeFocusBack();
    else
        entered_ = false;
}

void MaskEdit::takeFocusBack()
{
    // At once, so that the control the focus was going to is never told it
    // has it; the report waits until this focus change is over. The control
    // that loses the focus again is no field the user is in, so it lets it go.
    setFocus(Qt::OtherFocusReason);
    model_.failCheck();
    changed();
    QMetaObject::invokeMethod(
        this, [this] { reportFailure(); }, Qt::QueuedConnection);
}

void MaskEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        runGuarded([this] { paste(QClipboard::Selection); });
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    model_.placeCaret(positionAt(event->position().toPoint().x()));
    changed();
}

void MaskEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    model_.placeCaret(positionAt(event->position().toPoint().x()), true);
    changed();
}

QRect MaskEdit::textRect() const { return toolkit::lineEditTextRect(*this); }

QFont MaskEdit::shownFont() const
{
    // A field narrower than its eleven characters in the font at hand draws
    // them a little smaller rather than cutting the frames off. The caret at
    // the end takes a pixel after them.
    return toolkit::fontFittingWidth(font(), QString::fromLatin1(MaskEditModel::InitialText), textRect().width() - 1);
}

int MaskEdit::positionAt(int x) const
{
    const QFontMetrics metrics(shownFont());
    const QString shown = shownText();
    const int left = textRect().left();
    for (int i = 0; i < MaskEditModel::Length; ++i)
        if (x < left + metrics.horizontalAdvance(shown.left(i + 1)))
            return i;
    return MaskEditModel::End;
}

void MaskEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QStyleOptionFrame option = toolkit::lineEditFrameOption(*this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

    const QRect area = textRect();
    painter.setClipRect(area);
    const QFont textFont = shownFont();
    painter.setFont(textFont);
    const QFontMetrics metrics(textFont);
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
    const int start = model_.selStart();
    const int length = model_.selLength();
    if (length > 0) {
        const QRect selected(QPoint(xAt(start), top), QPoint(xAt(start + length) - 1, top + metrics.height() - 1));
        painter.fillRect(selected, option.palette.brush(QPalette::Highlight));
        painter.setPen(option.palette.color(QPalette::HighlightedText));
        painter.drawText(selected.left(), baseline, shown.mid(start, length));
    } else {
        const int x = xAt(model_.caret());
        painter.fillRect(QRect(x, top, 1, metrics.height()), option.palette.brush(QPalette::Text));
    }
}

QSize MaskEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const QSize text(metrics.horizontalAdvance(QString::fromLatin1(MaskEditModel::InitialText)) + 1, metrics.height());
    return toolkit::lineEditSizeForText(*this, text);
}

QSize MaskEdit::minimumSizeHint() const { return sizeHint(); }

} // namespace tempirel::field
