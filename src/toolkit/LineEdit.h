#pragma once

#include <QLineEdit>

namespace tempirel::toolkit {

// A line edit that, as Qt's does, selects its whole text when the keyboard
// brings the focus to it (Tab, Backtab, a shortcut), but only once Qt has told
// assistive technology of the focus: a screen reader takes the control from
// the first event it hears of it, and names it only on the focus. That
// selection is the edit's, not the user's, until the user changes it; a
// screen reader is not told of it (LineEditAccessible), so that neither
// arriving nor leaving is heard as a selection.
class LineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LineEdit(QWidget* parent = nullptr);

    // The selection is the one that arriving by the keyboard made.
    bool isSelectedOnEntry() const { return selectedOnEntry_; }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool selectedOnEntry_ = false;
};

} // namespace tempirel::toolkit
