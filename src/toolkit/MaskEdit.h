#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "MaskEditModel.h"
#include "SysErrors.h"

class IErrorBoundary;
class QWindow;

// The failed check of a time code field. The error report adds the final
// period.
class EMaskError : public Exception {
public:
    EMaskError() : Exception("Invalid input value.  Use escape key to abandon changes") {}
};

// A time code field: the edit of MaskEditModel drawn as a sunken edit box
// and fed with keys, clicks and the clipboard.
//
// A field that the user has changed refuses to be left while a digit
// position is empty: on Enter, on Tab or Shift+Tab, and (with a
// MaskExitGuard installed) on a click on another control that takes the
// focus. It keeps the focus, puts the caret on the first empty position,
// beeps and raises EMaskError inside the error boundary.
//
// Ctrl+Enter is left to the window, so that its shortcut calculates at once
// on the text as shown.
class MaskEdit : public QWidget {
    Q_OBJECT

public:
    explicit MaskEdit(IErrorBoundary& boundary, QWidget* parent = nullptr);
    // For a field made from a stored layout: its boundary is set right after
    // (setErrorBoundary). Until then a failed check is dropped unreported.
    explicit MaskEdit(QWidget* parent = nullptr);

    void setErrorBoundary(IErrorBoundary& boundary) { boundary_ = &boundary; }

    // The text as the program reads it: eleven characters, ' ' in each empty
    // digit position.
    QString text() const;
    // The text as shown, '_' in each empty digit position.
    QString shownText() const;
    // Each digit position takes the text's character at that index when it
    // is a digit, else stays empty; the field counts as unchanged.
    void setText(const QString& text);
    // Changed by the user since the field got the focus.
    bool isChanged() const;

    int caretPosition() const;
    int selectionStart() const;
    int selectionLength() const;
    void selectAll();

    // Called for each refused input; QApplication::beep by default.
    void setBeeper(std::function<void()> beeper);

    // Leaving the field would fail its check.
    bool checkFails() const;
    // Runs the check; when it fails, does the failure steps (focus back,
    // caret on the first empty position, beep, error) and returns false.
    bool validateExit();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class MaskExitGuard;

    // The focus is about to be (or has just been) taken away for good, and
    // the check refuses that.
    bool RefusesFocusOut(Qt::FocusReason reason) const;
    bool HandleKey(const QKeyEvent& key);
    bool WantsKey(const QKeyEvent& key) const;
    // Runs an edit of the model; a beep when the model refused it.
    template <typename Edit>
    void ApplyEdit(Edit edit);
    void Copy() const;
    void Cut();
    void Paste();
    void ReportFailure();
    QRect TextRect() const;
    QFont ShownFont() const;
    int PositionAt(int x) const;

    IErrorBoundary* boundary_;
    std::function<void()> beeper_;
    MaskEditModel model_;
    // Between the user bringing the focus in and taking it elsewhere. A
    // deactivated window, a popup or the error box take the focus only for a
    // while: coming back from them is no new entry.
    bool entered_ = false;
};

// The application-wide part of the check: a click on another control that
// will take the focus while a time code field refuses to be left runs the
// check first, and a failed check eats that click (press and release), so
// that no button clicks and no radio button is chosen. A click on a control
// that takes no focus (a label, a picture, a NoFocus button) passes.
//
// Make one, after the QApplication, for the life of the window; it installs
// itself as the application's event filter.
class MaskExitGuard : public QObject {
    Q_OBJECT

public:
    explicit MaskExitGuard(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool RefusesClick(QWindow* window, const QMouseEvent& press) const;
    void SwallowRelease(QObject* receiver, Qt::MouseButton button);

    // A field took its focus back from a click; the press that moved the
    // focus is yet to be delivered.
    bool pressPending_ = false;
    QPointer<QObject> releaseReceiver_;
    Qt::MouseButton releaseButton_ = Qt::NoButton;
};
