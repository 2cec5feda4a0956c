#pragma once

#include <string>

namespace tempirel::commandline {

// The system's text for errno `error` in the run's language: English, or
// Portuguese (Brazil) where the system has that locale and its C library's
// translations; the system's plain text otherwise.
std::string systemErrorText(int error, bool english);

} // namespace tempirel::commandline
