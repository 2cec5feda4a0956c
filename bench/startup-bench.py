#!/usr/bin/env python3
"""Start-up benchmark: the time from starting a program until its window is
mapped and first painted, and its peak resident memory at that moment and
over the first second after it (once the work deferred past the first paint
has run), for tempirel, for its window program started directly (what
tempirel adds on its way there), and for a plain Qt Widgets window with the
same kinds of controls (tempirel_startup_floor, the toolkit's floor), run in
turns on one Xvfb display with openbox (the tests' tests/e2e/xsession.py). As a
desktop runs them, a session bus and the accessibility bus are up, so Qt's
accessibility bridge does at start-up what it does for a user; --no-bus
leaves them out. Prints the medians and the ratios.

    bench/startup-bench.py BUILD_DIR [RUNS] [--no-bus]   (default 25 runs each)

The first paint is seen from outside with the X DAMAGE extension: the first
drawing into a top-level window of the program. Qt windows have no
background of their own, so the server draws nothing there at mapping, and
Qt draws only once the window is mapped and exposed; waiting for MapNotify
as well would race with Qt, which maps a few milliseconds after creating.
"""
import ctypes
import ctypes.util
import os
import pathlib
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests/e2e"))
from xsession import Display, Failure  # noqa: E402

CREATE_NOTIFY = 16
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3
DEBUG = bool(os.environ.get("STARTUP_BENCH_DEBUG"))
CLIENT_MASK = ~0x1FFFFF  # the bits of a window id that name its client


class Event(ctypes.Structure):
    # The leading fields shared by the events read here: CreateNotify
    # (parent, window), MapNotify (event, window), DamageNotify (drawable, damage).
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("first", ctypes.c_ulong), ("second", ctypes.c_ulong),
                ("pad", ctypes.c_long * 20)]


def load_x():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    damage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                             ctypes.POINTER(ctypes.c_int)]
    damage.XDamageCreate.restype = ctypes.c_ulong
    damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    return x11, damage


# A window may be gone before it is watched: X errors are ignored.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, error: 0)


