#!/usr/bin/env python3
"""The program's command line, run as a process with no display at all:
--version, --help, usage errors, and --calc over a table of cases that
includes the calculation's failures.

    command-line-test.py PATH_TO_TEMPIREL VERSION
"""
import os
import subprocess
import sys

app, version = sys.argv[1], sys.argv[2]

# No display and no platform plugin chosen: if the program made any GUI
# connection, Qt would abort and the exit code would say so.
env = {k: v for k, v in os.environ.items()
       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE")}
env["LANG"] = "C.UTF-8"

NOT_A_NUMBER = 'A seqüência "{}" não é um valor inteiro válido. O valor considerado foi zero.\n'
TRY_HELP = "Try 'tempirel --help' for more information.\n"

# (arguments, exit code, standard output, standard error); None: not checked.
CASES = [
    # Version and help.
    (["--version"], 0, f"Tempirel {version}\n", ""),
    (["-v"], 0, f"Tempirel {version}\n", ""),
    (["-platform", "offscreen", "--version"], 0, f"Tempirel {version}\n", ""),
    # Usage errors.
    (["--bogus"], 2, "", "tempirel: Unknown option 'bogus'.\n" + TRY_HELP),
    (["-x"], 2, "", "tempirel: Unknown option 'x'.\n" + TRY_HELP),
    (["--fps"], 2, "", "tempirel: Missing value after '--fps'.\n" + TRY_HELP),
    (["file.txt"], 2, "", "tempirel: unexpected argument 'file.txt'\n" + TRY_HELP),
    (["--fps", "25"], 2, "", "tempirel: --fps and --frames go with --calc\n" + TRY_HELP),
    (["--frames"], 2, "", "tempirel: --fps and --frames go with --calc\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+"], 2, "", "tempirel: --calc takes three arguments: TIMECODE1 OP TIMECODE2\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+", "00:00:01:00", "9"], 2, "",
     "tempirel: --calc takes three arguments: TIMECODE1 OP TIMECODE2\n" + TRY_HELP),
    (["--calc", "1:2:3:4", "+", "00:00:01:00"], 2, "", "tempirel: '1:2:3:4' is not a time code\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+", "00:00:01:000"], 2, "",
     "tempirel: '00:00:01:000' is not a time code\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "%", "00:00:01:00"], 2, "",
     "tempirel: '%' is not an operation: use + - x or /\n" + TRY_HELP),

    # The window's form and the pasted forms, each operation.
    (["--calc", "00:01'00\"00", "+", "00:00'30\"00"], 0, "00:01'30\"00\n", ""),
    (["--calc", "01:02:03:04", "+", "00;00;59;29", "--frames"], 0, "111694\n1799\n01:03'03\"03\n113493\n", ""),
    (["--calc", "01020304", "+", "00.00.59.29"], 0, "01:03'03\"03\n", ""),
    (["--calc", " 99:59:59:29 ", "+", "99:59:59:29", "--frames"], 0,
     "10799999\n10799999\n199:59'59\"28\n21599998\n", ""),
    (["--calc", "00:00:01:15", "-", "00:00:03:00", "--frames"], 0, "45\n90\n-00:00'01\"15\n-45\n", ""),
    (["--calc", "00:00:02:00", "x", "00:00:00:03"], 0, "00:00'06\"00\n", ""),
    (["--calc", "00:00:02:00", "X", "00:00:00:03"], 0, "00:00'06\"00\n", ""),
    (["--calc", "00:00:02:00", "*", "00:00:00:03"], 0, "00:00'06\"00\n", ""),
    (["--calc", "00:01:00:00", "/", "00:00:00:07", "--frames"], 0, "1800\n7\n00:00'08\"17\n257\n", ""),
    # Frame rates as the window reads them.
    (["--fps", "25", "--calc", "00:00:01:00", "+", "00:00:00:00"], 0, "00:00'01\"00\n", ""),
    (["--calc", "00:00:10:00", "/", "00:00:00:03", "--fps", "-1", "--frames"], 0, "-10\n3\n00:00'03\"00\n-3\n", ""),
    (["--calc", "00:00:01:00", "+", "00:00:00:00", "--fps=$F", "--frames"], 0, "15\n0\n00:00'01\"00\n15\n", ""),
    (["--calc", "00:00:01:00", "+", "00:00:00:00", "--fps", " 25"], 0, "00:00'01\"00\n", ""),
    # A piece that is not a number: reported, read as 0, the run goes on.
    (["--calc", "00:5 '00\"00", "+", "00:00'30\"00", "--frames"], 0, "0\n900\n00:00'30\"00\n900\n",
     NOT_A_NUMBER.format("5 ")),
    (["--calc", "ab:00'0x\"00", "+", "00:00'00\"1y"], 0, "00:00'00\"00\n",
     NOT_A_NUMBER.format("ab") + NOT_A_NUMBER.format("0x") + NOT_A_NUMBER.format("1y")),
    # A field's partly empty text, read as the window reads it: blanks.
    (["--calc", "12:34'__\"__", "+", "00:00'00\"01", "--frames"], 0, "1357200\n1\n12:34'00\"01\n1357201\n",
     NOT_A_NUMBER.format("  ") * 2),

    # Failures: the error text on standard error, the outputs written before
    # it on standard output, exit code 1.
    (["--calc", "00:01:00:00", "/", "00:00:00:00", "--frames"], 1, "1800\n0\n", "Division by zero.\n"),
    (["--calc", "00:01:00:00", "/", "00:00:00:00"], 1, "", "Division by zero.\n"),
    (["--calc", "00:01:00:05", "+", "00:00:00:10", "--fps", "0", "--frames"], 1, "5\n10\n", "Division by zero.\n"),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", "268435456"], 1, "", "Division by zero.\n"),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", "ab", "--frames"], 1, "",
     "'ab' is not a valid integer value.\n"),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", ""], 1, "", "'' is not a valid integer value.\n"),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", "2.5"], 1, "", "'2.5' is not a valid integer value.\n"),
    (["--calc", "01:00:00:00", "x", "01:00:00:00", "--frames"], 1, "108000\n108000\n", "Integer overflow.\n"),
    (["--calc", "09:06:08:00", "x", "18:12:16:00", "--fps", "-1", "--frames"], 1, "-32768\n-65536\n",
     "Integer overflow.\n"),
]

