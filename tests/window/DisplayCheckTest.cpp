// When start-up refuses at once for want of a display, and when it leaves
// the choice to Qt.

#include <gtest/gtest.h>

#include <string>

#include "DisplayCheck.h"

using tempirel::window::DisplaySettings;
using tempirel::window::missingDisplayMessage;

namespace {

struct Case {
    const char* name;
    DisplaySettings settings;
    bool refused;
};

const Case Cases[] = {
    {"nothing set", {"", "", ""}, true},
    {"X11 display", {"", ":0", ""}, false},
    {"Wayland display", {"", "", "wayland-0"}, false},
    {"both displays", {"", ":1", "wayland-0"}, false},
    {"xcb asked, no DISPLAY", {"xcb", "", "wayland-0"}, true},
    {"xcb with options asked, no DISPLAY", {"xcb:nograb", "", ""}, true},
    {"xcb asked with DISPLAY", {"xcb", ":0", ""}, false},
    {"offscreen needs no display", {"offscreen", "", ""}, false},
    {"wayland asked outright is left to Qt", {"wayland", "", ""}, false},
    {"VNC needs no display", {"vnc", "", ""}, false},
};

TEST(DisplayCheck, RefusesOnlyWithoutAnyDisplay)
{
    for (const Case& c : Cases) {
        const auto message = missingDisplayMessage(c.settings);
        EXPECT_EQ(message.has_value(), c.refused) << c.name;
        if (message) {
            EXPECT_EQ(message->find('\n'), std::string::npos) << c.name;
            EXPECT_NE(message->find("DISPLAY"), std::string::npos) << c.name;
        }
    }
}

TEST(DisplayCheck, PlatformArgumentWinsOverTheEnvironment)
{
    const char* argv[] = {"tempirel", "-platform", "offscreen"};
    const DisplaySettings settings = DisplaySettings::fromProcess(3, argv);
    EXPECT_EQ(settings.platform, "offscreen");
    const char* dangling[] = {"tempirel", "-platform"};
    EXPECT_NE(DisplaySettings::fromProcess(2, dangling).platform, "-platform");
}

} // namespace
