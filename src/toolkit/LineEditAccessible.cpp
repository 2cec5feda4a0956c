#include "LineEditAccessible.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

#include "Accessibility.h"

namespace tempirel::toolkit {

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::edit() const { return static_cast<QLineEdit*>(widget()); }

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return edit()->text();
    return QAccessibleWidget::text(kind);
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value && !edit()->isReadOnly())
        edit()->setText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList LineEditAccessible::keyBindingsForAction(const QString& actionName) const
{
    const QKeySequence key = focusKey(edit());
    if (actionName == setFocusAction() && !key.isEmpty())
        return {key.toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const bool none = selectionIndex != 0 || !edit()->hasSelectedText();
    *startOffset = none ? 0 : edit()->selectionStart();
    *endOffset = none ? 0 : edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return edit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    const QString whole = edit()->text();
    const int size = static_cast<int>(whole.size());
    startOffset = std::clamp(startOffset, 0, size);
    endOffset = endOffset < 0 ? size : std::clamp(endOffset, startOffset, size);
    return whole.mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const { return static_cast<int>(edit()->text().size()); }

QRect LineEditAccessible::characterRect(int offset) const
{
    // Where the edit draws its text: inside the frame and the margins, placed
    // by the alignment. The edits this serves show their text whole.
    const QString whole = edit()->text();
    if (offset < 0 || offset >= whole.size())
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit());
    option.lineWidth = edit()->hasFrame() ? edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit()) : 0;
    const QRect contents = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit())
                               .marginsRemoved(edit()->textMargins());
    const QFontMetrics metrics = edit()->fontMetrics();
    const int width = metrics.horizontalAdvance(whole);
    const Qt::Alignment alignment = QStyle::visualAlignment(edit()->layoutDirection(), edit()->alignment());
    constexpr int Margin = 2; // Qt's line edit keeps this much from its contents' sides
    int left = contents.left() + Margin;
    if (alignment & Qt::AlignRight)
        left = contents.right() - Margin - width;
    else if (alignment & Qt::AlignHCenter)
        left = contents.center().x() - width / 2;
    const int x = left + metrics.horizontalAdvance(whole.left(offset));
    const int top = contents.top() + (contents.height() - metrics.height()) / 2;
    const QRect local(x, top, metrics.horizontalAdvance(whole.at(offset)), metrics.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    for (int offset = 0; offset < characterCount(); ++offset)
        if (characterRect(offset).contains(point))
            return offset;
    return -1;
}

void LineEditAccessible::scrollToSubstring(int, int)
{
    // The edits this serves show their text whole.
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // No formatting: one run over the whole text.
    *startOffset = offset < 0 || offset >= characterCount() ? -1 : 0;
    *endOffset = *startOffset < 0 ? -1 : characterCount();
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void LineEditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (edit()->isReadOnly())
        return;
    // Through the edit's own insert, so that its length and validator apply.
    edit()->setSelection(startOffset, endOffset - startOffset);
    edit()->insert(text);
}

} // namespace tempirel::toolkit
