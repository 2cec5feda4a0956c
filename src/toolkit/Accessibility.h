#pragma once

#include <QAccessible>

class QWidget;

namespace tempirel::toolkit {

// What assistive technology is told of our controls beyond what Qt tells of
// its own. Install toolkitAccessibleFactory once, before the first window is
// shown (QAccessible::installFactory).

// A plain widget that Qt would show as a bare pane gets a role of its own: a
// form is a Window, so that screen readers call it a frame and read its
// title. Not for Qt's own controls, whose interfaces say more.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// A sign that only draws the eye (an "=" between columns): no name and no
// description, so that a screen reader passes over it.
void setDecorative(QWidget* widget);

// A description heard on the first visit only: a screen reader speaks a
// control's description on every arrival, which for a hint that is not about
// using the control is noise after the first. It is the description until
// the control first loses the focus (a where-am-I during that visit reads it
// too); the hint stays the control's tooltip and status text.
void describeOnFirstVisit(QWidget* widget, const QString& description);

// The interfaces of ClickableLabel (a link, or a picture, that can be
// pressed), RadioGroup (a group), text labels, line edits (read whole, see
// LineEditAccessible.h) and widgets given a role above; null for anything
// else, which Qt describes itself.
QAccessibleInterface* toolkitAccessibleFactory(const QString& className, QObject* object);

} // namespace tempirel::toolkit
