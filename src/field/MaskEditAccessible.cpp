#include "MaskEditAccessible.h"

#include <algorithm>

#include "MaskEdit.h"

namespace tempirel::field {

MaskEditAccessible::MaskEditAccessible(MaskEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

MaskEdit* MaskEditAccessible::edit() const { return static_cast<MaskEdit*>(widget()); }

QAccessible::State MaskEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

QString MaskEditAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return edit()->shownText();
    return QAccessibleWidget::text(kind);
}

void* MaskEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void MaskEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || edit()->selectionLength() == 0)
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = *startOffset + edit()->selectionLength();
}

int MaskEditAccessible::selectionCount() const { return edit()->selectionLength() > 0 ? 1 : 0; }

void MaskEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void MaskEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->select(edit()->caretPosition(), edit()->caretPosition());
}

void MaskEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit()->select(startOffset, endOffset);
}

int MaskEditAccessible::cursorPosition() const { return edit()->caretPosition(); }

void MaskEditAccessible::setCursorPosition(int position) { edit()->select(position, position); }

QString MaskEditAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = edit()->shownText();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
    endOffset = endOffset < 0 ? static_cast<int>(shown.size()) : std::clamp(endOffset, startOffset, static_cast<int>(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

int MaskEditAccessible::characterCount() const { return static_cast<int>(edit()->shownText().size()); }

QRect MaskEditAccessible::characterRect(int offset) const
{
    const QRect local = edit()->characterRect(offset);
    return local.isNull() ? QRect() : QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int MaskEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return edit()->characterAt(edit()->mapFromGlobal(point));
}

void MaskEditAccessible::scrollToSubstring(int, int)
{
    // The whole text is always in view.
}

QString MaskEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // No formatting: one run over the whole text.
    *startOffset = offset < 0 || offset >= characterCount() ? -1 : 0;
    *endOffset = *startOffset < 0 ? -1 : characterCount();
    return {};
}

void MaskEditAccessible::deleteText(int startOffset, int endOffset) { edit()->replace(startOffset, endOffset, {}); }

void MaskEditAccessible::insertText(int offset, const QString& text) { edit()->replace(offset, offset, text); }

void MaskEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    edit()->replace(startOffset, endOffset, text);
}

QAccessibleInterface* maskEditAccessibleFactory(const QString&, QObject* object)
{
    if (auto* edit = qobject_cast<MaskEdit*>(object))
        return new MaskEditAccessible(edit);
    return nullptr;
}

} // namespace tempirel::field
