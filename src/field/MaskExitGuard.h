#pragma once

#include <QObject>
#include <QPointer>

class QMouseEvent;
class QWindow;

namespace tempirel::field {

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
    bool refusesClick(QWindow* window, const QMouseEvent& press) const;
    void swallowRelease(QObject* receiver, Qt::MouseButton button);

    // A field took its focus back from a click; the press that moved the
    // focus is yet to be delivered.
    bool pressPending_ = false;
    QPointer<QObject> releaseReceiver_;
    Qt::MouseButton releaseButton_ = Qt::NoButton;
};

} // namespace tempirel::field
