#include "DisplayCheck.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tempirel::window {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Qt takes a plain function as its message handler, so the one it had before
// is kept here while the guard is alive.
QtMessageHandler previousHandler = nullptr;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    // Qt's own fatal text speaks of reinstalling; the warnings before it
    // (passed on above) name the real cause, such as an unreachable display.
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr,
                 "tempirel: cannot open the window on the display '%s'; check that it is running "
                 "and that this user may use it\n",
                 display ? display : "");
    std::fflush(stderr);
    // Half-made Qt objects must not be destroyed; nothing of ours needs
    // flushing or closing.
    std::_Exit(1);
}

}  // namespace

DisplaySettings DisplaySettings::fromProcess(int argc, const char* const* argv)
{
    DisplaySettings settings{environment("QT_QPA_PLATFORM"), environment("DISPLAY"),
                             environment("WAYLAND_DISPLAY")};
    // Qt takes "-platform NAME" (and "--platform NAME") before the variable.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            settings.platform = argv[i + 1];
    }
    return settings;
}

std::optional<std::string> missingDisplayMessage(const DisplaySettings& settings)
{
    // The platform may list fallbacks ("wayland;xcb"); only X11 and Wayland
    // need a display server, and a platform named outright is trusted unless
    // it is X11 without a DISPLAY.
    const std::string& platform = settings.platform;
    const bool x11Only = platform.starts_with("xcb");
    const bool defaultPlatform = platform.empty();
    if (!x11Only && !defaultPlatform)
        return std::nullopt;
    if (!settings.display.empty())
        return std::nullopt;
    if (defaultPlatform && !settings.waylandDisplay.empty())
        return std::nullopt;
    return std::string(
        "tempirel: no graphical display to show the window on (DISPLAY is not set); "
        "start it from a desktop session, or set DISPLAY, for example DISPLAY=:0");
}

DisplayFailureGuard::DisplayFailureGuard()
{
    previousHandler = qInstallMessageHandler(onQtMessage);
}

void DisplayFailureGuard::dismiss()
{
    if (!active_)
        return;
    active_ = false;
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

} // namespace tempirel::window
