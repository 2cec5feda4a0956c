/*
 * Presents a MaskEdit to assistive technology through Qt's accessibility interface. Queries and
 * edits go on to the widget, which holds the text, caret and selection, so answers follow its
 * current state. Offsets count characters of the shown text, while points and rectangles are
 * converted between screen and field coordinates on the way.
 */
#include "MaskEditAccessible.h"

#include "MaskEdit.h"

namespace tempirel::field {

MaskEditAccessible::MaskEditAccessible(MaskEdit* edit) : toolkit::TextAccessible(edit) {}

// The cast holds because the constructor takes nothing but a MaskEdit.
MaskEdit* MaskEditAccessible::edit() const { return static_cast<MaskEdit*>(widget()); }

QString MaskEditAccessible::wholeText() const { return edit()->shownText(); }

QAccessible::State MaskEditAccessible::state() const
{
    QAccessible::State state = TextAccessible::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

MaskEditAccessible::Span MaskEditAccessible::reportedSelection() const { return edit()->reportedSelection(); }

void MaskEditAccessible::removeSelection(int selectionIndex)
{
    // The field has one selection, index 0; an empty range at the caret collapses it.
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

QRect MaskEditAccessible::characterRect(int offset) const
{
    const QRect local = edit()->characterRect(offset);
    // An offset outside the text gives a null rectangle, which must not gain a screen position by
    // mapping.
    return local.isNull() ? QRect() : QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int MaskEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return edit()->characterAt(edit()->mapFromGlobal(point));
}

void MaskEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    edit()->replace(startOffset, endOffset, text);
}

QAccessibleInterface* maskEditAccessibleFactory(const QString&, QObject* object)
{
    // Null for any other class lets Qt try its remaining factories.
    if (auto* edit = qobject_cast<MaskEdit*>(object))
        return new MaskEditAccessible(edit);
    return nullptr;
}

} // namespace tempirel::field
