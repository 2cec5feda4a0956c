/*
 * Decides between English and Portuguese from locale names, looked up through a function the
 * caller supplies. A LANGUAGE list that is not empty settles the answer by itself; otherwise the
 * first locale variable with a value does.
 */
#include "UserLanguage.h"

#include <string_view>

namespace tempirel::commandline {

// "en", "en_US.UTF-8", "en-GB", "en@euro": English; "eng" is not.
bool isEnglish(std::string_view locale)
{
    if (!locale.starts_with("en"))
        return false;
    const std::string_view rest = locale.substr(2);
    return rest.empty() || rest.front() == '_' || rest.front() == '-' || rest.front() == '.' || rest.front() == '@';
}

namespace {

std::string_view variable(const std::function<const char*(const char*)>& environment, const char* name)
{
    const char* value = environment(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

bool userReadsEnglish(const std::function<const char*(const char*)>& environment)
{
    std::string_view languages = variable(environment, "LANGUAGE");
    if (languages.empty()) {
        // The first value found decides even when it is not English: LC_ALL=pt_BR with LANG=en_US
        // gives false.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const std::string_view locale = variable(environment, name); !locale.empty())
                return isEnglish(locale);
        return false;
    }
    while (!languages.empty()) {
        const std::size_t colon = languages.find(':');
        if (isEnglish(languages.substr(0, colon)))
            return true;
        // The last entry has no colon, and npos + 1 would wrap to 0, removing nothing and looping
        // for ever.
        languages.remove_prefix(colon == std::string_view::npos ? languages.size() : colon + 1);
    }
    return false;
}

} // namespace tempirel::commandline
