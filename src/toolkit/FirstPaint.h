#pragma once

#include <functional>

#include "ErrorBoundary.h"

class QWidget;

namespace tempirel::toolkit {

// Runs `work` once, in `boundary`, as soon as `widget` has been painted for
// the first time: for what the first paint does not need (the icon handed to
// the desktop, Qt's own translations), so that the window shows sooner.
// Nothing runs if the widget is destroyed first.
void afterFirstPaint(QWidget& widget, base::ErrorBoundary& boundary, std::function<void()> work);

} // namespace tempirel::toolkit
