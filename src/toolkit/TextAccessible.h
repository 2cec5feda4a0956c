#pragma once

#include <QAccessibleWidget>

namespace tempirel::toolkit {

// A one-line text without formatting, as assistive technology reads it: the
// whole text is one attribute run (Orca reads a text whose runs are empty
// one character short), pieces are cut from the whole, every edit is a
// replacement of a range, and the text is always in view. At most one
// selection is reported, the one the control tells (reportedSelection). A
// control gives its text, caret, selection, geometry and the replacement.
class TextAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    // A run of characters, empty when start and end meet.
    struct Span {
        int start = 0;
        int end = 0;
    };

    explicit TextAccessible(QWidget* widget);

    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;

protected:
    // The text as shown.
    virtual QString wholeText() const = 0;
    // The selection assistive technology is told of; empty for none.
    virtual Span reportedSelection() const = 0;
};

} // namespace tempirel::toolkit
