#!/usr/bin/env python3
"""The real program in a Wayland session: weston with Xwayland, as Debian
12's GNOME session has both. weston runs in a window on a virtual X display
(Xvfb), whose keyboard and pointer are its seat: keys and clicks go through
the compositor as a user's do. With an X display there the window
goes through Xwayland: it starts without a word on stderr, a calculation
typed on the keyboard comes out right, the window offers no maximise and the
about box neither minimise nor maximise, and closing it ends the program
with exit code 0. With no X display it runs on Wayland itself, and its app id
is the desktop id. Without Qt's Wayland plugin the X display is taken
silently, and with no X display the one line printed names the package to
install, with exit code 1.
    wayland-e2e.py PATH_TO_TEMPIREL APP_ID
"""
import os
import pathlib
import re
import shutil
import signal
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from xsession import MAIN_TITLE, POINTS, Display, Failure, need_tools, run, session_environment  # noqa: E402

NAME = "wayland-e2e"
# Functions and decorations of the Motif hints that the window manager obeys.
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 8, 16
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 32, 64


# Bounded: the condition, looked at until it holds or the time is up.
wait = Display._wait


class Weston:
    """weston in a window on a virtual X display, with Xwayland, in a runtime
    folder of its own; `x_display` is the X display of its Xwayland."""

    def __init__(self):
        self.host = Display(prefix="tempirel-wayland-")
        self.work = self.host.work
        self.runtime = self.work / "runtime"
        self.runtime.mkdir(mode=0o700)
        self.socket = "tempirel-wayland"
        self.log = self.work / "weston.log"
        try:
            # Pixman draws without a GPU; the output holds the window and its
            # dialogs whole.
            self.weston = self.host.spawn(
                ["weston", "--no-config", "--backend=x11-backend.so", "--use-pixman", "--width=1000",
                 "--height=700", f"--socket={self.socket}", "--xwayland", "--idle-time=0"],
                self.log.name, env=dict(self.host.env, XDG_RUNTIME_DIR=str(self.runtime)))
            listening = re.compile(r"xserver listening on display (:\d+)")
            # weston's own window on the virtual display: the seat's keys and
            # clicks go there.
            output = re.compile(r"x11 output \d+x\d+, window id (\d+)")

            def ready():
                if self.weston.poll() is not None:
                    raise Failure(f"weston ended at start:\n{self.log.read_text(errors='replace')}")
                said = self.log.read_text(errors="replace")
                return listening.search(said) and output.search(said) and (self.runtime / self.socket).exists()

            wait(ready, 30, f"weston did not start:\n{self.log.read_text(errors='replace')}")
            said = self.log.read_text(errors="replace")
            self.x_display = listening.search(said).group(1)
            self.output = output.search(said).group(1)
            # openbox now and then misses a window that maps as it starts: it
            # is asked again.
            viewable = lambda: "IsViewable" in self.host.run(["xwininfo", "-id", self.output], check=False)  # noqa: E731
            try:
                wait(viewable, 10, "")
            except Failure:
                self.host.run(["xdotool", "windowmap", self.output], check=False)
                wait(viewable, 20, "weston's window did not map")
        except BaseException:
            self.close()
            raise

    def keys(self, *names):
        self.host.run(["xdotool", "windowactivate", "--sync", self.output, "key", "--delay", "30", *names])

    def click(self, window, x, y):
        """A click at a point of weston's output, once Xwayland has the
        pointer over the window. The pointer comes in from outside weston's
        window, as the compositor may have missed it entering (it mapped
        under the pointer); again while it does not get there."""
        over = lambda: f"window:{window}" in self.x("xdotool", "getmouselocation", check=False)  # noqa: E731
        for _ in range(5):
            self.host.run(["xdotool", "mousemove", "0", "0", "mousemove", "--window", self.output, str(x), str(y)])
            try:
                wait(over, 5, "")
                break
            except Failure:
                continue
        else:
            raise Failure("the pointer did not get to the window: " + self.x("xdotool", "getmouselocation", check=False))
        self.host.run(["xdotool", "click", "1"])

    def env(self, x11=True, wayland=True):
        """A desktop session's environment: Wayland, with Xwayland's display
        unless x11 is false."""
        env = session_environment(self.x_display)
        env.update(XDG_RUNTIME_DIR=str(self.runtime), XDG_SESSION_TYPE="wayland",
                   XDG_STATE_HOME=self.host.env["XDG_STATE_HOME"])
        if wayland:
            env["WAYLAND_DISPLAY"] = self.socket
        if not x11:
            del env["DISPLAY"]
        return env

    def start(self, command, env, log):
        return self.host.spawn(command, log, env=env)

    def x(self, *args, check=True):
        """Runs a program on Xwayland's display."""
        return self.host.run(list(args), check=check, env=self.env())

    def close(self):
        self.host.close()


