// The platform chosen on Linux: X11 or Wayland, by the displays there are.

#include "PlatformChoice.h"

namespace tempirel::program {

std::string chosenPlatform(const DisplaySettings& settings)
{
    if (!settings.platform.empty())
        return settings.platform;
    if (!settings.display.empty())
        return "xcb";
    if (!settings.waylandDisplay.empty())
        return "wayland";
    return {};
}

const char* qtDefaultPlatform() { return "xcb"; }

} // namespace tempirel::program
