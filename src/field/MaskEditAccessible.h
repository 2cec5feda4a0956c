#pragma once

#include <QAccessible>

#include <string>

#include "TextAccessible.h"

namespace tempirel::field {

class MaskEdit;
class MaskEditModel;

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

// Tells assistive technology what changed in a field since it was last
// told: the run of characters that changed, the caret, the selection that
// the field reports (see MaskEditAccessible::selection). The text's new
// value goes with the text change: a value change would ask for a value
// interface, which a text has not.
class MaskEditAnnouncer {
public:
    explicit MaskEditAnnouncer(const MaskEditModel& model);

    // Posts the events for what changed, when assistive technology is
    // listening, and notes the state either way.
    void announce(MaskEdit* field, const MaskEditModel& model);

private:
    std::string text_;
    int caret_;
    int selStart_ = 0;
    int selEnd_ = 0;
};

// For QAccessible::installFactory: the interface of a MaskEdit, or null.
QAccessibleInterface* maskEditAccessibleFactory(const QString& className, QObject* object);

} // namespace tempirel::field
