#include "LineEdit.h"

#include <QFocusEvent>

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

} // namespace tempirel::toolkit
