#pragma once

#include <QAccessibleWidget>

namespace tempirel::toolkit {

// A one-line text without formatting, as assistive technology reads it: the
// whole text is one attribute run (Orca reads a text whose runs are empty
// one character short), pieces are cut from the whole, every edit is a
// replacement of a range, and the text is always in view. A control gives
// its text, caret, selection, geometry and the replacement.
class TextAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit TextAccessible(QWidget* widget);

    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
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
};

} // namespace tempirel::toolkit
