#pragma once

class QLocale;

namespace tempirel::toolkit {

// Loads Qt's own translations for a language (qtbase, from Qt's translations
// folder), so that the menus and buttons that Qt makes, such as a line edit's
// context menu, speak the program's language. Returns false, and changes
// nothing, where they are not installed.
bool installQtTranslations(const QLocale& language);

} // namespace tempirel::toolkit
