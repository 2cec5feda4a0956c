// The user's translation on Windows: the display languages of the user's
// settings, the first with a translation.

#include "Translation.h"

#include "WindowsDisplayLanguages.h"

namespace tempirel::translation {

bool loadUserTranslation(QTranslator& translator)
{
    for (const std::string& language : base::windowsDisplayLanguages())
        if (loadTranslation(translator, QLocale(QString::fromStdString(language))))
            return true;
    return false;
}

} // namespace tempirel::translation
