#!/usr/bin/env python3
"""Command-line benchmark: what the command line costs against the floors a
user would compare it with, each pair of commands run in turns (A B, then
B A, ...) so that drift in the machine's load falls on both. Prints the
medians, their ratios and the start's goal; it measures and does not judge, so it
ends with 0 unless the program fails or prints a wrong result.

    bench/cli-bench.py BUILD_DIR [--runs N] [--lines N] [--sum-runs N] [--program PATH]

Start: `tempirel --calc 00:01:00:00 + 00:00:30:00` against /bin/true, --runs
times each (default 41; take at least 30), the wall time of the whole
process. Goal: at most 2 x /bin/true, by the ratio of the medians; the
median of the pairs' ratios is printed too.

Sum: a file of --lines time codes HH:MM:SS:FF at 30 fps (default
10,000,000), one a line, given as standard input to `tempirel --sum --fps
30`, to `wc -l` and to the awk line a user would write for the same sum,
--sum-runs times each (default 7), with the ratios of the medians. These
are the floors a user compares the sum with, not goals: what the sum's own
work costs is counted with callgrind, in instructions a line, which a time
on a shared machine is too noisy to show (docs/MEASUREMENTS.md). The peak
resident memory of `tempirel --sum` is printed for a
file of 1,000 lines and for the long one: it must not grow with the input.
The total is checked once against Python's, as a time code and with
--frames as a count. A program without --sum is reported ("tempirel --sum
failed: ...") and the floors are still timed.

The file is drawn from a fixed seed and kept in the temporary folder
(tempirel-cli-bench/) for later runs. The program counts frames in 32 bits,
so each line is at most the total's limit (2^31 - 1 frames) divided by the
number of lines: any code up to 23:59:59:29 for a file of up to 828 lines,
up to 00:00:07:04 for 10,000,000. Every line has the same eleven characters
either way, and the total still runs past 99 hours.

Processes are timed as started with posix_spawn, standard output to
/dev/null. Peak memory is GNU time's figure: a process started from Python
counts Python's own pages from before its exec in its peak.
"""
import argparse
import os
import pathlib
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FPS = 30
FRAMES_A_DAY = 24 * 3600 * FPS
COUNT_LIMIT = 2**31 - 1  # the program's frame counts are signed 32-bit
SEED = 7
SHORT_LINES = 1000
CALC = ["--calc", "00:01:00:00", "+", "00:00:30:00"]
CALC_RESULT = "00:01'30\"00"
AWK_SUM = "{ s += (($1*60+$2)*60+$3)*30+$4 } END { print s }"


class Failure(Exception):
    pass


def spawn(argv, stdin_path=None):
    """Runs argv once and gives its wall time in ns.
    Standard output goes to /dev/null, standard error to a scratch file
    that is read only when the command fails."""
    devnull = os.open(os.devnull, os.O_RDWR)
    stdin = os.open(stdin_path, os.O_RDONLY) if stdin_path else devnull
    with tempfile.TemporaryFile() as errors:
        actions = [(os.POSIX_SPAWN_DUP2, stdin, 0), (os.POSIX_SPAWN_DUP2, devnull, 1),
                   (os.POSIX_SPAWN_DUP2, errors.fileno(), 2)]
        try:
            started = time.perf_counter_ns()
            pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
            _, status = os.waitpid(pid, 0)
            elapsed = time.perf_counter_ns() - started
        finally:
            os.close(devnull)
            if stdin_path:
                os.close(stdin)
        code = os.waitstatus_to_exitcode(status)
        if code != 0:
            errors.seek(0)
            message = errors.read().decode(errors="replace").strip().splitlines()
            raise Failure(f"{message[0] if message else 'no message'} (exit status {code})")
    return elapsed


