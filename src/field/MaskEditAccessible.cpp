#include "MaskEditAccessible.h"

#include "MaskEdit.h"
#include "MaskEditModel.h"

namespace tempirel::field {

namespace {

using Span = toolkit::TextAccessible::Span;

// The selection as assistive technology is told of it: only a run the user
// selected, and only while the field has the focus. The caret's own
// character is drawn selected, as the one that typing overwrites, but it is
// the caret: a screen reader would call every digit typed a deleted
// selection, and the first digit after entering one that the user never
// made. An unfocused field's selection would be read as the text that a
// where-am-I asks for.
Span reportedSelection(const MaskEdit& edit)
{
    if (!edit.hasFocus() || !edit.isRangeSelected())
        return {};
    return {edit.selectionStart(), edit.selectionStart() + edit.selectionLength()};
}

} // namespace

MaskEditAccessible::MaskEditAccessible(MaskEdit* edit) : toolkit::TextAccessible(edit) {}

MaskEdit* MaskEditAccessible::edit() const { return static_cast<MaskEdit*>(widget()); }

QString MaskEditAccessible::wholeText() const { return edit()->shownText(); }

QAccessible::State MaskEditAccessible::state() const
{
    QAccessible::State state = TextAccessible::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

Span MaskEditAccessible::reportedSelection() const { return field::reportedSelection(*edit()); }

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

QRect MaskEditAccessible::characterRect(int offset) const
{
    const QRect local = edit()->characterRect(offset);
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

MaskEditAnnouncer::MaskEditAnnouncer(const MaskEditModel& model) : text_(model.shownText()), caret_(model.caret()) {}

void MaskEditAnnouncer::announce(MaskEdit* field, const MaskEditModel& model)
{
    const std::string& text = model.shownText();
    const Span selected = reportedSelection(*field);
    if (QAccessible::isActive()) {
        if (text != text_) {
            // The text keeps its length: report the run of characters that changed.
            std::size_t first = 0, last = text.size();
            while (first < last && text[first] == text_[first])
                ++first;
            while (last > first && text[last - 1] == text_[last - 1])
                --last;
            const auto piece = [&](const std::string& whole) {
                return QString::fromLatin1(whole.substr(first, last - first));
            };
            QAccessibleTextUpdateEvent update(field, static_cast<int>(first), piece(text_), piece(text));
            QAccessible::updateAccessibility(&update);
        }
        if (model.caret() != caret_) {
            QAccessibleTextCursorEvent cursor(field, model.caret());
            QAccessible::updateAccessibility(&cursor);
        }
        if (selected.start != selStart_ || selected.end != selEnd_) {
            QAccessibleTextSelectionEvent selection(field, selected.start, selected.end);
            QAccessible::updateAccessibility(&selection);
        }
    }
    text_ = text; // same length: no allocation
    caret_ = model.caret();
    selStart_ = selected.start;
    selEnd_ = selected.end;
}

QAccessibleInterface* maskEditAccessibleFactory(const QString&, QObject* object)
{
    if (auto* edit = qobject_cast<MaskEdit*>(object))
        return new MaskEditAccessible(edit);
    return nullptr;
}

} // namespace tempirel::field
