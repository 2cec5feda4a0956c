// The user's language on Linux: the locale variables.

#include "UserLanguage.h"

#include <cstdlib>

namespace tempirel::commandline {

bool userReadsEnglish()
{
    return userReadsEnglish([](const char* name) -> const char* { return std::getenv(name); });
}

} // namespace tempirel::commandline
