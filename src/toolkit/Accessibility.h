#pragma once

#include <QAccessible>
#include <QList>

class QWidget;

namespace tempirel::toolkit {

// What assistive technology is told of our controls beyond what Qt tells of
// its own. Install toolkitAccessibleFactory once, before the first window is
// shown (QAccessible::installFactory).

// A plain widget that Qt would show as a bare pane gets a role of its own: a
// form is a Window, so that screen readers call it a frame and read its
// title. Not for Qt's own controls, whose interfaces say more.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// A display is labelled by other controls: a frame count by its operand and
// by the heading of its column.
void setLabelledBy(QWidget* widget, const QList<QWidget*>& labels);

// The interfaces of ClickableLabel (a link, or a picture, that can be
// pressed), RadioGroup (a group), and of widgets given a role or labels
// above; null for anything else, which Qt describes itself.
QAccessibleInterface* toolkitAccessibleFactory(const QString& className, QObject* object);

} // namespace tempirel::toolkit