def peak_of(argv, stdin_path=None):
    """The peak RSS in KiB of one run, or None. Measured by GNU time: a
    process started from Python counts Python's own memory from before its
    exec in its peak."""
    if not os.path.exists("/usr/bin/time"):
        return None
    with open(stdin_path or os.devnull, "rb") as stdin:
        done = subprocess.run(["/usr/bin/time", "-f", "%M", *argv], stdin=stdin, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        raise Failure(f"{done.stderr.strip()} (exit status {done.returncode})")
    return int(done.stderr.strip().splitlines()[-1])


def output_of(argv, stdin_path=None):
    """The standard output of one run, checked to succeed."""
    with open(stdin_path or os.devnull, "rb") as stdin:
        done = subprocess.run(argv, stdin=stdin, capture_output=True, text=True)
    if done.returncode != 0:
        message = done.stderr.strip().splitlines()
        raise Failure(f"{message[0] if message else 'no message'} (exit status {done.returncode})")
    return done.stdout


def in_turns(commands, runs, stdin_path=None):
    """Times each command `runs` times, in turns, after one warm-up each (the
    file cache); returns the times in ms by name. A command that fails is
    dropped and its failure kept instead of times."""
    times = {name: [] for name in commands}
    failed = {}
    for name, argv in commands.items():
        try:
            spawn(argv, stdin_path)
        except Failure as failure:
            failed[name] = failure
    for run in range(runs):
        order = list(commands.items()) if run % 2 == 0 else list(reversed(commands.items()))
        for name, argv in order:
            if name in failed:
                continue
            try:
                elapsed = spawn(argv, stdin_path)
            except Failure as failure:
                failed[name] = failure
                continue
            times[name].append(elapsed / 1e6)
    return times, failed


def time_code(count):
    """The total as the program writes it, hours not wrapped."""
    seconds, frames = divmod(count, FPS)
    minutes, seconds = divmod(seconds, 60)
    hours, minutes = divmod(minutes, 60)
    return f"{hours:02d}:{minutes:02d}'{seconds:02d}\"{frames:02d}"


def time_codes(lines):
    """The file of `lines` time codes and their total in frames; written once
    and kept for later runs."""
    folder = pathlib.Path(tempfile.gettempdir()) / "tempirel-cli-bench"
    folder.mkdir(exist_ok=True)
    top = min(FRAMES_A_DAY, COUNT_LIMIT // lines + 1)  # each line below it
    path = folder / f"timecodes-{lines}-below-{top}-seed-{SEED}.txt"
    total_path = path.with_suffix(".total")
    if path.exists() and total_path.exists():
        return path, int(total_path.read_text())
    print(f"cli-bench: writing {lines:,} time codes to {path} ...", file=sys.stderr, flush=True)
    seconds_text = [f"{s // 3600:02d}:{s // 60 % 60:02d}:{s % 60:02d}:" for s in range((top - 1) // FPS + 1)]
    frames_text = [f"{f:02d}\n" for f in range(FPS)]
    generator = random.Random(SEED)
    total = 0
    left = lines
    part = path.with_suffix(".part")
    with open(part, "w") as out:
        while left:
            chunk = min(left, 1 << 20)
            left -= chunk
            counts = [int(generator.random() * top) for _ in range(chunk)]
            total += sum(counts)
            pieces = [divmod(count, FPS) for count in counts]
            out.write("".join(seconds_text[second] + frames_text[frame] for second, frame in pieces))
    total_path.write_text(f"{total}\n")
    os.replace(part, path)
    return path, total


def spread(values, unit="ms"):
    return f"{statistics.median(values):8.2f} {unit} ({min(values):.2f}-{max(values):.2f})"


def mib(kib):
    return f"{kib / 1024:.1f} MiB"


def machine():
    load = " ".join(f"{value:.2f}" for value in os.getloadavg())
    return f"{len(os.sched_getaffinity(0))} processors, load average {load}"


def awk_name():
    awk = shutil.which("awk")
    if awk is None:
        return None, "no awk"
    try:
        version = subprocess.run([awk, "-W", "version"], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                 timeout=10).stdout.splitlines()
    except (OSError, subprocess.TimeoutExpired):
        version = []
    real = os.path.realpath(awk)
    return awk, f"{awk} is {real}" + (f", {version[0].strip()}" if version else "")


def bench_start(program, runs):
    """Start-up against /bin/true; False if the program failed."""
    try:
        result = output_of([program] + CALC).strip()
    except Failure as failure:
        print(f"start: tempirel --calc failed: {failure}")
        return False
    if result != CALC_RESULT:
        print(f"start: tempirel --calc printed {result!r}, not {CALC_RESULT!r}")
        return False
    commands = {"tempirel": [program] + CALC, "true": ["/bin/true"]}
    times, failed = in_turns(commands, runs)
    if failed:
        for name, failure in failed.items():
            print(f"start: {name} failed: {failure}")
        return False
    print(f"start: {runs} runs each, in turns, wall time of the whole process; medians (min-max)")
    labels = {"tempirel": "tempirel " + " ".join(CALC), "true": "/bin/true"}
    width = max(map(len, labels.values()))
    peak = peak_of([program] + CALC)
    print(f"  {labels['tempirel']:{width}} {spread(times['tempirel'])}"
          + (f", peak RSS (GNU time) {mib(peak)}" if peak is not None else ""))
    print(f"  {labels['true']:{width}} {spread(times['true'])}")
    ratio = statistics.median(times["tempirel"]) / statistics.median(times["true"])
    pairs = statistics.median(a / b for a, b in zip(times["tempirel"], times["true"]))
    print(f"  tempirel/true {ratio:.2f} x (median of the pairs' ratios {pairs:.2f} x); goal: at most 2 x")
    return True


def check_sum(program, path, total):
    """Checks the program's total for the file; raises Failure if wrong."""
    printed = output_of([program, "--sum", "--fps", str(FPS)], path).strip()
    if printed != time_code(total):
        raise Failure(f"printed {printed} for {path.name}, not {time_code(total)}")
    printed = output_of([program, "--sum", "--fps", str(FPS), "--frames"], path).strip().splitlines()
    if printed != [time_code(total), str(total)]:
        raise Failure(f"with --frames printed {' / '.join(printed)} for {path.name}, not {time_code(total)} / {total}")


def bench_sum(program, lines, runs):
    """The sum against wc -l and awk; False if the program failed."""
    path, total = time_codes(lines)
    short_path, short_total = time_codes(SHORT_LINES)
    awk, awk_said = awk_name()
    commands = {"tempirel": [program, "--sum", "--fps", str(FPS)], "wc": [shutil.which("wc") or "/usr/bin/wc", "-l"]}
    if awk:
        commands["awk"] = [awk, "-F:", AWK_SUM]
    program_failure = None
    try:
        check_sum(program, short_path, short_total)
        check_sum(program, path, total)
    except Failure as failure:
        program_failure = failure
        del commands["tempirel"]
    if awk:
        try:
            printed = output_of(commands["awk"], path).strip()
        except Failure as failure:
            printed = f"a failure: {failure}"
        if printed != str(total):
            print(f"sum: note: awk printed {printed}, not {total}")
    times, failed = in_turns(commands, runs, path)
    if program_failure is None and "tempirel" in failed:
        program_failure = failed["tempirel"]
    size = path.stat().st_size / 1e6
    print(f"sum: {lines:,} time codes ({size:.0f} MB, {path}) on standard input, {runs} runs each, in turns; "
          f"medians (min-max)")
    labels = {name: f"{name} {' '.join(argv[1:])}" for name, argv in commands.items()}
    if awk:
        labels["awk"] = f"awk -F: '{AWK_SUM}'"
    width = max(map(len, labels.values()))
    for name in commands:
        if name in failed:
            print(f"  {labels[name]:{width}} failed: {failed[name]}")
        else:
            print(f"  {labels[name]:{width}} {spread(times[name])}")
    if awk:
        print(f"  ({awk_said})")
    if program_failure is not None:
        print(f"  tempirel --sum failed: {program_failure}")
        return False

    def ratio(a, b):
        if a in failed or b in failed or a not in times or b not in times:
            return "-"
        return f"{statistics.median(times[a]) / statistics.median(times[b]):.2f} x"

    print(f"  tempirel/wc {ratio('tempirel', 'wc')}; awk/tempirel {ratio('awk', 'tempirel')}")
    try:
        short_peak = peak_of(commands["tempirel"], short_path)
        long_peak = peak_of(commands["tempirel"], path)
    except Failure as failure:
        print(f"  tempirel --sum failed: {failure}")
        return False
    if short_peak is None:
        print("  peak RSS of tempirel --sum: not measured (no /usr/bin/time)")
    else:
        print(f"  peak RSS of tempirel --sum (GNU time): {mib(short_peak)} for {SHORT_LINES:,} lines, "
              f"{mib(long_peak)} for {lines:,}")
    return True


def main():
    parser = argparse.ArgumentParser(description="Times the command line against /bin/true, wc -l and awk.")
    parser.add_argument("build", metavar="BUILD_DIR", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=41, help="start-up runs of each command (default 41)")
    parser.add_argument("--lines", type=int, default=10_000_000, help="time codes in the file (default 10,000,000)")
    parser.add_argument("--sum-runs", type=int, default=7, help="runs of each command over the file (default 7)")
    parser.add_argument("--program", type=pathlib.Path,
                        help="the program to time (default BUILD_DIR/src/program/tempirel)")
    arguments = parser.parse_args()
    if min(arguments.runs, arguments.lines, arguments.sum_runs) < 1:
        parser.error("--runs, --lines and --sum-runs take a number from 1 up")
    program = arguments.program or arguments.build / "src/program/tempirel"
    if not os.access(program, os.X_OK):
        sys.exit(f"cli-bench: {program} is missing; build first")
    program = str(program.resolve())
    print(f"cli-bench: {program}")
    print(f"machine: {machine()}")
    started = bench_start(program, arguments.runs)
    summed = bench_sum(program, arguments.lines, arguments.sum_runs)
    print(f"machine afterwards: {machine()}")
    return 0 if started and summed else 1


if __name__ == "__main__":
    sys.exit(main())
