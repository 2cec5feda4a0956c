// The user's language on Windows: the display languages of the user's
// settings, in their order, as Qt's translator takes them.

#include "UserLanguage.h"

#include "WindowsDisplayLanguages.h"

namespace tempirel::commandline {

bool userReadsEnglish()
{
    for (const std::string& language : base::windowsDisplayLanguages())
        if (isEnglish(language))
            return true;
    return false;
}

} // namespace tempirel::commandline
