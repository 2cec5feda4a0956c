// On Windows the window program has no console to print a line on: when no
// window can be opened, Qt's own message box says so, as Windows users
// know it, so the guard lets Qt speak.

#include "DisplayFailureGuard.h"

namespace tempirel::program {

DisplayFailureGuard::DisplayFailureGuard(const DisplaySettings&, const QTranslator*) {}

void DisplayFailureGuard::dismiss() { active_ = false; }

} // namespace tempirel::program
