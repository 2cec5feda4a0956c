#pragma once

#include <QClipboard>
#include <QWidget>

#include <functional>
#include <memory>

#include "ErrorBoundary.h"
#include "Errors.h"
#include "MaskEditChangeReporter.h"
#include "MaskEditModel.h"

class QMenu;

namespace tempirel::field {

// The failed check of a time code field. The error report adds the final
// period.
class IncompleteFieldError : public base::Exception {
public:
    IncompleteFieldError() : base::Exception("Invalid input value.  Use escape key to abandon changes") {}
};

// A time code field: the edit of MaskEditModel drawn as a sunken edit box
// and fed with keys, clicks and the clipboard.
// Not a QLineEdit with an input mask: a masked QLineEdit types over, moves
// its caret, pastes and lets the focus go by other rules than the field's.
//
// A field that the user has changed refuses to be left while a digit
// position is empty: on Enter, on Tab or Shift+Tab, (with a MaskExitGuard
// installed) on a click on another control that takes the focus, and on any
// other move of the focus to another control of its window, whatever reason
// Qt gives: a screen reader's focus request, or a focus that returns from
// the error box or another window to a control moved to meanwhile. It keeps
// (or takes back) the focus, puts the caret on the first empty position,
// beeps and raises IncompleteFieldError inside the error boundary, once for
// each refusal.
//
// The user is in a field from bringing the focus into it until leaving it;
// the error box, a popup or another window only borrow the focus. Only the
// field the user is in can be changed and incomplete: assistive technology
// may edit any field, but an edit of a field the user is not in is taken
// only whole, as if the program had set the text, when it leaves every
// digit position filled, and is refused with a beep otherwise. So a focus
// request meets at most one field that refuses it, and fields never take
// the focus from each other.
//
// Ctrl+Enter is left to the window, so that its shortcut calculates at once
// on the text as shown.
class MaskEdit : public QWidget {
    Q_OBJECT

public:
    explicit MaskEdit(base::ErrorBoundary& boundary, QWidget* parent = nullptr);
    // For a field made from a stored layout. Its window must give it the
    // boundary (setErrorBoundary) before the field is shown; a failed check
    // or a failing key handler without one is a fault of the program, logged
    // with qCritical, and never reaches Qt.
    explicit MaskEdit(QWidget* parent = nullptr);
    ~MaskEdit() override;

    void setErrorBoundary(base::ErrorBoundary& boundary) { boundary_ = &boundary; }

    // The text as the program reads it: eleven characters, ' ' in each empty
    // digit position.
    QString text() const;
    // The text as shown, '_' in each empty digit position.
    QString shownText() const;
    // Each digit position takes the text's character at that index when it
    // is a digit, else stays empty (MaskEditModel::setText); the field counts
    // as unchanged.
    void setText(const QString& text);
    // Changed by the user since the field got the focus.
    bool isChanged() const;
    // The separators shown (MaskEditModel::setLayout); the digits, the caret
    // and the selection stay.
    void setLayout(const core::TimeCodeLayout& layout);

    int caretPosition() const;
    int selectionStart() const;
    int selectionLength() const;
    // The user selected a run of characters. The caret's own character,
    // drawn selected, is no selection, nor is the whole text selected on
    // entering by the keyboard, until the next change: the field selected it.
    bool isRangeSelected() const;
    // The selection assistive technology is told of: only a run the user
    // selected, and only while the field has the focus. The caret's own
    // character is drawn selected, as the one that typing overwrites, but it
    // is the caret: a screen reader would call every digit typed a deleted
    // selection, and the first digit after entering one that the user never
    // made. An unfocused field's selection would be read as the text that a
    // where-am-I asks for.
    toolkit::TextAccessible::Span reportedSelection() const;
    void selectAll();
    // Selects the characters from `start` up to `end` (not included), as a
    // drag over them would; an empty range puts the caret at `start`.
    void select(int start, int end);
    // Replaces the characters from `start` up to `end` with `text` by the
    // rules of MaskEditModel::replace, in a field the user is in or not (see
    // above); a refusal beeps. For assistive technology.
    void replace(int start, int end, const QString& text);
    // Where the character at `position` is drawn, in the field's coordinates.
    QRect characterRect(int position) const;
    // The character drawn at a point of the field, or -1.
    int characterAt(QPoint point) const;

    // Called for each refused input; QApplication::beep by default.
    void setBeeper(std::function<void()> beeper);

    // Leaving the field would fail its check.
    bool checkFails() const;
    // Runs the check; when it fails, does the failure steps (focus back,
    // caret on the first empty position, beep, error) and returns false.
    bool validateExit();

    // The font the text is drawn in: the field's own, or where the field is
    // too narrow for a time code in it, a smaller size of it.
    QFont shownFont() const;

    // The menu of the right mouse button, as a line edit's: Cut, Copy, Paste
    // and Select All, in Qt's words for the program's language.
    std::unique_ptr<QMenu> createContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A pasted time code that was taken had its frames after a ';', as
    // drop-frame labels are written.
    void semicolonFramesPasted();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class MaskExitGuard;

    // The user is in the field and its check refuses to let them leave.
    bool refusesLeaving() const;
    // The focus is about to be (or has just been) taken away for good, and
    // the check refuses that.
    bool refusesFocusOut(Qt::FocusReason reason) const;
    // Qt moved the focus of the application to `now`.
    void focusMoved(QWidget* now);
    // The failed check after the focus has gone: it comes back at once, the
    // error is reported once the focus change is over.
    void takeFocusBack();
    // Both follow MaskEditKeys; the key press handles a key exactly when the
    // shortcut override claimed it, but for Enter.
    bool handleKey(const QKeyEvent& key);
    bool wantsKey(const QKeyEvent& key) const;
    // Runs an edit of the model; a beep when the model refused it.
    template <typename Edit>
    void applyEdit(Edit edit);
    void copy() const;
    void cut();
    // Ctrl+V and the menu paste the clipboard, a middle click the X11
    // primary selection; both through the same rules.
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);
    // Repaints after a change of the text, the caret or the selection, and
    // tells assistive technology what changed.
    void changed();
    void reportFailure();
    QRect textRect() const;
    int positionAt(int x) const;

    MaskEdit(base::ErrorBoundary* boundary, QWidget* parent);
    // Runs a handler of ours inside the boundary.
    void runGuarded(const std::function<void()>& handler);

    base::ErrorBoundary* boundary_;
    std::function<void()> beeper_;
    MaskEditModel model_;
    // Between the user bringing the focus in and taking it elsewhere. A
    // deactivated window, a popup or the error box take the focus only for a
    // while: coming back from them is no new entry.
    bool entered_ = false;
    // The selection is the whole text that entering by the keyboard selected.
    bool selectedOnEntry_ = false;

    MaskEditChangeReporter changeReporter_;
    // To the application's focus changes. Ended before QWidget's destructor
    // gives the focus up, which is a focus change too.
    QMetaObject::Connection focusWatch_;
};

} // namespace tempirel::field
