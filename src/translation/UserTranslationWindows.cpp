// The user's translation on Windows: the display languages of the user's
// settings, the first with a translation.

#include "Translation.h"

#include <QStringList>

#include <string>

#include <windows.h>

namespace tempirel::translation {

bool loadUserTranslation(QTranslator& translator)
{
    ULONG count = 0;
    ULONG size = 0;
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return false;
    std::wstring names(size, L'\0');
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return false;
    // "en-US\0pt-BR\0\0"
    const QStringList languages = QString::fromStdWString(names).split(QChar(0), Qt::SkipEmptyParts);
    for (const QString& language : languages)
        if (loadTranslation(translator, QLocale(language)))
            return true;
    return false;
}

} // namespace tempirel::translation
