#include "SpokenNotification.h"

#include "Accessibility.h"

namespace tempirel::toolkit {

SpokenNotification::SpokenNotification(QWidget* parent) : QWidget(parent)
{
    setAccessibleRole(this, QAccessible::Notification);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Present but out of sight: a screen reader passes over what is hidden.
    setGeometry(0, 0, 1, 1);
    hide();
}

void SpokenNotification::say(const QString& text)
{
    setAccessibleName(text);
    hide();
    show();
}

} // namespace tempirel::toolkit
