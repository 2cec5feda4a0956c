#include "NoWindowMessage.h"

#include <algorithm>
#include <vector>

#include "PlatformChoice.h"

namespace tempirel::program {

namespace {

bool isWayland(const std::string& entry) { return entry.starts_with("wayland"); }

// What keeps one entry from opening the window, and what cures it: a
// package to install, a display the user named to look at, or a variable
// to set. Some are known before Qt is asked; a display that is there may
// still refuse, and entries other than X11 and Wayland need no display
// server, so those are left to Qt.
struct Obstacle {
    std::string reason;
    bool known = true;
    std::string package{};
    std::string display{};
    std::string variable{};
};

Obstacle obstacle(const std::string& entry, const DisplaySettings& settings)
{
    if (entry == "xcb") {
        if (settings.display.empty())
            return {.reason = "DISPLAY is not set", .variable = "DISPLAY"};
        if (!settings.xcbPlugin)
            return {.reason = "Qt's X11 platform plugin is missing", .package = "qt6-qpa-plugins"};
        return {.reason = "the X display '" + settings.display + "' cannot be reached",
                .known = false,
                .display = settings.display};
    }
    if (isWayland(entry)) {
        if (!settings.waylandPlugin)
            return {.reason = "Qt's Wayland platform plugin is missing", .package = "qt6-wayland"};
        // Unset, with no socket by the default name either, it is the
        // variable that is missing; a socket left by a compositor that has
        // gone is a display that cannot be reached.
        if (settings.waylandDisplay.empty() && !settings.waylandSocket)
            return {.reason = "WAYLAND_DISPLAY is not set", .variable = "WAYLAND_DISPLAY"};
        const std::string name = waylandDisplayName(settings);
        return {.reason = "the Wayland display '" + name + "' cannot be reached",
                .known = !settings.waylandSocket,
                .display = name};
    }
    return {.reason = "Qt's platform '" + entry + "' cannot be started", .known = false};
}

void addOnce(std::vector<std::string>& list, const std::string& item)
{
    if (!item.empty() && std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

std::string joined(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

} // namespace

std::string cannotOpenMessage(const DisplaySettings& settings)
{
    std::vector<std::string> reasons, packages, displays, variables;
    for (const std::string& entry : triedEntries(settings)) {
        const Obstacle why = obstacle(entry, settings);
        addOnce(reasons, why.reason);
        addOnce(packages, why.package);
        addOnce(displays, why.display);
        addOnce(variables, why.variable);
    }
    // A missing package is what to tell first: installing it is the cure.
    std::string advice;
    if (!packages.empty())
        advice = (packages.size() == 1 ? "install the package " : "install the packages ") + joined(packages, " and ");
    else if (!displays.empty())
        advice = displays.size() == 1 ? "check that it is running and that this user may use it"
                                      : "check that one of them is running and that this user may use it";
    else if (!variables.empty())
        advice = "start it from a desktop session, or set " + joined(variables, " or ") +
                 (std::ranges::count(variables, "DISPLAY") ? ", for example DISPLAY=:0" : "");
    else
        advice = "check the platform's name in QT_QPA_PLATFORM or -platform";
    return "tempirel: cannot open the window: " + joined(reasons, ", and ") + "; " + advice;
}

std::optional<std::string> cannotStartMessage(const DisplaySettings& settings)
{
    const auto known = [&](const std::string& entry) { return obstacle(entry, settings).known; };
    if (std::ranges::all_of(triedEntries(settings), known))
        return cannotOpenMessage(settings);
    return std::nullopt;
}

} // namespace tempirel::program
