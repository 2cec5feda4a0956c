// Which platform start-up gives Qt, when it refuses at once and with what
// line, and when it leaves the choice to Qt.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DisplaySettings.h"
#include "NoWindowMessage.h"
#include "PlatformChoice.h"
#include "Translation.h"

using tempirel::program::cannotOpenMessage;
using tempirel::program::cannotStartMessage;
using tempirel::program::chosenPlatform;
using tempirel::program::DisplaySettings;
using tempirel::program::QtArguments;

namespace {

// The last three places of DisplaySettings are plain booleans, filled by position: Qt's X11
// plugin, its Wayland plugin, then the Wayland socket. A row that leaves them out expects the
// result for installed plugins and a socket that is there.
constexpr bool Installed = true;
constexpr bool Missing = false;
constexpr bool Socket = true;
constexpr bool NoSocket = false;

// Start of each English line in the table. The strings below and Cases are built from it while the
// program starts, in the order they stand here, so it must stay above them.
const std::string Line = "tempirel: cannot open the window: ";
const std::string NoDisplay = Line + "DISPLAY is not set; start it from a desktop session, or set DISPLAY, for example "
                                     "DISPLAY=:0";
// Advice when one display cannot be reached. It starts with a semicolon because it is added after
// the last reason.
const std::string CheckIt = "; check that it is running and that this user may use it";
// The plural form, for a list whose X and Wayland displays are both out of reach.
const std::string CheckOne = "; check that one of them is running and that this user may use it";
// A bare reason without advice, so that a row can put it first or second in a list and add the
// package to install at the end.
const std::string NoWaylandPlugin = "Qt's Wayland platform plugin is missing";

// One row: the settings as input, and the three results that chosenPlatform, cannotStartMessage
// and cannotOpenMessage must give for them.
struct Case {
    const char* name;
    DisplaySettings settings;
    // A platform that was asked for comes back whole, with its options and list marks:
    // "xcb:nograb" and ";xcb;" stay as written. With none asked, a set DISPLAY gives xcb, even
    // beside a Wayland display; WAYLAND_DISPLAY alone gives wayland; neither gives an empty
    // string.
    const char* platform; // what Qt is started on
    // True when no entry of the list can work: its plugin is missing, xcb has no DISPLAY, or
    // wayland has no socket. One entry that may still work makes it false. A set DISPLAY counts as
    // such even when nothing answers there, as with ':4077', because that shows only when Qt tries
    // it.
    bool refused;         // at once, without asking Qt
    // Written without the final full stop, which the test adds.
    std::string line;     // printed then, or when Qt has tried every entry and failed
};

// A list gives one reason for each entry, in the order of the entries, joined by ", and ", and
// then a single piece of advice. Installing a package comes before checking a display, and
// checking comes before setting a variable. So "wayland;xcb" with no Wayland plugin and DISPLAY
// ':0' names both reasons but advises only the package, and "xcb;wayland" with no DISPLAY and
// 'wayland-9' out of reach advises only the check.
const Case Cases[] = {
    {"nothing set", {"", "", ""}, "", true, NoDisplay},
    {"X11 display", {"", ":0", ""}, "xcb", false, Line + "the X display ':0' cannot be reached" + CheckIt},
    {"Wayland display",
     {"", "", "wayland-0"},
     "wayland",
     false,
     Line + "the Wayland display 'wayland-0' cannot be reached" + CheckIt},
    {"Wayland display without its socket",
     {"", "", "wayland-9", Installed, Installed, NoSocket},
     "wayland",
     true,
     Line + "the Wayland display 'wayland-9' cannot be reached" + CheckIt},
    {"both displays: through Xwayland",
     {"", ":1", "wayland-0"},
     "xcb",
     false,
     Line + "the X display ':1' cannot be reached" + CheckIt},
    {"both displays, no Wayland plugin",
     {"", ":1", "wayland-0", Installed, Missing},
     "xcb",
     false,
     Line + "the X display ':1' cannot be reached" + CheckIt},
    {"Wayland display, no Wayland plugin",
     {"", "", "wayland-0", Installed, Missing},
     "wayland",
     true,
     Line + NoWaylandPlugin + "; install the package qt6-wayland"},
    {"X11 display, no X11 plugin",
     {"", ":0", "", Missing, Installed},
     "xcb",
     true,
     Line + "Qt's X11 platform plugin is missing; install the package qt6-qpa-plugins"},
    {"xcb asked, no DISPLAY", {"xcb", "", "wayland-0"}, "xcb", true, NoDisplay},
    {"xcb with options asked, no DISPLAY", {"xcb:nograb", "", ""}, "xcb:nograb", true, NoDisplay},
    {"xcb asked with DISPLAY",
     {"xcb", ":0", ""},
     "xcb",
     false,
     Line + "the X display ':0' cannot be reached" + CheckIt},
    {"offscreen needs no display",
     {"offscreen", "", ""},
     "offscreen",
     false,
     Line + "Qt's platform 'offscreen' cannot be started; check the platform's name in QT_QPA_PLATFORM or -platform"},
    {"VNC needs no display",
     {"vnc", "", ""},
     "vnc",
     false,
     Line + "Qt's platform 'vnc' cannot be started; check the platform's name in QT_QPA_PLATFORM or -platform"},
    {"wayland asked outright finds its display by the default name",
     {"wayland", "", ""},
     "wayland",
     false,
     Line + "the Wayland display 'wayland-0' cannot be reached" + CheckIt},
    {"wayland asked, no WAYLAND_DISPLAY, no socket by the default name",
     {"wayland", "", "", Installed, Installed, NoSocket},
     "wayland",
     true,
     Line + "WAYLAND_DISPLAY is not set; start it from a desktop session, or set WAYLAND_DISPLAY"},
    {"wayland asked with DISPLAY, no Wayland plugin",
     {"wayland", ":0", "", Installed, Missing},
     "wayland",
     true,
     Line + NoWaylandPlugin + "; install the package qt6-wayland"},
    {"list: X11 first, only a Wayland display",
     {"xcb;wayland", "", "wayland-0"},
     "xcb;wayland",
     false,
     Line + "DISPLAY is not set, and the Wayland display 'wayland-0' cannot be reached" + CheckIt},
    {"list: Wayland first, only an X display",
     {"wayland;xcb", ":0", "", Installed, Missing},
     "wayland;xcb",
     false,
     Line + NoWaylandPlugin + ", and the X display ':0' cannot be reached; install the package qt6-wayland"},
    {"list: no display for X11, no plugin for Wayland",
     {"xcb;wayland:options", "", "", Installed, Missing},
     "xcb;wayland:options",
     true,
     Line + "DISPLAY is not set, and " + NoWaylandPlugin + "; install the package qt6-wayland"},
    {"list: no plugin for either",
     {"xcb;wayland", ":0", "wayland-0", Missing, Missing},
     "xcb;wayland",
     true,
     Line + "Qt's X11 platform plugin is missing, and " + NoWaylandPlugin +
         "; install the packages qt6-qpa-plugins and qt6-wayland"},
    {"list: X11 first, no display variable, no socket",
     {"xcb;wayland", "", "", Installed, Installed, NoSocket},
     "xcb;wayland",
     true,
     Line + "DISPLAY is not set, and WAYLAND_DISPLAY is not set; start it from a desktop session, or set DISPLAY or "
            "WAYLAND_DISPLAY, for example DISPLAY=:0"},
    {"list: Wayland first, no display variable, no socket",
     {"wayland;xcb", "", "", Installed, Installed, NoSocket},
     "wayland;xcb",
     true,
     Line + "WAYLAND_DISPLAY is not set, and DISPLAY is not set; start it from a desktop session, or set "
            "WAYLAND_DISPLAY or DISPLAY, for example DISPLAY=:0"},
    {"list: X11 first, no DISPLAY, WAYLAND_DISPLAY without its socket",
     {"xcb;wayland", "", "wayland-9", Installed, Installed, NoSocket},
     "xcb;wayland",
     true,
     Line + "DISPLAY is not set, and the Wayland display 'wayland-9' cannot be reached" + CheckIt},
    {"list: Wayland first, no DISPLAY, WAYLAND_DISPLAY without its socket",
     {"wayland;xcb", "", "wayland-9", Installed, Installed, NoSocket},
     "wayland;xcb",
     true,
     Line + "the Wayland display 'wayland-9' cannot be reached, and DISPLAY is not set" + CheckIt},
    {"list: X display unreachable, no Wayland",
     {"xcb;wayland", ":4077", "", Installed, Installed, NoSocket},
     "xcb;wayland",
     false,
     Line + "the X display ':4077' cannot be reached, and WAYLAND_DISPLAY is not set" + CheckIt},
    {"list: both displays unreachable",
     {"wayland;xcb", ":4077", "wayland-0", Installed, Installed, Socket},
     "wayland;xcb",
     false,
     Line + "the Wayland display 'wayland-0' cannot be reached, and the X display ':4077' cannot be reached" +
         CheckOne},
    {"list with an empty entry", {";xcb;", "", ""}, ";xcb;", true, NoDisplay},
};

TEST(DisplayCheck, ChoosesAndRefusesByEveryEntry)
{
    QTranslator english;
    // Without a translator the messages come out in Portuguese, so a failed load would make each
    // row fail for the wrong reason. The assertion stops the test here instead.
    ASSERT_TRUE(tempirel::translation::loadTranslation(english, QLocale(QLocale::English, QLocale::UnitedStates)));
    // The checks in the loop are EXPECT, not ASSERT, so one wrong row does not hide the rows after
    // it; the row's name tells them apart.
    for (const Case& c : Cases) {
        EXPECT_EQ(chosenPlatform(c.settings), c.platform) << c.name;
        const auto refusal = cannotStartMessage(c.settings, &english);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.name;
        // When a refusal was expected but none came, the line above has reported it, and reading
        // the empty optional would be undefined.
        if (refusal) {
            EXPECT_EQ(*refusal, c.line + ".") << c.name;
        }
        // Asked for refused rows too: both functions must give the same line for the same
        // settings.
        EXPECT_EQ(cannotOpenMessage(c.settings, &english), c.line + ".") << c.name;
    }
}

// In Portuguese, the language of every user who does not read English; the
// names of packages, variables and displays stay as they are written.
TEST(DisplayCheck, SaysItInPortuguese)
{
    // Unlike in Case, the lines here carry their final full stop.
    const struct {
        const char* name;
        DisplaySettings settings;
        std::string line;
    } cases[] = {
        {"nothing set",
         {"", "", ""},
         "tempirel: não foi possível abrir a janela: DISPLAY não está definida; inicie-o de uma sessão gráfica, ou "
         "defina DISPLAY, por exemplo DISPLAY=:0."},
        {"list: no plugin for either",
         {"xcb;wayland", ":0", "wayland-0", Missing, Missing},
         "tempirel: não foi possível abrir a janela: falta o plugin de plataforma X11 do Qt, e falta o plugin de "
         "plataforma Wayland do Qt; instale os pacotes qt6-qpa-plugins e qt6-wayland."},
        {"list: both displays unreachable",
         {"wayland;xcb", ":4077", "wayland-0", Installed, Installed, Socket},
         "tempirel: não foi possível abrir a janela: o display Wayland 'wayland-0' não pode ser alcançado, e o "
         "display X ':4077' não pode ser alcançado; verifique se um deles está em execução e se este usuário pode "
         "usá-lo."},
        {"offscreen",
         {"offscreen", "", ""},
         "tempirel: não foi possível abrir a janela: a plataforma 'offscreen' do Qt não pode ser iniciada; verifique "
         "o nome da plataforma em QT_QPA_PLATFORM ou -platform."},
    };
    // A null translator leaves the messages in Portuguese.
    for (const auto& c : cases)
        EXPECT_EQ(cannotOpenMessage(c.settings, nullptr), c.line) << c.name;
}

// A scratch XDG_RUNTIME_DIR holding a bound socket and a file that is not
// one; the variables Wayland's client library reads are put back afterwards.
class WaylandSocket : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the first assertion, because TearDown runs even when SetUp fails. An empty
        // optional marks a variable that was not set, which differs from one set to an empty
        // value.
        for (const char* name : Variables)
            saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        ASSERT_TRUE(runtime_.isValid());
        // The socket is bound but does not listen. The search must find it all the same, so it
        // cannot depend on a connection being accepted.
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socket_, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(runtime_.filePath("wayland-1"));
        // sun_path is a small fixed array, and a long temporary directory would run past its end
        // in the copy below. Strictly less leaves one byte for the closing zero, which the zeroed
        // address already holds.
        ASSERT_LT(std::size_t(path.size()), sizeof address.sun_path);
        std::copy(path.begin(), path.end(), address.sun_path);
        ASSERT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // Opening for writing creates the file. It is closed at the end of SetUp and stays in the
        // directory as a name that exists but is no socket.
        QFile file(runtime_.filePath("wayland-2"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    void TearDown() override
    {
        // Goes by the number of saved values, which stand in the order of Variables.
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                qputenv(Variables[i], *saved_[i]);
            else
                qunsetenv(Variables[i]);
        }
        // Still -1 if SetUp stopped before the socket was opened. The socket's file goes later,
        // with the temporary directory.
        if (socket_ >= 0)
            ::close(socket_);
    }

    // Whether the socket is found with these variables; an empty value unsets.
    static bool found(const QByteArray& runtime, const QByteArray& display, const QByteArray& handedOver = {})
    {
        // In the order of Variables, since the loop pairs them by index.
        const QByteArray values[] = {runtime, display, handedOver};
        for (std::size_t i = 0; i < std::size(Variables); ++i) {
            if (values[i].isEmpty())
                qunsetenv(Variables[i]);
            else
                qputenv(Variables[i], values[i]);
        }
        // The display's name goes both into the environment and into the settings, so the two
        // agree. The variables have to be in place before the search starts.
        DisplaySettings settings;
        settings.waylandDisplay = display.toStdString();
        settings.findWaylandSocket();
        return settings.waylandSocket;
    }
    QByteArray runtime() const { return QFile::encodeName(runtime_.path()); }

private:
    // saved_ and the values in found() are matched to this order by index; a variable added here
    // needs a value there too.
    static constexpr const char* Variables[] = {"XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"};
    std::vector<std::optional<QByteArray>> saved_;
    QTemporaryDir runtime_;
    int socket_ = -1;
};

// Each call of found() sets or unsets all three variables, so no expectation depends on the one
// before it.
TEST_F(WaylandSocket, IsLookedForWhereWaylandsClientLibraryConnects)
{
    EXPECT_TRUE(found(runtime(), "wayland-1"));
    EXPECT_TRUE(found({}, runtime() + "/wayland-1")) << "a whole path needs no XDG_RUNTIME_DIR";
    EXPECT_FALSE(found(runtime(), "wayland-9")) << "no such socket";
    EXPECT_FALSE(found(runtime(), "wayland-2")) << "a plain file is no display";
    // SetUp makes wayland-1 and wayland-2 only, so the default name leads to nothing.
    EXPECT_FALSE(found(runtime(), {})) << "unset means wayland-0, which is not there";
    EXPECT_FALSE(found({}, "wayland-1")) << "a name needs XDG_RUNTIME_DIR";
    EXPECT_TRUE(found({}, {}, "3")) << "a socket handed over is used as it is";
}

TEST(DisplayCheck, PlatformArgumentWinsOverTheEnvironment)
{
    const char* argv[] = {"tempirel", "-platform", "offscreen"};
    const DisplaySettings settings = DisplaySettings::fromProcess(3, argv);
    EXPECT_EQ(settings.platform, "offscreen");
    // "-platform" as the last argument has no value after it. The test rules out one wrong
    // reading, the option taken for its own value, and leaves open what the platform is instead.
    const char* dangling[] = {"tempirel", "-platform"};
    EXPECT_NE(DisplaySettings::fromProcess(2, dangling).platform, "-platform");
}

TEST(DisplayCheck, QtIsToldOnlyThePlatformWeChose)
{
    // Arrays, because argv holds pointers to writable characters and a string literal does not
    // convert to one.
    char program[] = "tempirel";
    char other[] = "-style";
    char style[] = "fusion";
    // Ends in a null pointer as main's argv does; the count of 3 leaves it out.
    char* argv[] = {program, other, style, nullptr};

    // No platform is asked for and both displays are set, so xcb is chosen. The user's three
    // arguments keep their places and two are added behind them: 3 + 2 = 5, with the closing null
    // at index 5.
    QtArguments chosen(3, argv, {"", ":0", "wayland-0"});
    ASSERT_EQ(chosen.count(), 5);
    EXPECT_STREQ(chosen.values()[1], "-style");
    EXPECT_STREQ(chosen.values()[3], "-platform");
    EXPECT_STREQ(chosen.values()[4], "xcb");
    EXPECT_EQ(chosen.values()[5], nullptr);

    // The platform is already asked for, so nothing is added, and the null stays at index 3.
    QtArguments asked(3, argv, {"wayland", ":0", "wayland-0"});
    EXPECT_EQ(asked.count(), 3);
    EXPECT_EQ(asked.values()[3], nullptr);
}

} // namespace
