#pragma once

#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

// Empty when the window, with this frame around it, stands in the middle of
// its screen: as much room left of it as right of it, above it as below it
// (a pixel more on one side where the room is odd); else the room on each
// side, for the test's message.
inline QString offCentre(const QWidget& window, const QMargins& frame = {})
{
    const QRect screen = window.screen()->geometry();
    const QRect outer = window.geometry().marginsAdded(frame);
    const int left = outer.left() - screen.left(), right = screen.right() - outer.right();
    const int above = outer.top() - screen.top(), below = screen.bottom() - outer.bottom();
    if (qAbs(left - right) <= 1 && qAbs(above - below) <= 1)
        return {};
    return QString("room left %1, right %2, above %3, below %4").arg(left).arg(right).arg(above).arg(below);
}
