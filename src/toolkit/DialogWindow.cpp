#include "DialogWindow.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace tempirel::toolkit {

void belongToActiveWindow(QWidget& box)
{
    QWidget* owner = QApplication::activeWindow();
    if (!owner || owner == &box || !owner->windowHandle())
        return;
    box.winId(); // the box's own native window, to which the owner is given
    if (QWindow* window = box.windowHandle())
        window->setTransientParent(owner->windowHandle());
}

} // namespace tempirel::toolkit
