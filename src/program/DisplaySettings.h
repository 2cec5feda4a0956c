#pragma once

#include <string>

namespace tempirel::program {

// What decides whether Qt can open a window: the platform asked for (the
// -platform argument or QT_QPA_PLATFORM), the display variables, and which
// of Qt's platform plugins are installed.
struct DisplaySettings {
    std::string platform;       // empty: ours to choose
    std::string display;        // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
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

// Wayland's client library takes this name when WAYLAND_DISPLAY is unset.
std::string waylandDisplayName(const DisplaySettings& settings);

} // namespace tempirel::program
