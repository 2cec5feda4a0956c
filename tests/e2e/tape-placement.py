#!/usr/bin/env python3
"""The tape opened beside the calculator on 1024x768 and 1920x1080, at
QT_SCALE_FACTOR 1 and 2, in the real program under Xvfb with openbox: the
tape's frame covers none of the calculator's (its result and status bar
among it) and stays on the screen. With TAPE_SCREENSHOTS=FOLDER, a picture
of the screen for each is written there. Usage: tape-placement.py TEMPIREL."""
import os
import pathlib
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from xsession import Failure, Session, calculate  # noqa: E402


def frame(session, window):
    """A top-level window's frame on the screen: (left, top, right, bottom),
    the right and bottom edges outside it."""
    info = session.run(["xwininfo", "-id", str(window)])
    values = {}
    for line in info.splitlines():
        if ":" in line:
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
    x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    width, height = int(values["Width"]), int(values["Height"])
    extents = session.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], check=False)
    left = right = top = bottom = 0
    if "=" in extents:
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
    return x - left, y - top, x + width + right, y + height + bottom


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def one(app, screen, scale, shots):
    session = Session(app, env_extra={"QT_SCALE_FACTOR": str(scale)}, screen=screen)
    try:
        calculate(session, "00:01:00:00", "00:00:30:00")
        session.keys("ctrl+h")
        found = session.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "^Fita$"]).split()
        if not found:
            raise Failure("the tape did not open")
        time.sleep(0.5)
        calculator, tape = frame(session, session.window), frame(session, found[0])
        if shots:
            picture = pathlib.Path(shots) / f"tape-{screen}-scale{scale}.png"
            subprocess.run(["import", "-window", "root", str(picture)], env=session.env, check=True)
        width, height = (int(v) for v in screen.split("x"))
        if overlaps(calculator, tape):
            raise Failure(f"the tape {tape} covers the calculator {calculator}")
        if tape[0] < 0 or tape[1] < 0 or tape[2] > width or tape[3] > height:
            raise Failure(f"the tape {tape} leaves the screen")
    finally:
        session.close()


def main():
    app = sys.argv[1]
    shots = os.environ.get("TAPE_SCREENSHOTS")
    failed = 0
    for screen in ("1024x768", "1920x1080"):
        for scale in (1, 2):
            try:
                one(app, screen, scale, shots)
                print(f"ok {screen} at scale {scale}")
            except Failure as failure:
                failed += 1
                print(f"FAIL {screen} at scale {scale}: {failure}", file=sys.stderr)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
