#pragma once

#include <QtGlobal>

namespace tempirel::toolkit {

// The focus taken from a control for good (a click, Tab or Backtab, a
// shortcut, the program), as opposed to lent for a while and given back: its
// window deactivated, a popup or the menu bar opened.
constexpr bool isFocusTakenForGood(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: return true;
    default: return false;
    }
}

} // namespace tempirel::toolkit