def motif_hints(weston, window):
    """(functions, decorations) of a window's Motif hints."""
    text = weston.x("xprop", "-id", window, "_MOTIF_WM_HINTS")
    values = [int(v, 0) for v in text.split("=")[-1].replace(",", " ").split()] if "=" in text else []
    if len(values) < 3:
        raise Failure(f"window {window} has no Motif hints: {text.strip()}")
    return values[1], values[2]


def stderr_of(weston, log):
    return (weston.work / log).read_text(errors="replace")


def through_xwayland(weston, app):
    """Both displays, as in a GNOME session: the window goes to Xwayland."""
    process = weston.start([app], weston.env(), "xwayland.log")
    found = weston.x("timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{MAIN_TITLE}$",
                     check=False).split()
    if not found:
        raise Failure(f"the window did not map on Xwayland:\n{stderr_of(weston, 'xwayland.log')}")
    window = found[0]
    wm_class = weston.x("xprop", "-id", window, "WM_CLASS")
    if '"tempirel", "tempirel"' not in wm_class:
        raise Failure(f"the window's class is {wm_class.strip()}, not tempirel as the desktop entry says")
    functions, decorations = motif_hints(weston, window)
    if functions & MWM_FUNC_MAXIMIZE or decorations & MWM_DECOR_MAXIMIZE:
        raise Failure(f"the fixed window offers maximise (Motif hints {functions:#x}, {decorations:#x})")

    # The keys go to the window weston has made active, which its window
    # manager then gives Xwayland's focus.
    active = lambda: weston.x("xprop", "-root", "_NET_ACTIVE_WINDOW", check=False).split("#")[-1].strip()  # noqa: E731
    wait(lambda: active().startswith("0x") and int(active(), 16) == int(window), 20,
         "weston did not make the window active")
    # The first field has the focus with its text selected: eight digits make
    # a new time code; Tab goes on to the operations, then to the second
    # field. Ctrl+Return calculates; the result field is two Tabs on.
    weston.keys(*"00010000", "Tab", "Tab", *"00003000", "ctrl+Return", "Tab", "Tab", "ctrl+a", "ctrl+c")
    expected = "00:01'30\"00"
    copied = ""

    def result_copied():
        nonlocal copied
        copied = weston.x("timeout", "5", "xclip", "-o", "-selection", "clipboard", check=False)
        return copied == expected

    try:
        wait(result_copied, 20, "")
    except Failure:
        raise Failure(f"the result copied reads '{copied}', expected {expected}") from None

    # The about box: on the window's "?" button. Xwayland's screen is weston's
    # output, point for point.
    place = weston.x("xwininfo", "-id", window)
    left, top = (int(re.search(rf"Absolute upper-left {axis}:\s+(-?\d+)", place).group(1)) for axis in "XY")
    button = POINTS["SpeedButton1"]
    weston.click(window, left + button[0], top + button[1])
    boxes = weston.x("timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tempirel$",
                     check=False).split()
    if not boxes:
        raise Failure(f"the about box did not open:\n{stderr_of(weston, 'xwayland.log')}")
    box = boxes[0]
    functions, decorations = motif_hints(weston, box)
    offered = (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE, MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE)
    if functions & offered[0] or decorations & offered[1]:
        raise Failure(f"the about box offers minimise or maximise (Motif hints {functions:#x}, {decorations:#x})")
    owner = weston.x("xprop", "-id", box, "WM_TRANSIENT_FOR").split("#")[-1].strip()
    if not owner.startswith("0x") or int(owner, 16) != int(window):
        raise Failure(f"the about box belongs to {owner}, not to the window")
    weston.keys("Escape")
    wait(lambda: not weston.x("xdotool", "search", "--onlyvisible", "--name", "^Tempirel$", check=False).strip(),
         20, "Escape did not close the about box")

    subprocess.run([sys.executable, str(HERE / "close-window.py"), window], env=weston.env(), check=True)
    try:
        code = process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end when its window closed")
    said = stderr_of(weston, "xwayland.log")
    if code != 0 or said:
        raise Failure(f"the program ended with exit code {code}, saying:\n{said}")


