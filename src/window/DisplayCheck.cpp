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

enum class Refusal { None, NoDisplay, NoXcbPlugin, NoWaylandPlugin };

// Why a platform entry cannot open a window, as far as can be told without
// asking Qt; entries other than X11 and Wayland need no display server and
// are left to Qt.
Refusal refusal(const std::string& entry, const DisplaySettings& settings, bool asked)
{
    if (entry == "xcb") {
        if (settings.display.empty())
            return Refusal::NoDisplay;
        return settings.xcbPlugin ? Refusal::None : Refusal::NoXcbPlugin;
    }
    if (entry.starts_with("wayland")) {
        if (!settings.waylandPlugin)
            return Refusal::NoWaylandPlugin;
        // Asked for outright, Wayland finds its display by its default name.
        return asked || !settings.waylandDisplay.empty() ? Refusal::None : Refusal::NoDisplay;
    }
    return Refusal::None;
}

std::string unreachableDisplayMessage(const DisplaySettings& settings)
{
    const bool wayland = chosenPlatform(settings).starts_with("wayland");
    const std::string name =
        !wayland ? settings.display : settings.waylandDisplay.empty() ? "wayland-0" : settings.waylandDisplay;
    return "tempirel: cannot open the window on the display '" + name +
           "'; check that it is running and that this user may use it";
}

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
    const std::string line = cannotStartMessage(settings).value_or(unreachableDisplayMessage(settings));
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
    const bool asked = !settings.platform.empty();
    const std::vector<std::string> entries = platformEntries(chosenPlatform(settings));
    Refusal worst = Refusal::NoDisplay;
    for (const std::string& entry : entries) {
        const Refusal why = refusal(entry, settings, asked);
        if (why == Refusal::None)
            return std::nullopt;
        // A missing package is what to tell first: installing it is the cure.
        worst = std::max(worst, why);
    }
    switch (worst) {
    case Refusal::NoWaylandPlugin:
        return "tempirel: cannot open the window on Wayland: Qt's Wayland platform plugin is missing; "
               "install the package qt6-wayland";
    case Refusal::NoXcbPlugin:
        return "tempirel: cannot open the window on X11: Qt's X11 platform plugin is missing; "
               "install the package qt6-qpa-plugins";
    default:
        return "tempirel: no graphical display to show the window on (DISPLAY is not set); "
               "start it from a desktop session, or set DISPLAY, for example DISPLAY=:0";
    }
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
