#pragma once

#include <optional>
#include <string>

namespace tempirel::window {

// What decides whether Qt can open a window: the platform asked for (the
// -platform argument or QT_QPA_PLATFORM) and the display variables.
struct DisplaySettings {
    std::string platform;        // empty: Qt's default (X11 or Wayland)
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY

    // Read from the command line and the environment of this process.
    static DisplaySettings fromProcess(int argc, const char* const* argv);
};

// The one line to print when no window can be shown because there is plainly
// no display to show it on; nothing when there may be one. Qt itself would
// abort with a core dump instead, so start-up asks this before making the
// application object.
std::optional<std::string> missingDisplayMessage(const DisplaySettings& settings);

// While alive, a fatal error of Qt (a display that is set but cannot be
// reached, a platform plugin that cannot be loaded) prints our line with
// Qt's reason and ends the program with exit code 1 instead of aborting.
// Dismissed as soon as the application object is made.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard() { dismiss(); }

    // Gives Qt back the message handler it had before.
    void dismiss();

    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

private:
    bool active_ = true;
};

} // namespace tempirel::window
