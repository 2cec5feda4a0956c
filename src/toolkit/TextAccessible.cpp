/*
 * Answers text queries from wholeText() and selection queries from reportedSelection(), both asked
 * of the control anew on each call, so no copy here can go stale. Edits pass through replaceText()
 * and a new selection through setSelection(), which leaves the rules for changing the text to the
 * control.
 */
#include "TextAccessible.h"

#include <algorithm>

namespace tempirel::toolkit {

TextAccessible::TextAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}

QString TextAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return wholeText();
    return QAccessibleWidget::text(kind);
}

void* TextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // With several bases, each interface lies at its own address in the object, so the cast must
    // come before the conversion to void*.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    // An index other than 0 gives the same 0, 0 as an empty selection.
    const Span selected = selectionIndex == 0 ? reportedSelection() : Span{};
    const bool none = selected.start == selected.end;
    *startOffset = none ? 0 : selected.start;
    *endOffset = none ? 0 : selected.end;
}

int TextAccessible::selectionCount() const
{
    const Span selected = reportedSelection();
    return selected.start == selected.end ? 0 : 1;
}

void TextAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

QString TextAccessible::text(int startOffset, int endOffset) const
{
    const QString whole = wholeText();
    const int size = static_cast<int>(whole.size());
    startOffset = std::clamp(startOffset, 0, size);
    // A negative end means the end of the text, and an end before the start gives an empty piece:
    // in "12:34", (3, -1) gives "34" and (4, 2) nothing.
    endOffset = endOffset < 0 ? size : std::clamp(endOffset, startOffset, size);
    return whole.mid(startOffset, endOffset - startOffset);
}

int TextAccessible::characterCount() const { return static_cast<int>(wholeText().size()); }

void TextAccessible::scrollToSubstring(int, int)
{
    // The whole text is always in view.
}

// With five characters, offset 4 gives the run 0 to 5, while offset 5, just past the last, gives
// -1, -1.
QString TextAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset < 0 || offset >= characterCount() ? -1 : 0;
    *endOffset = *startOffset < 0 ? -1 : characterCount();
    return {};
}

void TextAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void TextAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

} // namespace tempirel::toolkit
