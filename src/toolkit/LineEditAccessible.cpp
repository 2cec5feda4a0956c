#include "LineEditAccessible.h"

#include <QLineEdit>
#include <QStyle>

#include "FocusKey.h"
#include "LineEdit.h"
#include "LineEditGeometry.h"

namespace tempirel::toolkit {

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : TextAccessible(edit) {}

// The cast needs no check because the constructor accepts nothing but a QLineEdit.
QLineEdit* LineEditAccessible::edit() const { return static_cast<QLineEdit*>(widget()); }

QString LineEditAccessible::wholeText() const { return edit()->text(); }

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = TextAccessible::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value && !edit()->isReadOnly())
        replaceText(0, static_cast<int>(edit()->text().size()), text);
    else
        TextAccessible::setText(kind, text);
}

QStringList LineEditAccessible::keyBindingsForAction(const QString& actionName) const
{
    const QKeySequence key = focusKey(edit());
    if (actionName == setFocusAction() && !key.isEmpty())
        return {key.toString(QKeySequence::NativeText)};
    return TextAccessible::keyBindingsForAction(actionName);
}

TextAccessible::Span LineEditAccessible::reportedSelection() const
{
    // Null for a plain QLineEdit, which has no entry selection to hide.
    const auto* ours = qobject_cast<const LineEdit*>(edit());
    if (!edit()->hasFocus() || !edit()->hasSelectedText() || (ours && ours->isSelectedOnEntry()))
        return {};
    return {edit()->selectionStart(), edit()->selectionEnd()};
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // Offsets 2 and 5 become start 2 and length 3: the end offset is exclusive.
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return edit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QRect LineEditAccessible::characterRect(int offset) const
{
    // Where the edit draws its text: inside the frame and the margins, placed
    // by the alignment. The edits this serves show their text whole.
    const QString whole = edit()->text();
    // The position after the last character has no rectangle, so an empty text has none at all.
    if (offset < 0 || offset >= whole.size())
        return {};
    const QRect area = lineEditTextRect(*edit());
    const QFontMetrics metrics = edit()->fontMetrics();
    const int width = metrics.horizontalAdvance(whole);
    // In a right-to-left layout this turns a leading alignment into AlignRight, so the tests below
    // see the side really used.
    const Qt::Alignment alignment = QStyle::visualAlignment(edit()->layoutDirection(), edit()->alignment());
    int left = area.left();
    if (alignment & Qt::AlignRight)
        left = area.right() - width;
    else if (alignment & Qt::AlignHCenter)
        left = area.center().x() - width / 2;
    // Measuring the whole prefix, not summing single characters, keeps kerning in the position.
    const int x = left + metrics.horizontalAdvance(whole.left(offset));
    const int top = area.top() + (area.height() - metrics.height()) / 2;
    const QRect local(x, top, metrics.horizontalAdvance(whole.at(offset)), metrics.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    // The first match wins where neighbouring rectangles overlap; a point beside the text gives
    // -1.
    for (int offset = 0; offset < characterCount(); ++offset)
        if (characterRect(offset).contains(point))
            return offset;
    return -1;
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (edit()->isReadOnly())
        return;
    // Ours refuses a text that does not fit whole, and says so.
    if (auto* ours = qobject_cast<LineEdit*>(edit())) {
        ours->replaceWhole(startOffset, endOffset, text);
        return;
    }
    // Through the edit's own insert, so that its length and validator apply.
    edit()->setSelection(startOffset, endOffset - startOffset);
    edit()->insert(text);
}

} // namespace tempirel::toolkit
