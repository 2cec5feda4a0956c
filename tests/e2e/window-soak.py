#!/usr/bin/env python3
"""A long random run of keys, clipboard pastes and clicks on the real window
under Xvfb with openbox; every error box, message dialog and save dialog is
closed as it appears. Afterwards the program must still answer, calculate right, and its
peak resident memory must not have grown by more than a few MiB from the
first thousand events to the last.

    window-soak.py PATH_TO_TEMPIREL [--events N] [--seed S] [--max-growth-kib K]

The seed is printed first; give it back with --seed (or SOAK_SEED) to
repeat a run."""
import argparse
import os
import pathlib
import random
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from xsession import WINDOW_SIZE, Failure, Session, calculate, run  # noqa: E402

KEYS = (["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"] * 3
        + ["Tab", "shift+Tab", "Escape", "Return", "ctrl+Return", "BackSpace", "Delete",
           "Left", "Right", "Up", "Down", "Home", "End", "space", "ctrl+v"])
CLIPBOARD_TEXTS = [
    "01:02:03:04", "01;02;03;04", "01020304", "00:01'30\"00", " 23.59.59.29 ", "99:99:99:99", "12:34'__\"__",
    "", "abc", "1", "12:34", "0102030405", "-1:00:00:00", "ção", "12\n34", "\t", "9" * 300, "x" * 2000,
]
WIDTH, HEIGHT = WINDOW_SIZE
COUNTS = (185, 35, 90, 130)  # x, y, width, height of the frame count column
BATCH = 25  # events per xdotool call
TIME_LIMIT = 420  # seconds for the random part


def random_batch(rng):
    """xdotool arguments for up to BATCH events, and a clipboard text to set
    first when the batch starts with a paste."""
    args, count = [], 0
    clip = None
    if rng.random() < 0.3:
        clip = rng.choice(CLIPBOARD_TEXTS)
        args += ["key", "ctrl+v"]
        count += 1
    while count < BATCH:
        if rng.random() < 0.12:
            args += ["mousemove", "--window", "%WINDOW%", str(rng.randrange(WIDTH)), str(rng.randrange(HEIGHT)),
                     "click", "1"]
        else:
            args += ["key", "--delay", "2", rng.choice(KEYS)]
        count += 1
    return args, count, clip


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("app")
    parser.add_argument("--events", type=int, default=5000)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--max-growth-kib", type=int, default=4096)
    options = parser.parse_args()
    if options.seed is None and os.environ.get("SOAK_SEED"):
        options.seed = int(os.environ["SOAK_SEED"])
    seed = options.seed if options.seed is not None else random.SystemRandom().randrange(1 << 32)
    print(f"window-soak: seed {seed}", flush=True)
    rng = random.Random(seed)

    # A click can open the tape and its keys its save dialog: a file saved by
    # chance goes to a home folder of the run's own.
    with tempfile.TemporaryDirectory(prefix="tempirel-soak-home-") as home, \
            Session(options.app, env_extra={"HOME": home}) as session:
        # The same final calculation on the fresh window: what the counts
        # must look like afterwards.
        expected = calculate(session, "00:01'00\"00", "00:00'30\"00")
        if expected != "00:01'30\"00":
            raise Failure(f"fresh window: copied '{expected}', expected 00:01'30\"00")
        # The column of frame counts, which X cannot read as text, once
        # painted.
        time.sleep(1)
        reference = session.pixels(*COUNTS)

        started = time.monotonic()
        events = dialogs = pastes = 0
        after_first_thousand = None
        first_mark = min(1000, options.events // 5)
        while events < options.events:
            if time.monotonic() - started > TIME_LIMIT:
                raise Failure(f"only {events} events in {TIME_LIMIT} s")
            args, count, clip = random_batch(rng)
            if clip is not None:
                session.set_clipboard(clip)
                pastes += 1
            args = [session.window if a == "%WINDOW%" else a for a in args]
            session.run(["xdotool", *args], check=False)
            events += count
            if not session.alive():
                raise Failure(f"the program ended after {events} events (exit code {session.app.returncode})")
            dialogs += session.close_dialogs()
            if after_first_thousand is None and events >= first_mark:
                first_mark = events
                after_first_thousand = session.memory_kib()
        elapsed = time.monotonic() - started
        at_end = session.memory_kib()

        result = calculate(session, "00:01'00\"00", "00:00'30\"00")
        if result != "00:01'30\"00":
            raise Failure(f"after the soak: copied '{result}', expected 00:01'30\"00")
        # The copy can be answered a moment before the counts are painted.
        end = time.monotonic() + 10
        while session.pixels(*COUNTS) != reference:
            if time.monotonic() > end:
                raise Failure("after the soak the frame counts look different from a fresh window's")
            time.sleep(0.1)

        opened = session.opened.read_text().count("\n") if session.opened.exists() else 0
        growth = at_end[1] - after_first_thousand[1]
        print(f"window-soak: {events} events ({pastes} pastes) in {elapsed:.0f} s, {dialogs} dialogs closed, "
              f"{opened} web site openings; resident memory after {first_mark} events {after_first_thousand[0] / 1024:.1f} MiB "
              f"(peak {after_first_thousand[1] / 1024:.1f}), at the end {at_end[0] / 1024:.1f} MiB "
              f"(peak {at_end[1] / 1024:.1f}), peak growth {growth} KiB")
        if growth > options.max_growth_kib:
            raise Failure(f"peak resident memory grew by {growth} KiB, more than {options.max_growth_kib}")
        code = session.close_window()
        if code != 0:
            raise Failure(f"the program ended with exit code {code}")
    print("window-soak: passed")


if __name__ == "__main__":
    run(main, "window-soak")
