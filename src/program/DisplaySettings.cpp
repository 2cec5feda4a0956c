/*
 * Gathers the facts that decide whether Qt can open a window. fromProcess copies three environment
 * variables, lets the command line override the platform, then probes the disk for plugin files
 * and for the Wayland socket. Both probes overwrite flags that start out true, and neither loads a
 * plugin nor opens a connection.
 */
#include "DisplaySettings.h"

#include <QLibraryInfo>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace tempirel::program {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The folders where Qt looks for its platform plugins, in no particular order.
std::vector<std::filesystem::path> pluginFolders()
{
    std::vector<std::filesystem::path> folders;
    if (const std::string own = environment("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.empty())
        folders.emplace_back(own);
    const std::string extra = environment("QT_PLUGIN_PATH");
    // Empty parts are skipped: "/a::/b" gives /a/platforms from 0 to 2, nothing at 3, then
    // /b/platforms from 4 on, where find returns npos and min cuts it to the size, 6.
    for (std::size_t start = 0; start < extra.size();) {
        const std::size_t end = std::min(extra.find(':', start), extra.size());
        if (end > start)
            folders.push_back(std::filesystem::path(extra.substr(start, end - start)) / "platforms");
        start = end + 1;
    }
    folders.push_back(std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) / "platforms");
    return folders;
}

} // namespace

std::string waylandDisplayName(const DisplaySettings& settings)
{
    return settings.waylandDisplay.empty() ? std::string("wayland-0") : settings.waylandDisplay;
}

DisplaySettings DisplaySettings::fromProcess(int argc, const char* const* argv)
{
    DisplaySettings settings{environment("QT_QPA_PLATFORM"), environment("DISPLAY"), environment("WAYLAND_DISPLAY")};
    // Qt takes "-platform NAME" (and "--platform NAME") before the variable.
    for (int i = 1; i + 1 < argc; ++i) {
        // The bound i + 1 < argc guarantees a following value; a later option overwrites an
        // earlier one.
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            settings.platform = argv[i + 1];
    }
    settings.findPlugins();
    settings.findWaylandSocket();
    return settings;
}

void DisplaySettings::findPlugins()
{
    xcbPlugin = waylandPlugin = false;
    for (const std::filesystem::path& folder : pluginFolders()) {
        std::error_code error;
        // With the error code, a folder that does not exist yields an empty range instead of an
        // exception, and the search goes on to the next.
        for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = file.path().filename().string();
            if (!name.ends_with(".so"))
                continue;
            xcbPlugin = xcbPlugin || name == "libqxcb.so";
            waylandPlugin = waylandPlugin || name.starts_with("libqwayland-");
        }
    }
}

void DisplaySettings::findWaylandSocket()
{
    // WAYLAND_DISPLAY may also be a whole path; a socket handed over in
    // WAYLAND_SOCKET is used before either.
    const std::filesystem::path name = waylandDisplayName(*this);
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    std::error_code error;
    // An absolute name replaces the runtime folder when joined by /; a relative one needs that
    // folder, or it would be looked up in the current directory.
    waylandSocket = !environment("WAYLAND_SOCKET").empty() ||
                    ((name.is_absolute() || !runtime.empty()) &&
                     std::filesystem::is_socket(std::filesystem::path(runtime) / name, error));
}

} // namespace tempirel::program