def natively(weston, app, app_id):
    """No X display: the window runs on Wayland, under the desktop id."""
    env = dict(weston.env(x11=False), WAYLAND_DEBUG="1")
    process = weston.start([app], env, "native.log")
    wanted = f'set_app_id("{app_id}")'
    wait(lambda: wanted in stderr_of(weston, "native.log") or process.poll() is not None, 30,
         "the window was not made on Wayland")
    log = stderr_of(weston, "native.log")
    process.terminate()
    process.wait(timeout=30)
    if wanted not in log:
        ids = re.findall(r"set_app_id\([^)]*\)", log)
        raise Failure(f"the app id is not {app_id}: {ids or 'none given'}")
    # What is not the protocol's trace is the program's own or Qt's.
    said = [line for line in log.splitlines() if not line.startswith("[")]
    if said:
        raise Failure("the native start said:\n" + "\n".join(said))


def without_wayland_plugin(weston, app):
    """A copy of the program whose Qt finds its platform plugins in a folder
    without the Wayland ones, as when qt6-wayland is not installed (a qt.conf
    beside the window program points Qt there)."""
    plugins = weston.work / "plugins" / "platforms"
    plugins.mkdir(parents=True)
    installed = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"], capture_output=True, text=True,
                               check=True).stdout.strip()
    for plugin in pathlib.Path(installed, "platforms").iterdir():
        if not plugin.name.startswith("libqwayland"):
            (plugins / plugin.name).symlink_to(plugin)
    # The same layout as installed: tempirel in bin/, the window program that
    # it becomes in libexec/tempirel/, and Qt reads the qt.conf beside that.
    bin_dir = weston.work / "bin"
    window_dir = weston.work / "libexec" / "tempirel"
    bin_dir.mkdir()
    window_dir.mkdir(parents=True)
    copy = bin_dir / "tempirel"
    shutil.copy2(app, copy)
    shutil.copy2(pathlib.Path(app).parent / "../libexec/tempirel/tempirel-window", window_dir)
    (window_dir / "qt.conf").write_text(f"[Paths]\nPlugins={plugins.parent}\n")

    # With Xwayland's display: X11, without a word about the missing plugin.
    process = weston.start([str(copy)], weston.env(), "no-plugin-x11.log")
    if not weston.x("timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{MAIN_TITLE}$",
                    check=False).split():
        raise Failure(f"without the Wayland plugin the window did not map:\n{stderr_of(weston, 'no-plugin-x11.log')}")
    process.terminate()
    process.wait(timeout=30)
    if said := stderr_of(weston, "no-plugin-x11.log"):
        raise Failure(f"without the Wayland plugin the start on X11 said:\n{said}")

    # Wayland only, then Wayland asked for beside an X display: one line that
    # names the package, and exit code 1.
    asked = dict(weston.env(), QT_QPA_PLATFORM="wayland")
    for case, env in (("Wayland only", weston.env(x11=False)), ("wayland asked", asked)):
        result = subprocess.run([str(copy)], env=env, capture_output=True, text=True, timeout=60)
        lines = result.stderr.splitlines()
        if result.returncode != 1 or len(lines) != 1 or "qt6-wayland" not in lines[0]:
            raise Failure(f"{case}, without the Wayland plugin: exit code {result.returncode}, "
                          f"saying:\n{result.stderr}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    app, app_id = sys.argv[1], sys.argv[2]
    need_tools("weston", "Xwayland", "xdotool", "xclip", "xprop", "xwininfo", "qtpaths6")
    weston = Weston()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    try:
        through_xwayland(weston, app)
        natively(weston, app, app_id)
        without_wayland_plugin(weston, app)
    finally:
        weston.close()
    print(f"{NAME}: passed (Xwayland: silent start, calculated, no maximise, about box without minimise; "
          f"Wayland: app id {app_id}; without the plugin: X11 silently, else one line and exit code 1)")


if __name__ == "__main__":
    run(main, NAME)
