#pragma once

#include <QObject>

class QKeyEvent;

namespace tempirel::field {

// Which key does what in a time code field: the one rule that both the
// shortcut override and the key press of the field follow.
class MaskEditKeys {
    Q_GADGET

public:
    enum class Action {
        None, // not the field's
        Copy,
        Cut,
        Paste,
        SelectAll,
        Leave,  // Tab or Shift+Tab, along the tab chain
        Check,  // Enter: checks a changed field
        Escape, // restores a changed field
        Delete,
        Backspace,
        Left,
        Right,
        Home,
        End,
        ExtendLeft, // the caret keys with Shift, extending the selection
        ExtendRight,
        ExtendHome,
        ExtendEnd,
        Type, // printable text, without Ctrl, Alt or Meta
    };
    Q_ENUM(Action)

    static Action action(const QKeyEvent& key);
};

} // namespace tempirel::field
