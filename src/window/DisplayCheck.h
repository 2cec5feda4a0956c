#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tempirel::window {

// What decides whether Qt can open a window: the platform asked for (the
// -platform argument or QT_QPA_PLATFORM), the display variables, and which
// of Qt's platform plugins are installed.
struct DisplaySettings {
    std::string platform;        // empty: ours to choose
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    bool xcbPlugin = true;
    bool waylandPlugin = true;
    // The Wayland display's socket is there (or one was handed over), so a
    // Wayland entry is worth trying.
    bool waylandSocket = true;

    // Read from the command line and the environment of this process.
    static DisplaySettings fromProcess(int argc, const char* const* argv);
    // Looks for the plugin files in Qt's plugin folders, without loading them.
    void findPlugins();
    // Looks for the socket where Wayland's client library would connect.
    void findWaylandSocket();
};

// The platform Qt starts on: the one asked for; else X11 when there is an X
// display, even in a Wayland session (through Xwayland the window manager
// frames, places and centres the fixed window as designed); else Wayland when
// there is only a Wayland display; else none.
std::string chosenPlatform(const DisplaySettings& settings);

// The one line to print when no window can be shown: no display for any of
// the platforms asked for ("xcb;wayland" is judged by all its entries), or no
// plugin for them; nothing when one may work. Qt itself would abort with a
// core dump, or blame the wrong thing, so start-up asks this before making
// the application object.
std::optional<std::string> cannotStartMessage(const DisplaySettings& settings);

// The line for when Qt has tried every entry and opened no window: what kept
// each entry from working, and what to do about it.
std::string cannotOpenMessage(const DisplaySettings& settings);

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

// While alive, a fatal error of Qt (a display that is set but cannot be
// reached, a platform plugin that cannot be loaded) prints our line instead
// and ends the program with exit code 1 instead of aborting; Qt's notes from
// its search for plugins are held back and given out only if it succeeds.
// Dismissed as soon as the application object is made.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(const DisplaySettings& settings);
    ~DisplayFailureGuard() { dismiss(); }

    // Gives Qt back the message handler it had before.
    void dismiss();

    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

private:
    bool active_ = true;
};

} // namespace tempirel::window
