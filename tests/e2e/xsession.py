"""A virtual X display with a window manager, the program on it, and the
xdotool and xclip calls that drive it. Shared by the soak and the dialog
runs; standard library only."""
import ctypes
import ctypes.util
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
MAIN_TITLE = "Tempirel 2.0"
# Every error box and message dialog of the program carries this caption.
DIALOG_TITLE = "Tempirel"

# Client-area points of the controls, at the layout's scale (the window is
# checked to be 469 x 253, so it is not scaled).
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


def need_tools(*tools):
    for tool in tools:
        if shutil.which(tool) is None:
            raise Failure(f"{tool} is missing")


class Session:
    """Xvfb, then openbox, then the program, with a stand-in for the web
    browser so that a click on the web address opens nothing real."""

    def __init__(self, app, env_extra=None, launcher=()):
        need_tools("Xvfb", "openbox", "xdotool", "xclip", "xwininfo", "xprop")
        self.work = pathlib.Path(tempfile.mkdtemp(prefix="tempirel-x-"))
        self.processes = []
        try:
            self._start(app, env_extra, launcher)
        except BaseException:
            # No display or program is left behind by a start that failed.
            self.close()
            raise

    def _start(self, app, env_extra, launcher):
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                pass_fds=(write,), stderr=open(self.work / "xvfb.log", "w"))
        os.close(write)
        self.processes.append(xvfb)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=f":{number}")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)

        # openbox is started again if it ends before it has taken the screen.
        wm = None
        for _ in range(3):
            wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                  stderr=open(self.work / "openbox.log", "w"))
            self.processes.append(wm)
            try:
                self._wait(lambda: wm.poll() is not None or "(WINDOW)" in self.run(
                    ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False), 30, "openbox did not start")
            except Failure:
                self.close_with_log("openbox.log")
                raise
            if wm.poll() is None:
                break
        else:
            code = wm.poll()
            self.close_with_log("openbox.log")
            raise Failure(f"openbox ended at start with exit code {code}")

        # Clicks on the web address, the logo or the banner open the web
        # site: here they write it to a file instead.
        bin_dir = self.work / "bin"
        bin_dir.mkdir()
        self.opened = self.work / "opened.txt"
        stub = bin_dir / "xdg-open"
        stub.write_text(f'#!/bin/sh\necho "$1" >> "{self.opened}"\n')
        stub.chmod(0o755)
        app_env = dict(self.env, PATH=f"{bin_dir}:{self.env['PATH']}", BROWSER=str(stub))
        app_env.update(env_extra or {})
        self.app_log = self.work / "app.log"
        self.app = subprocess.Popen([*launcher, app], env=app_env, stdout=subprocess.DEVNULL,
                                    stderr=open(self.app_log, "w"))
        self.processes.append(self.app)
        found = self.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                          f"^{MAIN_TITLE}$"], check=False).split()
        if not found:
            raise Failure(f"the window '{MAIN_TITLE}' did not map")
        self.window = found[0]
        self.activate()

    def close_with_log(self, name):
        sys.stderr.write((self.work / name).read_text(errors="replace"))
        self.close()

    def close(self):
        # Terminated, not killed, so that Xvfb removes its lock and socket.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- plumbing ---------------------------------------------------------

    def run(self, args, check=True, input=None):
        result = subprocess.run(args, env=self.env, capture_output=True, text=True, input=input, timeout=120)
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
        """The error boxes and message dialogs that the window manager holds,
        shown or minimised: a random click can land on a dialog's minimise
        button, and openbox then minimises the window under it too."""
        managed = self.run(["xprop", "-root", "_NET_CLIENT_LIST"], check=False)
        managed_ids = {int(word.strip(","), 16) for word in managed.split("#")[-1].split() if word.startswith("0x")}
        named = self.run(["xdotool", "search", "--name", f"^{DIALOG_TITLE}$"], check=False).split()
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
    for _ in range(5):
        session.close_dialogs()
        session.activate()
        # A changed field that is incomplete would refuse to be left.
        session.keys("Escape")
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
