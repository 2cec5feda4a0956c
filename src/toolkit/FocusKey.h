#pragma once

#include <QKeySequence>

class QWidget;

namespace tempirel::toolkit {

// The key that brings the focus to a control that is no tab stop, told to
// assistive technology as the key of its focus action.
void setFocusKey(QWidget* widget, const QKeySequence& key);
QKeySequence focusKey(const QWidget* widget);

} // namespace tempirel::toolkit
