#pragma once

#include <optional>
#include <string>

#include "DisplaySettings.h"

namespace tempirel::program {

// The one line to print when no window can be shown: no display for any of
// the platforms asked for ("xcb;wayland" is judged by all its entries), or no
// plugin for them; nothing when one may work. Qt itself would abort with a
// core dump, or blame the wrong thing, so start-up asks this before making
// the application object.
std::optional<std::string> cannotStartMessage(const DisplaySettings& settings);

// The line for when Qt has tried every entry and opened no window: what kept
// each entry from working, and what to do about it.
std::string cannotOpenMessage(const DisplaySettings& settings);

} // namespace tempirel::program