failures = 0


def check(arguments, code, out, err, lang="C.UTF-8"):
    global failures
    result = subprocess.run([app, *arguments], env={**env, "LANG": lang}, capture_output=True, timeout=20)
    got = (result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8"))
    want = (code, out, err)
    for what, g, w in zip(("exit code", "stdout", "stderr"), got, want):
        if w is not None and g != w:
            failures += 1
            print(f"FAIL {arguments!r}: {what} {g!r}, expected {w!r}")
    return got


for case in CASES:
    check(*case)

# The window's message in the user's language, as the window shows it; the
# runtime's error texts and the help are English in every language.
LANGUAGES = [
    ("en_US.UTF-8", ["--calc", "00:ab'00\"00", "+", "00:00:30:00"], 0, "00:00'30\"00\n",
     'The text "ab" is not a valid integer value. Zero was used instead.\n'),
    ("en_GB.UTF-8", ["--calc", "00:01:00:00", "/", "00:00:00:00"], 1, "", "Division by zero.\n"),
    ("pt_BR.UTF-8", ["--calc", "00:ab'00\"00", "+", "00:00:30:00"], 0, "00:00'30\"00\n", NOT_A_NUMBER.format("ab")),
    ("de_DE.UTF-8", ["--calc", "00:ab'00\"00", "+", "00:00:30:00"], 0, "00:00'30\"00\n", NOT_A_NUMBER.format("ab")),
    ("pt_BR.UTF-8", ["--bogus"], 2, "", "tempirel: Unknown option 'bogus'.\n" + TRY_HELP),
]
for lang, arguments, code, out, err in LANGUAGES:
    check(arguments, code, out, err, lang)

# The help: English, on standard output, naming every option.
for flag in ("--help", "-h"):
    _, out, _ = check([flag], 0, None, "", "pt_BR.UTF-8")
    for needle in ("Usage: tempirel", "--help", "--version", "--calc TIMECODE1 OP TIMECODE2", "--fps RATE",
                   "--frames", "Exit status"):
        if needle not in out:
            failures += 1
            print(f"FAIL {flag}: help lacks {needle!r}")

print(f"{len(CASES) + len(LANGUAGES) + 2} command lines, {failures} failures")
sys.exit(1 if failures else 0)
