#pragma once

#include "TextAccessible.h"

class QLineEdit;

namespace tempirel::toolkit {

// A line edit as a screen reader reads it: whole, where Qt's own interface
// gives the text no attribute run; otherwise as Qt describes a line edit.
// Edits go through the edit's own insert, so that a read-only edit refuses
// them; our LineEdit refuses whole a text longer than its length and says
// so, as for a paste, where another line edit cuts it to its length.
class LineEditAccessible : public TextAccessible {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    QAccessible::State state() const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    // The focus action's key, when one was set (setFocusKey).
    QStringList keyBindingsForAction(const QString& actionName) const override;

    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QString wholeText() const override;
    // Only a selection that the user made, and only while the edit has the
    // focus: an unfocused edit's selection would be read as the text that a
    // where-am-I asks for, and the one that arriving made would be heard as
    // selected on the way in and unselected on the way out.
    Span reportedSelection() const override;
    QLineEdit* edit() const;
};

} // namespace tempirel::toolkit
