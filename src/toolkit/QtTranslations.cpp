/*
 * Loads Qt's own translated texts for a language and installs them application-wide, returning
 * false on failure.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tempirel::toolkit {

bool installQtTranslations(const QLocale& language)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    // Installing does not transfer ownership; the application, as parent, deletes the translator.
    return true;
}

} // namespace tempirel::toolkit