class Screen(Display):
    def __init__(self):
        try:
            super().__init__(prefix="tempirel-bench-")
        except Failure as failure:
            sys.exit(f"startup-bench: {failure}")
        self.wm_client = self.wm_window & CLIENT_MASK
        self.x11, self.damage = load_x()
        self.x11.XSetErrorHandler(ERROR_HANDLER)
        self.display = self.x11.XOpenDisplay(self.name.encode())
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.display, ctypes.byref(event_base), ctypes.byref(error_base)):
            self.close()
            sys.exit("startup-bench: the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        self.x11.XSelectInput(self.display, self.x11.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY_MASK)
        self.x11.XSync(self.display, 0)

    def start_buses(self):
        """A session bus, as a desktop session has, and the accessibility bus
        that at-spi-bus-launcher runs on it, in a private runtime folder."""
        self.runtime = tempfile.mkdtemp(prefix="tempirel-bench-run-")
        self.env = dict(self.env, XDG_RUNTIME_DIR=self.runtime)
        launched = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                                  env=self.env, capture_output=True, text=True, check=True)
        address, pid = launched.stdout.split()[:2]
        self.bus_pid = int(pid)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher"], env=self.env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 15
        while subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                              "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True).returncode != 0:
            if time.monotonic() > deadline:
                self.stop_buses()
                sys.exit("startup-bench: the accessibility bus did not start")
            time.sleep(0.05)

    def stop_buses(self):
        self.launcher.terminate()
        self.launcher.wait()
        os.kill(self.bus_pid, 15)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def next_event(self, deadline):
        event = Event()
        while not self.x11.XPending(self.display):
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([self.x11.XConnectionNumber(self.display)], [], [], left)
        self.x11.XNextEvent(self.display, ctypes.byref(event))
        return event

    def drain(self):
        self.x11.XSync(self.display, 0)
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, ctypes.byref(Event()))

    def start(self, program):
        """Seconds from starting the program to its first paint, and its
        peak resident memory in KiB then and one second later; the program
        is ended afterwards."""
        self.drain()
        started = time.monotonic()
        process = subprocess.Popen([program], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = started + 60
        watched = set()
        try:
            while True:
                event = self.next_event(deadline)
                if event is None:
                    sys.exit(f"startup-bench: {program} showed no painted window in 60 s")
                if DEBUG:
                    print(f"  event {event.type} {event.first:#x} {event.second:#x} "
                          f"{time.monotonic() - started:.3f}", file=sys.stderr)
                if event.type == CREATE_NOTIFY:
                    window = event.second
                    if window & CLIENT_MASK != self.wm_client:
                        self.damage.XDamageCreate(self.display, window, DAMAGE_REPORT_NON_EMPTY)
                        self.x11.XFlush(self.display)
                        watched.add(window)
                elif event.type == self.damage_notify and event.first in watched:
                    elapsed = time.monotonic() - started
                    at_paint = peak_memory(process.pid)
                    time.sleep(1)
                    return elapsed, at_paint, peak_memory(process.pid)
        finally:
            process.terminate()
            process.wait()


def peak_memory(pid):
    status = pathlib.Path(f"/proc/{pid}/status").read_text()
    return next(int(line.split()[1]) for line in status.splitlines() if line.startswith("VmHWM:"))


def main():
    arguments = [argument for argument in sys.argv[1:] if argument != "--no-bus"]
    buses = "--no-bus" not in sys.argv
    build = pathlib.Path(arguments[0])
    runs = int(arguments[1]) if len(arguments) > 1 else 25
    # The window program run directly as well: what `tempirel` costs on its
    # way to it, the command line's look at its arguments and an exec.
    programs = {"tempirel": build / "src/program/tempirel", "window": build / "src/libexec/tempirel/tempirel-window",
                "floor": build / "bench/tempirel_startup_floor"}
    for path in programs.values():
        if not path.exists():
            sys.exit(f"startup-bench: {path} is missing; build first")
    screen = Screen()
    try:
        if buses:
            screen.start_buses()
        for path in programs.values():  # warm the file cache
            screen.start(str(path))
        times = {name: [] for name in programs}
        at_paint = {name: [] for name in programs}
        after = {name: [] for name in programs}
        for run in range(runs):
            # Alternate which goes first, so drift in the machine's load falls on both.
            order = list(programs.items()) if run % 2 == 0 else list(reversed(programs.items()))
            for name, path in order:
                elapsed, paint_peak, second_peak = screen.start(str(path))
                times[name].append(elapsed * 1000)
                at_paint[name].append(paint_peak / 1024)
                after[name].append(second_peak / 1024)
    finally:
        if buses:
            screen.stop_buses()
        screen.close()

    def spread(values, unit):
        return f"{statistics.median(values):6.1f} {unit} ({min(values):.1f}-{max(values):.1f})"

    def ratio(values, to="floor"):
        return statistics.median(values["tempirel"]) / statistics.median(values[to])

    bus = "with a session bus and the accessibility bus" if buses else "with no session bus"
    print(f"startup-bench: {runs} runs each, interleaved, {bus}; medians (min-max)")
    for name in programs:
        print(f"  {name:9} first paint {spread(times[name], 'ms')}, peak RSS at it {spread(at_paint[name], 'MiB')}, "
              f"over the next second {spread(after[name], 'MiB')}")
    print(f"  ratio     time {ratio(times):.3f} x, memory at the first paint {ratio(at_paint):.3f} x, "
          f"over the next second {ratio(after):.3f} x")
    print(f"  tempirel against the window program run directly: time {ratio(times, 'window'):.3f} x, memory at the "
          f"first paint {ratio(at_paint, 'window'):.3f} x, over the next second {ratio(after, 'window'):.3f} x")


if __name__ == "__main__":
    main()
