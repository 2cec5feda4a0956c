#include "MaskEditKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace tempirel::field {

namespace {

using Action = MaskEditKeys::Action;

bool isPrintable(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

// The editing keys work alone or with Shift, as in a line edit; with Shift
// the caret keys extend the selection and the others do as without.
Action editingAction(int key, bool shift)
{
    switch (key) {
    case Qt::Key_Delete: return Action::Delete;
    case Qt::Key_Backspace: return Action::Backspace;
    case Qt::Key_Left: return shift ? Action::ExtendLeft : Action::Left;
    case Qt::Key_Right: return shift ? Action::ExtendRight : Action::Right;
    case Qt::Key_Home: return shift ? Action::ExtendHome : Action::Home;
    case Qt::Key_End: return shift ? Action::ExtendEnd : Action::End;
    default: return Action::None;
    }
}

} // namespace

MaskEditKeys::Action MaskEditKeys::action(const QKeyEvent& key)
{
    // The platform's own sequences first: Shift+Delete cuts where it is Cut.
    if (key.matches(QKeySequence::Copy))
        return Action::Copy;
    if (key.matches(QKeySequence::Cut))
        return Action::Cut;
    if (key.matches(QKeySequence::Paste))
        return Action::Paste;
    if (key.matches(QKeySequence::SelectAll))
        return Action::SelectAll;

    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool command = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // What QWidget takes for a move along the tab chain.
        return modifiers & (Qt::ControlModifier | Qt::AltModifier) ? Action::None : Action::Leave;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter is the window's: it calculates on the text as shown.
        return command ? Action::None : Action::Check;
    case Qt::Key_Escape: return modifiers == Qt::NoModifier ? Action::Escape : Action::None;
    default: break;
    }
    if (const Action editing = editingAction(key.key(), modifiers == Qt::ShiftModifier); editing != Action::None)
        return modifiers & ~Qt::ShiftModifier ? Action::None : editing;
    return !command && isPrintable(key.text()) ? Action::Type : Action::None;
}

} // namespace tempirel::field
