#pragma once

#include "DisplaySettings.h"

class QTranslator;

namespace tempirel::program {

// While alive, a fatal error of Qt (a display that is set but cannot be
// reached, a platform plugin that cannot be loaded) prints our line instead
// and ends the program with exit code 1 instead of aborting; Qt's notes from
// its search for plugins are held back and given out only if it succeeds.
// Dismissed as soon as the application object is made.
class DisplayFailureGuard {
public:
    // `english` (may be null) outlives the guard.
    DisplayFailureGuard(const DisplaySettings& settings, const QTranslator* english);
    ~DisplayFailureGuard() { dismiss(); }

    // Gives Qt back the message handler it had before.
    void dismiss();

    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

private:
    bool active_ = true;
};

} // namespace tempirel::program
