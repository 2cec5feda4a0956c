#pragma once

#include <string>
#include <vector>

#include "DisplaySettings.h"

namespace tempirel::program {

// The platform Qt starts on: the one asked for; else X11 when there is an X
// display, even in a Wayland session (through Xwayland the window manager
// frames, places and centres the fixed window as designed); else Wayland when
// there is only a Wayland display; else none.
// On Windows, the one asked for or none (Qt's own). Each in its platform's
// file.
std::string chosenPlatform(const DisplaySettings& settings);

// The platform Qt starts on when given none.
const char* qtDefaultPlatform();

// Each entry Qt would try, without its options ("xcb:nograb"): with none
// asked for or chosen, its own default.
std::vector<std::string> triedEntries(const DisplaySettings& settings);

// The command line given to Qt: the program's own, plus "-platform NAME" when
// the platform is ours to choose. No variable is set, so that what the window
// starts (the web browser) makes its own choice.
class QtArguments {
public:
    QtArguments(int argc, char** argv, const DisplaySettings& settings);

    // Qt keeps both and takes its own arguments out of them.
    int& count() { return count_; }
    char** values() { return values_.data(); }

    QtArguments(const QtArguments&) = delete;
    QtArguments& operator=(const QtArguments&) = delete;

private:
    std::string option_ = "-platform";
    std::string platform_;
    std::vector<char*> values_;
    int count_ = 0;
};

} // namespace tempirel::program
