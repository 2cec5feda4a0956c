#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace tempirel::toolkit {

// A line edit that, as Qt's does, selects its whole text when the keyboard
// brings the focus to it (Tab, Backtab, a shortcut), but only once Qt has told
// assistive technology of the focus: a screen reader takes the control from
// the first event it hears of it, and names it only on the focus. That
// selection is the edit's, not the user's, until the user changes it; a
// screen reader is not told of it (LineEditAccessible), so that neither
// arriving nor leaving is heard as a selection.
//
// A text pasted or dropped that would not fit its maximum length is refused
// whole, the text left as it was, rather than cut to its first characters
// as Qt's line edit does: a cut number would be silently another number.
// Such a refusal, and a character typed into a full edit (refused as Qt
// refuses it), are reported, so that the window can say what to type.
class LineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LineEdit(QWidget* parent = nullptr);

    // The selection is the one that arriving by the keyboard made.
    bool isSelectedOnEntry() const { return selectedOnEntry_; }
    // Puts `text` in place of the characters from `start` to `end`, as
    // assistive technology asks it, through the edit's own insert; a text
    // that would pass the maximum length is refused whole, as a paste is.
    void replaceWhole(int start, int end, const QString& text);

signals:
    // An input was refused because the text would pass its maximum length.
    void overlongInputRefused();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The text would stay within the maximum length with `inserted` put in
    // place of the selection (or at the caret, `replacing` false).
    bool fits(const QString& inserted, bool replacing = true) const;
    // Qt's paste, or the refusal of a text that does not fit.
    void pasteWhole(QClipboard::Mode mode);

    bool selectedOnEntry_ = false;
};

} // namespace tempirel::toolkit
