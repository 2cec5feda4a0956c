"""A virtual X display with a window manager, the program on it, and the
xdotool and xclip calls that drive it: the one place where the tests and the
start-up benchmark get their X session. Standard library only.

From the shell:
    xsession.py run NAME [TOOL...] -- COMMAND [ARG...]
        runs COMMAND on a display of its own, with XSESSION_WORK naming a
        scratch folder; what COMMAND leaves running is ended with the session
    xsession.py point CONTROL     prints a control's client-area point, "x y"
    xsession.py size              prints the window's client size, "w h"
"""
import ctypes
import ctypes.util
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
MAIN_TITLE = "Tempirel 2.0"
# Every error box and message dialog of the program carries this caption.
DIALOG_TITLE = "Tempirel"
# The tape's save dialog, the one other dialog the program opens.
SAVE_DIALOG_TITLE = "Salvar os resultados"

# The window's client size at the layout's scale, and points of its controls
# there; the tests check the size, so the points are where the controls are.
WINDOW_SIZE = (469, 253)
POINTS = {
    "EditTempoI": (108, 49),
    "EditTempoF": (108, 110),
    "EditResultado": (114, 146),
    "ButCalc": (49, 147),
    "RGOp+": (64, 81),
    "EditFPS": (352, 45),
    "SpeedButton1": (425, 127),
}


class Failure(Exception):
    pass


def run(main, name):
    """Runs a test's main: a Failure is printed under the test's name and
    ends it with exit code 1."""
    try:
        main()
    except Failure as failure:
        print(f"{name}: {failure}", file=sys.stderr)
        sys.exit(1)


class _XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, up to the ones read here.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def grab_pixels(display_name, window, x, y, width, height):
    """A rectangle of a window's pixels through libX11 (XGetImage, ZPixmap)."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XGetImage.restype = ctypes.POINTER(_XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        raise Failure(f"cannot open the display {display_name}")
    try:
        image = x11.XGetImage(display, window, x, y, width, height, 0xFFFFFFFF, 2)  # AllPlanes, ZPixmap
        if not image:
            raise Failure("XGetImage failed")
        info = image.contents
        data = ctypes.string_at(info.data, info.bytes_per_line * info.height)
        x11.XFree(ctypes.c_void_p(info.data))
        x11.XFree(ctypes.cast(image, ctypes.c_void_p))
        return data
    finally:
        x11.XCloseDisplay(display)


def end_process(process, timeout=10):
    """Terminates a process, so that it can clean up (Xvfb removes its lock
    and socket), and kills it if it has not left after `timeout` seconds."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def need_tools(*tools):
    for tool in tools:
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing")


def session_environment(display):
    """The environment for programs on the display: no other platform or
    scale, and the window's own language, whatever the machine's is."""
    env = dict(os.environ, DISPLAY=display, LANG="C.UTF-8")
    for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME",
                 "LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(name, None)
    return env


