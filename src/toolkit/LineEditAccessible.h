#pragma once

#include "TextAccessible.h"

class QLineEdit;

namespace tempirel::toolkit {

// A line edit as a screen reader reads it: whole, where Qt's own interface
// gives the text no attribute run; otherwise as Qt describes a line edit.
// Edits go through the edit's own insert, so that a read-only edit refuses
// them and a longer text is cut to the edit's length.
class LineEditAccessible : public TextAccessible {
public:
    explicit LineEditAccessible(QLineEdit* edit);

    QAccessible::State state() const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    // The focus action's key, when one was set (setFocusKey).
    QStringList keyBindingsForAction(const QString& actionName) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QString wholeText() const override;
    QLineEdit* edit() const;
};

} // namespace tempirel::toolkit
