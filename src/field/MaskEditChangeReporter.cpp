/*
 * Compares a field's shown text, caret and reported selection with a remembered snapshot and sends
 * Qt accessibility events for the differences, text first. The constructor takes the starting text
 * and caret from the model, so the model must be built before the reporter. Every report ends by
 * renewing the snapshot, so a repeat without changes sends nothing.
 */
#include "MaskEditChangeReporter.h"

#include <QAccessible>
#include <QWidget>

#include "MaskEditModel.h"

namespace tempirel::field {

MaskEditChangeReporter::MaskEditChangeReporter(const MaskEditModel& model)
    : text_(model.shownText()), caret_(model.caret())
{}

void MaskEditChangeReporter::report(QWidget* field, const MaskEditModel& model, toolkit::TextAccessible::Span selected)
{
    const std::string& text = model.shownText();
    if (QAccessible::isActive()) {
        if (text != text_) {
            // The text keeps its length: report the run of characters that changed.
            std::size_t first = 0, last = text.size();
            // From "01:__:__:__" to "01:2_:__:__", first stops at 3 and last at 4, so the event
            // replaces "_" with "2" at offset 3.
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
    // Stored even while nobody listens, so that assistive technology started later hears only of
    // later changes.
    text_ = text; // same length: no allocation
    caret_ = model.caret();
    selStart_ = selected.start;
    selEnd_ = selected.end;
}

} // namespace tempirel::field
