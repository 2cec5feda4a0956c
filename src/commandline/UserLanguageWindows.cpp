// The user's language on Windows: the display languages of the user's
// settings, in their order, as Qt's translator takes them.

#include "UserLanguage.h"

#include <string>
#include <windows.h>

namespace tempirel::commandline {

bool userReadsEnglish()
{
    ULONG count = 0;
    ULONG size = 0;
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return false;
    std::wstring names(size, L'\0');
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return false;
    // "en-US\0pt-BR\0\0": language names are ASCII.
    for (std::size_t start = 0; start < names.size() && names[start] != L'\0';) {
        const std::size_t end = names.find(L'\0', start);
        std::string name;
        for (std::size_t i = start; i < end; ++i)
            name += static_cast<char>(names[i] < 0x80 ? names[i] : '?');
        if (isEnglish(name))
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace tempirel::commandline
