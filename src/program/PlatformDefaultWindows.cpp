// The platform on Windows: Qt's own, the only one there is.

#include "PlatformChoice.h"

namespace tempirel::program {

std::string chosenPlatform(const DisplaySettings& settings) { return settings.platform; }

const char* qtDefaultPlatform() { return "windows"; }

} // namespace tempirel::program
