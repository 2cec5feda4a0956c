#pragma once

class QAbstractButton;

namespace tempirel::toolkit {

// A Qt push button takes Enter with any modifier held. After this call the
// button answers Enter only without modifiers (the keypad's Enter included),
// so that Shift+Enter, Alt+Enter, Ctrl+Enter and the like never press it;
// such a key goes on to the button's parent as unanswered.
void answerPlainEnterOnly(QAbstractButton& button);

} // namespace tempirel::toolkit
