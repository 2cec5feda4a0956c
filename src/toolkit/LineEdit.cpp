#include "LineEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace tempirel::toolkit {

namespace {

// The reasons on which Qt's line edit selects its whole text: the keyboard
// brought the focus. Not the same as the focus taken for good (a click
// enters without selecting).
bool selectsOnEntry(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

} // namespace

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::selectionChanged, this, [this] { selectedOnEntry_ = false; });
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    if (!selectsOnEntry(event->reason())) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // Qt would select now, before it tells of the focus.
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus() || hasSelectedText())
                return;
            selectAll();
            selectedOnEntry_ = true;
        },
        Qt::QueuedConnection);
}

bool LineEdit::fits(const QString& inserted, bool replacing) const
{
    const qsizetype kept = text().size() - (replacing ? selectedText().size() : 0);
    return kept + inserted.size() <= maxLength();
}

void LineEdit::pasteWhole(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    // The middle button's paste drops the selection and inserts at the caret.
    if (!fits(clip, mode == QClipboard::Clipboard)) {
        emit overlongInputRefused();
        return;
    }
    if (mode == QClipboard::Clipboard) {
        paste();
    } else {
        deselect();
        insert(clip);
    }
}

void LineEdit::replaceWhole(int start, int end, const QString& text)
{
    if (isReadOnly())
        return;
    const int length = static_cast<int>(this->text().size());
    start = std::clamp(start, 0, length);
    end = std::clamp(end, start, length);
    if (length - (end - start) + text.size() > maxLength()) {
        emit overlongInputRefused();
        return;
    }
    setSelection(start, end - start);
    insert(text);
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteWhole(QClipboard::Clipboard);
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable =
        !typed.isEmpty() && typed.front().isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (printable && !isReadOnly() && !fits(typed))
        emit overlongInputRefused();
    QLineEdit::keyPressEvent(event); // refuses it, as always
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        pasteWhole(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LineEdit::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasText() && !isReadOnly() && !fits(event->mimeData()->text(), false)) {
        event->ignore();
        emit overlongInputRefused();
        return;
    }
    QLineEdit::dropEvent(event);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // Qt's own menu, its paste through the same refusal. Qt names the
    // item by its text only, in Qt's own translation.
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* item : menu->actions())
        if (item->text().startsWith(pasteText)) {
            disconnect(item, &QAction::triggered, nullptr, nullptr);
            connect(item, &QAction::triggered, this, [this] { pasteWhole(QClipboard::Clipboard); });
        }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace tempirel::toolkit
