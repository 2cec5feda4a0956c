#pragma once

#include <QKeySequence>
#include <QList>
#include <functional>

class QAction;
class QWidget;

namespace tempirel::toolkit {

// Adds to `window` an action named `name` (for the tests) that `keys` press
// anywhere in that window and that runs `handler`; the caller puts the
// handler inside its error report.
QAction* addWindowKey(QWidget& window, const char* name, const QList<QKeySequence>& keys,
                      std::function<void()> handler);

} // namespace tempirel::toolkit
