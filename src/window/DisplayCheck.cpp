#include "DisplayCheck.h"

#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace tempirel::window {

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
    for (std::size_t start = 0; start < extra.size();) {
        const std::size_t end = std::min(extra.find(':', start), extra.size());
        if (end > start)
            folders.push_back(std::filesystem::path(extra.substr(start, end - start)) / "platforms");
        start = end + 1;
    }
    folders.push_back(std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) /
                      "platforms");
    return folders;
}

// Each entry of a platform list, without its options ("xcb:nograb").
std::vector<std::string> platformEntries(std::string_view platform)
{
    std::vector<std::string> entries;
    for (std::size_t start = 0; start <= platform.size();) {
        const std::size_t end = std::min(platform.find(';', start), platform.size());
        const std::string_view entry = platform.substr(start, end - start);
        if (!entry.empty())
            entries.emplace_back(entry.substr(0, entry.find(':')));
        start = end + 1;
    }
    return entries;
}

// Each entry Qt would try: with none asked for or chosen, its own default.
std::vector<std::string> triedEntries(const DisplaySettings& settings)
{
    std::vector<std::string> entries = platformEntries(chosenPlatform(settings));
    if (entries.empty())
        entries.emplace_back("xcb");
    return entries;
}

bool isWayland(const std::string& entry)
{
    return entry.starts_with("wayland");
}

// Wayland's client library takes this name when WAYLAND_DISPLAY is unset.
std::string waylandDisplayName(const DisplaySettings& settings)
{
    return settings.waylandDisplay.empty() ? std::string("wayland-0") : settings.waylandDisplay;
}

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
        return {.reason = "the X display '" + settings.display + "' cannot be reached", .known = false,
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
        return {.reason = "the Wayland display '" + name + "' cannot be reached", .known = !settings.waylandSocket,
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

}  // namespace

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

namespace {

// Qt takes a plain function as its message handler, so the guard's state is
// kept here while it is alive.
struct Guarded {
    QtMessageHandler previousHandler = nullptr;
    DisplaySettings settings;
    struct Held {
        QtMsgType type;
        QByteArray file, function;
        int line;
        const char* category;
        QString message;
    };
    std::vector<Held> held;
};
std::unique_ptr<Guarded> guarded;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        // A plugin not found where another is is no news for the user.
        if (context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0) {
            guarded->held.push_back({type, context.file, context.function, context.line, context.category, message});
            return;
        }
        if (guarded->previousHandler)
            guarded->previousHandler(type, context, message);
        return;
    }
    // Qt's own fatal text speaks of reinstalling the program. Its plugin
    // folders may have moved since start-up (a qt.conf takes effect once the
    // application object exists), so the plugins are looked for again.
    DisplaySettings settings = guarded->settings;
    settings.findPlugins();
    const std::string line = cannotOpenMessage(settings);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // Half-made Qt objects must not be destroyed; nothing of ours needs
    // flushing or closing.
    std::_Exit(1);
}

}  // namespace

DisplaySettings DisplaySettings::fromProcess(int argc, const char* const* argv)
{
    DisplaySettings settings{environment("QT_QPA_PLATFORM"), environment("DISPLAY"), environment("WAYLAND_DISPLAY")};
    // Qt takes "-platform NAME" (and "--platform NAME") before the variable.
    for (int i = 1; i + 1 < argc; ++i) {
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
    waylandSocket = !environment("WAYLAND_SOCKET").empty() ||
                    ((name.is_absolute() || !runtime.empty()) &&
                     std::filesystem::is_socket(std::filesystem::path(runtime) / name, error));
}

std::string chosenPlatform(const DisplaySettings& settings)
{
    if (!settings.platform.empty())
        return settings.platform;
    if (!settings.display.empty())
        return "xcb";
    if (!settings.waylandDisplay.empty())
        return "wayland";
    return {};
}

std::optional<std::string> cannotStartMessage(const DisplaySettings& settings)
{
    const auto known = [&](const std::string& entry) { return obstacle(entry, settings).known; };
    if (std::ranges::all_of(triedEntries(settings), known))
        return cannotOpenMessage(settings);
    return std::nullopt;
}

QtArguments::QtArguments(int argc, char** argv, const DisplaySettings& settings)
    : values_(argv, argv + argc), count_(argc)
{
    if (settings.platform.empty()) {
        platform_ = chosenPlatform(settings);
        if (!platform_.empty()) {
            values_.push_back(option_.data());
            values_.push_back(platform_.data());
            count_ += 2;
        }
    }
    values_.push_back(nullptr);
}

DisplayFailureGuard::DisplayFailureGuard(const DisplaySettings& settings)
{
    guarded = std::make_unique<Guarded>();
    guarded->settings = settings;
    guarded->previousHandler = qInstallMessageHandler(onQtMessage);
}

void DisplayFailureGuard::dismiss()
{
    if (!active_)
        return;
    active_ = false;
    qInstallMessageHandler(guarded->previousHandler);
    // Qt made its window after all: what it said on the way is said now.
    for (const Guarded::Held& held : guarded->held) {
        const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(), held.category);
        qt_message_output(held.type, context, held.message);
    }
    guarded.reset();
}

} // namespace tempirel::window