class Display:
    """Xvfb on a display number nobody uses (it picks one and tells us), then
    openbox, as a user's desktop has: without a window manager X gives no
    window the focus back after a dialog closes. `env` is the environment for
    programs on it, `wm_window` openbox's own window, `work` a scratch folder;
    close() ends what was started and removes the folder."""

    def __init__(self, prefix="tempirel-x-", screen="1024x768"):
        need_tools("Xvfb", "openbox", "xprop")
        self.screen = screen
        self.work = pathlib.Path(tempfile.mkdtemp(prefix=prefix))
        self.processes = []
        try:
            self._start()
        except BaseException:
            # No display or program is left behind by a start that failed.
            self.close()
            raise

    def _start(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{self.screen}x24", "-nolisten", "tcp"],
                                pass_fds=(write,), stderr=open(self.work / "xvfb.log", "w"))
        os.close(write)
        self.processes.append(xvfb)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.name = f":{number}"
        self.env = session_environment(self.name)
        # The program keeps its tape here, never in the user's state folder,
        # and each session starts with none.
        self.env["XDG_STATE_HOME"] = str(self.work / "state")

        # openbox is started again if it ends before it has taken the screen.
        for _ in range(3):
            wm = self.spawn(["openbox", "--sm-disable"], "openbox.log")
            checked = ""

            def taken():
                nonlocal checked
                checked = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
                return wm.poll() is not None or "(WINDOW)" in checked

            try:
                self._wait(taken, 30, "openbox did not start")
            except Failure:
                self.close_with_log("openbox.log")
                raise
            if wm.poll() is None:
                self.wm_window = int(checked.split()[-1], 16)
                return
        code = wm.poll()
        self.close_with_log("openbox.log")
        raise Failure(f"openbox ended at start with exit code {code}")

    def spawn(self, args, log, env=None):
        """Starts a program on the display, its output in the scratch folder;
        it is ended at close()."""
        process = subprocess.Popen(args, env=env or self.env, stdout=subprocess.DEVNULL,
                                   stderr=open(self.work / log, "w"))
        self.processes.append(process)
        return process

    def close_with_log(self, name):
        sys.stderr.write((self.work / name).read_text(errors="replace"))
        self.close()

    def close(self):
        for process in reversed(self.processes):
            end_process(process)
        self.processes = []
        shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def run(self, args, check=True, input=None, env=None):
        result = subprocess.run(args, env=env or self.env, capture_output=True, text=True, input=input, timeout=120)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(args)}: {result.stderr.strip()}")
        return result.stdout

    @staticmethod
    def _wait(condition, seconds, message):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if condition():
                return
            time.sleep(0.05)
        raise Failure(message)


class Session(Display):
    """The display, then the program, with a stand-in for the web browser so
    that a click on the web address opens nothing real."""

    def __init__(self, app, env_extra=None, launcher=(), screen="1024x768"):
        need_tools("xdotool", "xclip", "xwininfo")
        self._command = [*launcher, app]
        self._env_extra = env_extra or {}
        super().__init__(screen=screen)

    def _start(self):
        super()._start()
        # Clicks on the web address, the logo or the banner open the web
        # site: here they write it to a file instead.
        bin_dir = self.work / "bin"
        bin_dir.mkdir()
        self.opened = self.work / "opened.txt"
        stub = bin_dir / "xdg-open"
        stub.write_text(f'#!/bin/sh\necho "$1" >> "{self.opened}"\n')
        stub.chmod(0o755)
        app_env = dict(self.env, PATH=f"{bin_dir}:{self.env['PATH']}", BROWSER=str(stub))
        app_env.update(self._env_extra)
        self.app_log = self.work / "app.log"
        self.app = self.spawn(self._command, self.app_log.name, env=app_env)
        found = self.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                          f"^{MAIN_TITLE}$"], check=False).split()
        if not found:
            raise Failure(f"the window '{MAIN_TITLE}' did not map")
        self.window = found[0]
        self.activate()

    def alive(self):
        return self.app.poll() is None

    def xdotool(self, *args):
        self.run(["xdotool", *args])

    def activate(self):
        self.xdotool("windowactivate", "--sync", self.window)

    def click(self, x, y):
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "1")

    def click_control(self, name):
        self.click(*POINTS[name])

    def keys(self, *names, delay=20):
        self.xdotool("key", "--clearmodifiers", "--delay", str(delay), *names)

    def set_clipboard(self, text):
        # xclip stays behind to serve the selection until someone else owns it.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=self.env, input=text.encode("utf-8"),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10, check=True)

    def clipboard(self):
        return self.run(["timeout", "5", "xclip", "-o", "-selection", "clipboard"], check=False)

    def dialogs(self):
        """The error boxes, message dialogs and save dialogs that the window manager holds,
        shown or minimised: a random click can land on a dialog's minimise
        button, and openbox then minimises the window under it too."""
        managed = self.run(["xprop", "-root", "_NET_CLIENT_LIST"], check=False)
        managed_ids = {int(word.strip(","), 16) for word in managed.split("#")[-1].split() if word.startswith("0x")}
        named = self.run(["xdotool", "search", "--name", f"^({DIALOG_TITLE}|{SAVE_DIALOG_TITLE})$"],
                         check=False).split()
        return [window for window in named if int(window) in managed_ids]

    def close_dialogs(self, rounds=20):
        """Closes every error box and message dialog as a user would, with
        Escape; tells how many it closed."""
        closed = 0
        for _ in range(rounds):
            shown = self.dialogs()
            if not shown:
                return closed
            for dialog in shown:
                self.run(["xdotool", "windowactivate", "--sync", dialog, "key", "Escape"], check=False)
                closed += 1
            time.sleep(0.05)
        raise Failure("a dialog would not close")

    def wait_dialog(self, seconds=10):
        self._wait(lambda: bool(self.dialogs()), seconds, "no dialog appeared")
        return self.dialogs()[0]

    def pixels(self, x, y, width, height):
        """The window's pixels in a rectangle of its client area, as bytes."""
        return grab_pixels(self.env["DISPLAY"], int(self.window), x, y, width, height)

    def memory_kib(self):
        """Resident memory now and at its peak, in KiB."""
        status = pathlib.Path(f"/proc/{self.app.pid}/status").read_text()
        fields = dict(line.split(":", 1) for line in status.splitlines() if ":" in line)
        return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])

    def close_window(self):
        """Closes the main window as the close box does; returns the exit code."""
        subprocess.run([sys.executable, str(HERE / "close-window.py"), self.window], env=self.env, check=True)
        try:
            return self.app.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end when its window closed")


