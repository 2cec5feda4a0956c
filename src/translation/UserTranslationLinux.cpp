// The user's translation on Linux: Qt's system locale.

#include "Translation.h"

namespace tempirel::translation {

bool loadUserTranslation(QTranslator& translator) { return loadTranslation(translator, QLocale()); }

} // namespace tempirel::translation
