#pragma once

// The user's display languages on Windows, in their order ("en-US",
// "pt-BR"), for the command line's language and the window's translation to
// read alike. Included by the Windows files only.

#include <algorithm>
#include <string>
#include <vector>
#include <windows.h>

namespace tempirel::base {

// Language names are ASCII; none when Windows tells none.
inline std::vector<std::string> windowsDisplayLanguages()
{
    ULONG count = 0;
    ULONG size = 0;
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::wstring names(size, L'\0');
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return {};
    // "en-US\0pt-BR\0\0"
    std::vector<std::string> languages;
    for (std::size_t start = 0; start < names.size() && names[start] != L'\0';) {
        const std::size_t end = std::min(names.find(L'\0', start), names.size());
        std::string name;
        for (std::size_t i = start; i < end; ++i)
            name += static_cast<char>(names[i] < 0x80 ? names[i] : L'?');
        languages.push_back(name);
        start = end + 1;
    }
    return languages;
}

} // namespace tempirel::base
