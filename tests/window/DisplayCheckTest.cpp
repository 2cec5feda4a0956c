// Which platform start-up gives Qt, when it refuses at once and with what
// line, and when it leaves the choice to Qt.

#include <gtest/gtest.h>

#include <string>

#include "DisplayCheck.h"

using tempirel::window::cannotStartMessage;
using tempirel::window::chosenPlatform;
using tempirel::window::DisplaySettings;
using tempirel::window::QtArguments;

namespace {

// Names for the last two settings, so that a row shows at a glance which plugin is there: first
// the one for X11, then the one for Wayland.
constexpr bool Installed = true;
constexpr bool Missing = false;

// The settings are listed as requested platform, X11 display and Wayland display, followed by the
// two plugin flags. Rows that give only three values leave the flags at their defaults.
struct Case {
    const char* name;
    DisplaySettings settings;
    const char* platform;  // what Qt is started on
    const char* refusal;   // a word of the line printed instead; nullptr: it starts
};

// With nothing requested, an X11 display is preferred to a Wayland one. A requested platform is
// passed on unchanged, options included. A list is refused only when none of its entries can
// start: "xcb;wayland" with just a Wayland display is accepted, but not once the Wayland plugin is
// missing too.
const Case Cases[] = {
    {"nothing set", {"", "", ""}, "", "DISPLAY"},
    {"X11 display", {"", ":0", ""}, "xcb", nullptr},
    {"Wayland display", {"", "", "wayland-0"}, "wayland", nullptr},
    {"both displays: through Xwayland", {"", ":1", "wayland-0"}, "xcb", nullptr},
    {"both displays, no Wayland plugin", {"", ":1", "wayland-0", Installed, Missing}, "xcb", nullptr},
    {"Wayland display, no Wayland plugin", {"", "", "wayland-0", Installed, Missing}, "wayland", "qt6-wayland"},
    {"X11 display, no X11 plugin", {"", ":0", "", Missing, Installed}, "xcb", "qt6-qpa-plugins"},
    {"xcb asked, no DISPLAY", {"xcb", "", "wayland-0"}, "xcb", "DISPLAY"},
    {"xcb with options asked, no DISPLAY", {"xcb:nograb", "", ""}, "xcb:nograb", "DISPLAY"},
    {"xcb asked with DISPLAY", {"xcb", ":0", ""}, "xcb", nullptr},
    {"offscreen needs no display", {"offscreen", "", ""}, "offscreen", nullptr},
    {"VNC needs no display", {"vnc", "", ""}, "vnc", nullptr},
    {"wayland asked outright is left to Qt", {"wayland", "", ""}, "wayland", nullptr},
    {"wayland asked with DISPLAY, no Wayland plugin", {"wayland", ":0", "", Installed, Missing}, "wayland",
     "qt6-wayland"},
    {"list: X11 first, only a Wayland display", {"xcb;wayland", "", "wayland-0"}, "xcb;wayland", nullptr},
    {"list: Wayland first, only an X display", {"wayland;xcb", ":0", "", Installed, Missing}, "wayland;xcb", nullptr},
    {"list: neither display", {"xcb;wayland:options", "", "", Installed, Missing}, "xcb;wayland:options",
     "qt6-wayland"},
    {"list: no display for X11, no plugin for Wayland", {"xcb;wayland", "", "wayland-0", Installed, Missing},
     "xcb;wayland", "qt6-wayland"},
    {"list with an empty entry", {";xcb;", "", ""}, ";xcb;", "DISPLAY"},
};

TEST(DisplayCheck, ChoosesAndRefusesByEveryEntry)
{
    for (const Case& c : Cases) {
        EXPECT_EQ(chosenPlatform(c.settings), c.platform) << c.name;
        const auto message = cannotStartMessage(c.settings);
        // A message must exist exactly when the row names a refusal, so an unexpected message
        // fails just as a lacking one does.
        EXPECT_EQ(message.has_value(), c.refusal != nullptr) << c.name;
        // EXPECT does not stop the test, so both pointers are checked again before they are used.
        if (message && c.refusal) {
            EXPECT_EQ(message->find('\n'), std::string::npos) << c.name;
            EXPECT_TRUE(message->starts_with("tempirel: ")) << c.name;
            EXPECT_NE(message->find(c.refusal), std::string::npos) << c.name << ": " << *message;
        }
    }
}

TEST(DisplayCheck, PlatformArgumentWinsOverTheEnvironment)
{
    const char* argv[] = {"tempirel", "-platform", "offscreen"};
    const DisplaySettings settings = DisplaySettings::fromProcess(3, argv);
    EXPECT_EQ(settings.platform, "offscreen");
    // The option stands last with no value after it. The test asks only that the option's own name
    // is not taken for a platform.
    const char* dangling[] = {"tempirel", "-platform"};
    EXPECT_NE(DisplaySettings::fromProcess(2, dangling).platform, "-platform");
}

TEST(DisplayCheck, QtIsToldOnlyThePlatformWeChose)
{
    // These are arrays and not literals because argv holds pointers to writable characters.
    char program[] = "tempirel";
    char other[] = "-style";
    char style[] = "fusion";
    char* argv[] = {program, other, style, nullptr};

    // No platform is requested and an X11 display is present, so two arguments are added to the
    // three given, with the null pointer at index 5.
    QtArguments chosen(3, argv, {"", ":0", "wayland-0"});
    ASSERT_EQ(chosen.count(), 5);
    EXPECT_STREQ(chosen.values()[1], "-style");
    EXPECT_STREQ(chosen.values()[3], "-platform");
    EXPECT_STREQ(chosen.values()[4], "xcb");
    EXPECT_EQ(chosen.values()[5], nullptr);

    // Here the platform was requested from outside, so Qt learns of it without help and the
    // arguments keep their count of 3.
    QtArguments asked(3, argv, {"wayland", ":0", "wayland-0"});
    EXPECT_EQ(asked.count(), 3);
    EXPECT_EQ(asked.values()[3], nullptr);
}

} // namespace
