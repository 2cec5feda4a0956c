/*
 * Makes a shortcut action that the window owns, so it is destroyed with it.
 */
#include "WindowKey.h"

#include <QAction>
#include <QWidget>
#include <utility>

namespace tempirel::toolkit {

QAction* addWindowKey(QWidget& window, const char* name, const QList<QKeySequence>& keys, std::function<void()> handler)
{
    auto* action = new QAction(&window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, std::move(handler));
    // Being its parent is not enough: the keys work only once the action is added to a widget.
    window.addAction(action);
    return action;
}

} // namespace tempirel::toolkit