def calculate(session, first, second, fps="30"):
    """From any state: sets the frame rate, "+", and the two time codes by
    typing their eight digits over the selected field, calculates with
    Ctrl+Return, and gives the result field's text as copied from it. Typed,
    not pasted: the program reads the clipboard only when it gets to the
    key, which under load can be after the next text was put there."""
    sentinel = "(nothing copied)"
    for attempt in range(6):
        session.close_dialogs()
        session.activate()
        # A changed field that is incomplete would refuse to be left.
        session.keys("Escape")
        # A click may have checked the Drop-frame box, whose labels refuse
        # some time codes that count non-drop: each retry toggles it (Alt+D).
        if attempt > 0:
            session.keys("alt+d")
        session.click_control("EditFPS")
        session.keys("ctrl+a", *fps)
        session.click_control("RGOp+")
        for field, text in (("EditTempoI", first), ("EditTempoF", second)):
            session.click_control(field)
            session.keys("ctrl+a", *[c for c in text if c.isdigit()])
        session.keys("ctrl+Return")
        session.set_clipboard(sentinel)
        session.click_control("EditResultado")
        session.keys("ctrl+a", "ctrl+c")
        # The keys are queued in order; the copy is there once the program
        # has got to them, unless a dialog took them.
        end = time.monotonic() + 20
        copied = sentinel
        while copied == sentinel and time.monotonic() < end and not session.dialogs():
            time.sleep(0.1)
            copied = session.clipboard()
        if copied != sentinel and not session.dialogs():
            return copied
    raise Failure("could not get the window to a state for a calculation")


def run_command(name, tools, command):
    """Runs a command on a display of its own and gives its exit code. It runs
    in a process group of its own, so that what it leaves running, such as
    the program it started, is ended with the session."""
    try:
        need_tools(*tools)
        with Display() as display:
            process = subprocess.Popen(command, env=dict(display.env, XSESSION_WORK=str(display.work)),
                                       process_group=0)
            try:
                return process.wait()
            finally:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                process.wait()
    except Failure as failure:
        print(f"{name}: {failure}", file=sys.stderr)
        return 1


def main(args):
    if args[:1] == ["point"] and len(args) == 2:
        print(*POINTS[args[1]])
    elif args == ["size"]:
        print(*WINDOW_SIZE)
    elif args[:1] == ["run"] and "--" in args[2:]:
        split = args.index("--")
        # Ended by a signal, the session is still closed.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
        sys.exit(run_command(args[1], args[2:split], args[split + 1:]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
