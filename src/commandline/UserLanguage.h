#pragma once

#include <functional>
#include <string_view>

namespace tempirel::commandline {

// Whether the user reads the program in English rather than in Portuguese,
// the language its texts are written in, decided as the window decides it
// with Qt, which loads the first of the user's languages that has a
// translation: LANGUAGE's list when it is set, otherwise the locale for
// messages (LC_ALL, LC_MESSAGES, then LANG). English is the one translation.
// Written without Qt so that the command line starts without it.
bool userReadsEnglish(const std::function<const char*(const char*)>& environment);
// This process's user: on Linux by its environment, as above; on Windows by
// the user's display languages, in their order, where Qt's translator also
// looks.
bool userReadsEnglish();

// Whether a locale's or a language's name ("en_US.UTF-8", "en-GB") is
// English's.
bool isEnglish(std::string_view locale);

} // namespace tempirel::commandline
