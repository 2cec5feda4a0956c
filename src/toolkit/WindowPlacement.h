#pragma once

#include <QRect>
#include <QSize>

namespace tempirel::toolkit {

// Where a window of `wanted` outer size goes beside the window whose frame
// is `occupied`, inside `room` (the screen's free area), covering none of
// it: under it, else above, else to its right, else to its left, each where
// the whole window fits. Where it fits nowhere, the largest free side, and
// the window made to its size. An empty rectangle when no side is free.
QRect placeBeside(const QRect& occupied, QSize wanted, const QRect& room);

} // namespace tempirel::toolkit
