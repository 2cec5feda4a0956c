#pragma once

#include <QAccessible>

#include "TextAccessible.h"

namespace tempirel::field {

class MaskEdit;

// What a screen reader sees of a time code field: an editable text of
// eleven characters, as shown ('_' in each empty digit position), with its
// caret and the selection that the user made while the field has the
// focus. Edits from assistive technology go through the field's own rules,
// as typing would.
class MaskEditAccessible : public toolkit::TextAccessible {
public:
    explicit MaskEditAccessible(MaskEdit* edit);

    QAccessible::State state() const override;

    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QString wholeText() const override;
    Span reportedSelection() const override;
    MaskEdit* edit() const;
};

// For QAccessible::installFactory: the interface of a MaskEdit, or null.
QAccessibleInterface* maskEditAccessibleFactory(const QString& className, QObject* object);

} // namespace tempirel::field
