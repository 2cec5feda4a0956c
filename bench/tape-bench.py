#!/usr/bin/env python3
"""The kept tape at a year's size: the time from starting tempirel with a
kept tape of ROWS rows (default 100,000) until its window is mapped, and
until the tape, opened with Ctrl+H at once, has copied its newest row with
Ctrl+C (the rows read, shown and the window answering), against the same
with no kept tape; and the resident memory then, with both tapes. Runs in
turns on Xvfb with openbox (tests/e2e/xsession.py); prints the medians.

    bench/tape-bench.py BUILD_DIR [RUNS] [ROWS]   (default 5 runs each)
"""
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests/e2e"))
from xsession import Display, Failure, MAIN_TITLE  # noqa: E402

ROW = "{h:02}:{m:02}:{s:02}:{f:02}\t+\t00:00:01:00\t{rh:02}:{rm:02}:{rs:02}:{rf:02}\t{a}\t30\t{r}\t30\tNDF\t\n"


def tape_file(rows):
    lines = ["tempirel-tape 1\n"]
    for i in range(rows):
        a = i % 107_000
        r = a + 30
        h, m, s, f = a // 108000, a // 1800 % 60, a // 30 % 60, a % 30
        rh, rm, rs, rf = r // 108000, r // 1800 % 60, r // 30 % 60, r % 30
        lines.append(ROW.format(h=h, m=m, s=s, f=f, rh=rh, rm=rm, rs=rs, rf=rf, a=a, r=r))
    return "".join(lines), lines[-1]


def one_start(display, app, state, newest):
    env = dict(display.env, XDG_STATE_HOME=str(state))
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], env=env, input=b"(nothing)", check=True)
    start = time.monotonic()
    process = subprocess.Popen([app], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = display.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name",
                              f"^{MAIN_TITLE}$"]).split()[0]
        mapped = time.monotonic() - start
        display.run(["xdotool", "windowactivate", "--sync", window, "key", "ctrl+h"])
        tape = display.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Fita$"]).split()[0]
        display.run(["xdotool", "windowactivate", "--sync", tape, "key", "ctrl+c"])
        copied = ""
        while not copied.startswith(newest) and time.monotonic() - start < 30:
            copied = display.run(["timeout", "5", "xclip", "-o", "-selection", "clipboard"], check=False)
        if not copied.startswith(newest):
            raise Failure(f"the newest row was not copied: {copied[:80]!r}")
        answered = time.monotonic() - start
        status = pathlib.Path(f"/proc/{process.pid}/status").read_text()
        rss = int(next(line for line in status.splitlines() if line.startswith("VmRSS")).split()[1])
        return mapped, answered, rss
    finally:
        process.terminate()
        process.wait(timeout=30)


def main(args):
    build = pathlib.Path(args[0])
    runs = int(args[1]) if len(args) > 1 else 5
    rows = int(args[2]) if len(args) > 2 else 100_000
    app = str(build / "src/program/tempirel")
    work = pathlib.Path(tempfile.mkdtemp(prefix="tempirel-tape-bench-"))
    try:
        text, last = tape_file(rows)
        # What Copiar gives for the newest row starts with its first time code.
        newest = "{}:{}'{}\"{}".format(*last.split("\t")[0].split(":"))
        tapes = {}
        for name, content in (("empty", None), (f"{rows} rows", text)):
            state = work / name.replace(" ", "-")
            (state / "tempirel").mkdir(parents=True)
            if content:
                (state / "tempirel" / "tape.txt").write_text(content)
            tapes[name] = state
        figures = {name: [] for name in tapes}
        with Display() as display:
            for _ in range(runs):
                for name, state in tapes.items():
                    keep = state / "tempirel" / "tape.txt"
                    saved = keep.read_bytes() if keep.exists() else None
                    # The empty tape's newest row is the one typed now: none,
                    # so Ctrl+C copies nothing; only the mapping is timed.
                    if saved is None:
                        figures[name].append(one_empty(display, app, state))
                    else:
                        figures[name].append(one_start(display, app, state, newest))
                        keep.write_bytes(saved)
        print(f"{'tape':>14} {'mapped ms':>10} {'row copied ms':>14} {'RSS MiB':>8}")
        for name, values in figures.items():
            mapped = statistics.median(v[0] for v in values) * 1000
            answered = [v[1] for v in values if v[1] is not None]
            copied = f"{statistics.median(answered) * 1000:14.0f}" if answered else f"{'-':>14}"
            rss = statistics.median(v[2] for v in values) / 1024
            print(f"{name:>14} {mapped:10.0f} {copied} {rss:8.1f}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def one_empty(display, app, state):
    env = dict(display.env, XDG_STATE_HOME=str(state))
    start = time.monotonic()
    process = subprocess.Popen([app], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        display.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{MAIN_TITLE}$"])
        mapped = time.monotonic() - start
        time.sleep(1)
        status = pathlib.Path(f"/proc/{process.pid}/status").read_text()
        rss = int(next(line for line in status.splitlines() if line.startswith("VmRSS")).split()[1])
        return mapped, None, rss
    finally:
        process.terminate()
        process.wait(timeout=30)


if __name__ == "__main__":
    main(sys.argv[1:])
