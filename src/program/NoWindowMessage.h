#pragma once

#include <optional>
#include <string>

#include "DisplaySettings.h"

class QTranslator;

namespace tempirel::program {

// The one line to print when no window can be shown: no display for any of
// the platforms asked for ("xcb;wayland" is judged by all its entries), or no
// plugin for them; nothing when one may work. Qt itself would abort with a
// core dump, or blame the wrong thing, so start-up asks this before making
// the application object. In Portuguese, or in English through `english`,
// the window's translation, when the user reads English.
std::optional<std::string> cannotStartMessage(const DisplaySettings& settings, const QTranslator* english);

// The line for when Qt has tried every entry and opened no window: what kept
// each entry from working, and what to do about it.
std::string cannotOpenMessage(const DisplaySettings& settings, const QTranslator* english);

} // namespace tempirel::program
