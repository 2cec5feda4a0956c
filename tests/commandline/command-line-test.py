#!/usr/bin/env python3
"""The program's command line, run as a process with no display at all:
--version, --help, usage errors, --calc and --sum over tables of cases
(arguments and standard input in; exit code, standard output and standard
error out) that include the calculation's failures, and a check that the
program itself links no Qt library.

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
CALC_USAGE = "--calc takes TIMECODE OP TIMECODE [OP TIMECODE]..."
DF_RATES = "30, 60 or 120 (29.97, 59.94 or 119.88 frames a second)"
SKIPS = "is not a drop-frame label: drop-frame skips frames 00 to {:02} at the start of each minute not a multiple of ten.\n"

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
    (["--fps", "25"], 2, "", "tempirel: '--fps' goes with --calc or --sum\n" + TRY_HELP),
    (["--frames"], 2, "", "tempirel: '--frames' goes with --calc or --sum\n" + TRY_HELP),
    (["-real-time", "--drop-frame"], 2, "", "tempirel: '-real-time' goes with --calc or --sum\n" + TRY_HELP),
    (["--frames=yes", "--calc"], 2, "", "tempirel: Unexpected value after '--frames'.\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+"], 2, "", f"tempirel: {CALC_USAGE}\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+", "00:00:01:00", "9"], 2, "", f"tempirel: {CALC_USAGE}\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+", "00:00:01:00", "x"], 2, "", f"tempirel: {CALC_USAGE}\n" + TRY_HELP),
    (["--calc", "--sum"], 2, "", "tempirel: --calc and --sum do not go together\n" + TRY_HELP),
    (["--sum", "times.txt"], 2, "",
     "tempirel: --sum reads its time codes from standard input; unexpected argument 'times.txt'\n" + TRY_HELP),
    (["--calc", "00:00:01;00", "+", "00:00:01;00", "--drop-frame", "--fps", "25"], 2, "",
     f"tempirel: --drop-frame takes --fps {DF_RATES}, not '25'\n" + TRY_HELP),
    (["--calc", "00:00:01;00", "+", "00:00:01;00", "--drop-frame", "--fps", "29.97"], 2, "",
     f"tempirel: --drop-frame takes --fps {DF_RATES}, not '29.97'\n" + TRY_HELP),
    (["--sum", "--to-drop-frame"], 2, "", "tempirel: --to-drop-frame goes with --to-fps\n" + TRY_HELP),
    (["--sum", "--to-ntsc"], 2, "", "tempirel: --to-ntsc goes with --to-fps\n" + TRY_HELP),
    (["--sum", "--to-fps", "25", "--to-drop-frame"], 2, "",
     f"tempirel: --to-drop-frame takes --to-fps {DF_RATES}, not '25'\n" + TRY_HELP),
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
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", "ab", "--frames"], 1, "",
     "'ab' is not a valid integer value.\n"),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", ""], 1, "", "'' is not a valid integer value.\n"),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", "2.5"], 1, "", "'2.5' is not a valid integer value.\n"),
    (["--calc", "01:00:00:00", "x", "01:00:00:00", "--frames"], 1, "108000\n108000\n", "Integer overflow.\n"),
    (["--calc", "09:06:08:00", "x", "18:12:16:00", "--fps", "-1", "--frames"], 1, "-32768\n-65536\n",
     "Integer overflow.\n"),

    # Chains, left to right as on a paper tape.
    (["--calc", "00:01:00:00", "+", "00:00:30:00", "-", "00:00:10:00", "--frames"], 0,
     "1800\n900\n300\n00:01'20\"00\n2400\n", ""),
    (["--calc", "00:00:01:00", "+", "00:00:01:00", "x", "00:00:00:02"], 0, "00:00'04\"00\n", ""),
    (["--calc", "00:00:10:00", "x", "00:00:00:03", "/", "00:00:00:02"], 0, "00:00'15\"00\n", ""),
    (["--calc", "00:00:01:00", "+", "00:00:01:00", "/", "00:00:00:00", "--frames"], 1, "30\n30\n0\n",
     "Division by zero.\n"),
    (["--calc", "00:00:01:00", "+", "ab", "x", "00:00:00:02"], 2, "", "tempirel: 'ab' is not a time code\n" + TRY_HELP),

    # Drop-frame: counts from 0, the minute boundary, the ten-minute block,
    # the hour, negative results, past 24 hours, the other rates.
    (["--calc", "00:01:00;02", "+", "00:00:00;00", "--drop-frame", "--frames"], 0,
     "1800\n0\n00:01:00;02\n1800\n", ""),
    (["--calc", "00:00:59;29", "+", "00:00:00;01", "--drop-frame"], 0, "00:01:00;02\n", ""),
    (["--calc", "00:10:00;00", "-", "00:00:00:00", "--drop-frame", "--frames"], 0,
     "17982\n0\n00:10:00;00\n17982\n", ""),
    (["--calc", "01:00:00;00", "+", "00.00.00.00", "--drop-frame", "--fps", "30", "--frames"], 0,
     "107892\n0\n01:00:00;00\n107892\n", ""),
    (["--calc", "00:00:01;00", "-", "00:00:02;15", "--drop-frame", "--frames"], 0,
     "30\n75\n-00:00:01;15\n-45\n", ""),
    (["--calc", "23:59:59;29", "+", "00000001", "--drop-frame"], 0, "24:00:00;00\n", ""),
    (["--calc", "00:02:00;04", "+", "00:00:00;00", "--drop-frame", "--fps", "60", "--frames"], 0,
     "7196\n0\n00:02:00;04\n7196\n", ""),
    (["--calc", "00:03:00;08", "+", "00:00:00;00", "--drop-frame", "--fps", "120"], 0, "00:03:00;08\n", ""),
    (["--calc", "99:00:00;00", "x", "00:00:30;00", "--drop-frame", "--frames"], 1, "10681308\n900\n",
     "Integer overflow.\n"),
    # Skipped labels, refused before anything is written.
    (["--calc", "00:00:00;00", "+", "00:01:00;00", "--drop-frame", "--frames"], 1, "", "'00:01:00;00' " + SKIPS.format(1)),
    (["--calc", "00:01:00;01", "+", "00:00:00;00", "--drop-frame"], 1, "", "'00:01:00;01' " + SKIPS.format(1)),
    (["--calc", "00:02:00;03", "+", "00:00:00;00", "--drop-frame", "--fps", "60"], 1, "",
     "'00:02:00;03' " + SKIPS.format(3)),
    (["--calc", "00:03:00;07", "+", "00:00:00;00", "--drop-frame", "--fps", "120"], 1, "",
     "'00:03:00;07' " + SKIPS.format(7)),
    (["--calc", "00:61:00;00", "+", "00:00:00;00", "--drop-frame"], 1, "",
     "'00:61:00;00' is not a drop-frame label: its minutes are above 59.\n"),
    (["--calc", "00:00:00;30", "+", "00:00:00;00", "--drop-frame"], 1, "",
     "'00:00:00;30' is not a drop-frame label: its frames are not below 30.\n"),
    # What the command line prints reads back as an operand: hours past 99,
    # three-digit frames at 119.88 drop-frame, negative results (after "--"
    # or not: a "-" before a digit is no option), drop-frame's checks on
    # their magnitudes.
    (["--calc", "199:59'59\"28", "-", "99:59:59:29", "--frames"], 0,
     "21599998\n10799999\n99:59'59\"29\n10799999\n", ""),
    (["--calc", "--frames", "--", "-00:00'01\"15", "+", "100:40'42\"09"], 0,
     "-45\n10873269\n100:40'40\"24\n10873224\n", ""),
    (["--calc", "00:00:00;119", "+", "00:00:00;01", "--drop-frame", "--fps", "120", "--frames"], 0,
     "119\n1\n00:00:01;00\n120\n", ""),
    (["--calc", "--drop-frame", "--frames", "--", "-00:00:01;15", "+", "00:00:00;00"], 0,
     "-45\n0\n-00:00:01;15\n-45\n", ""),
    (["--calc", "--drop-frame", "--", "-00:01:00;00", "+", "00:00:00;00"], 1, "", "'-00:01:00;00' " + SKIPS.format(1)),
    (["--calc", "-00:00'01\"15", "-", "-00:00'01\"15", "--frames"], 0, "-45\n-45\n00:00'00\"00\n0\n", ""),
    (["--calc", "00:00:01:00", "x", "-00:00'00\"02"], 0, "-00:00'02\"00\n", ""),
    # Long hours count exactly: past 32 bits an overflow, never a wrap; a
    # piece too long for any field is no time code.
    (["--calc", "20000:00'00\"00", "+", "00:00:00:00"], 1, "", "Integer overflow.\n"),
    (["--calc", "99:00'00\"00", "+", "00:00:00:00", "--fps", "10000000"], 1, "", "Integer overflow.\n"),
    (["--calc", "99999999999:00'00\"00", "+", "00:00:00:00"], 2, "",
     "tempirel: '99999999999:00'00\"00' is not a time code\n" + TRY_HELP),
    # Without --drop-frame a ';' changes nothing.
    (["--calc", "00:01:00;00", "+", "00:00:00:00", "--frames"], 0, "1800\n0\n00:01'00\"00\n1800\n", ""),

    # Real time: NTSC frames last 1001/1000 as long; halves go away from zero.
    (["--calc", "01:00:00;00", "+", "00:00:00;00", "--drop-frame", "--real-time"], 0,
     "01:00:00;00\n00:59:59.996\n", ""),
    (["--calc", "01:00:00:00", "+", "00:00:00:00", "--ntsc", "--real-time"], 0, "01:00'00\"00\n01:00:03.600\n", ""),
    (["--calc", "00:00:00:01", "-", "00:00:00:02", "--fps", "16", "--real-time", "--frames"], 0,
     "1\n00:00:00.063\n2\n00:00:00.125\n-00:00'00\"01\n-1\n-00:00:00.063\n", ""),

    # Rate conversion, keeping real time.
    (["--calc", "01:00:00:00", "+", "00:00:00:00", "--fps", "25", "--to-fps", "30", "--to-drop-frame", "--frames"], 0,
     "90000\n0\n01:00'00\"00\n90000\n01:00:00;00\n107892\n", ""),
    (["--calc", "01:00:00:00", "+", "00:00:00:00", "--fps", "25", "--to-fps", "24", "--to-ntsc"], 0,
     "01:00'00\"00\n00:59'56\"10\n", ""),
    (["--calc", "01:00:00;00", "+", "00:00:00;00", "--drop-frame", "--to-fps", "25", "--real-time"], 0,
     "01:00:00;00\n00:59:59.996\n01:00'00\"00\n01:00:00.000\n", ""),
    (["--calc", "01:00:00:00", "+", "00:00:00:00", "--to-fps", "0"], 1, "01:00'00\"00\n", "Division by zero.\n"),
    (["--calc", "01:00:00:00", "+", "00:00:00:00", "--to-fps", "2.5"], 1, "", "'2.5' is not a valid integer value.\n"),

    # Every rate counts exactly, where rate x 3600 passes 32 bits (596524 up)
    # too: 48000 (audio samples) holds 2147483647 frames at 12:25:39:11647,
    # and -2147483648 frames, one more, only as a negative duration; an
    # operand, a result or a converted count beyond them is an overflow.
    (["--calc", "12:25:39:11647", "+", "00:00:00:00", "--fps", "48000", "--frames"], 0,
     "2147483647\n0\n12:25'39\"11647\n2147483647\n", ""),
    (["--calc", "--fps", "48000", "--frames", "--", "-12:25:39:11648", "+", "00:00:00:00"], 0,
     "-2147483648\n0\n-12:25'39\"11648\n-2147483648\n", ""),
    (["--calc", "12:25:39:11648", "+", "00:00:00:00", "--fps", "48000", "--frames"], 1, "", "Integer overflow.\n"),
    (["--calc", "13:00:00:00", "+", "00:00:00:00", "--fps", "48000"], 1, "", "Integer overflow.\n"),
    (["--calc", "00:00:00:00", "-", "13:00:00:00", "--fps", "48000"], 1, "", "Integer overflow.\n"),
    (["--calc", "12:00:00:00", "+", "00:30:00:00", "--fps", "48000", "--frames"], 1, "2073600000\n86400000\n",
     "Integer overflow.\n"),
    (["--calc", "00:00:01:00", "+", "00:00:00:00", "--fps", "48000", "--ntsc", "--real-time"], 0,
     "00:00'01\"00\n00:00:01.001\n", ""),
    # 1000 s at 1000000; 2147 s and 483647 frames the most it holds.
    (["--calc", "00:16:40:00", "+", "00:00:00:00", "--fps", "1000000", "--frames", "--real-time"], 0,
     "1000000000\n00:16:40.000\n0\n00:00:00.000\n00:16'40\"00\n1000000000\n00:16:40.000\n", ""),
    (["--calc", "00:35:47:483647", "+", "00:00:00:00", "--fps", "1000000"], 0, "00:35'47\"483647\n", ""),
    (["--calc", "00:35:47:483647", "+", "00:00:00:01", "--fps", "1000000"], 1, "", "Integer overflow.\n"),
    (["--calc", "00:00:10:00", "+", "00:00:00:00", "--fps", "1000000", "--to-fps", "2822400"], 0,
     "00:00'10\"00\n00:00'10\"00\n", ""),
    # DSD64, 2822400: 11 minutes are 660 x 2822400 frames; 1/60 s (47040
    # frames) is half a frame at 30, taken away from zero.
    (["--calc", "00:11:00:00", "+", "00:00:00:00", "--fps", "2822400", "--to-fps", "30", "--frames"], 0,
     "1862784000\n0\n00:11'00\"00\n1862784000\n00:11'00\"00\n19800\n", ""),
    (["--calc", "00:00:00:47040", "+", "00:00:00:00", "--fps", "2822400", "--to-fps", "30", "--real-time"], 0,
     "00:00'00\"47040\n00:00:00.017\n00:00'00\"01\n00:00:00.033\n", ""),
    (["--calc", "00:11:00:00", "+", "00:00:00:00", "--to-fps", "2822400", "--frames"], 0,
     "19800\n0\n00:11'00\"00\n19800\n00:11'00\"00\n1862784000\n", ""),
    (["--calc", "00:13:00:00", "+", "00:00:00:00", "--to-fps", "2822400"], 1, "00:13'00\"00\n", "Integer overflow.\n"),
    # 2^28, whose rate x 3600 wraps to 0 in 32 bits, and 2147483647, where
    # one second is the whole positive range.
    (["--calc", "00:00:05:00", "+", "00:00:00:01", "--fps", "268435456"], 0, "00:00'05\"01\n", ""),
    (["--calc", "00:00:07:00", "+", "00:00:00:268435455", "--fps", "268435456", "--frames", "--real-time"], 0,
     "1879048192\n00:00:07.000\n268435455\n00:00:01.000\n00:00'07\"268435455\n2147483647\n00:00:08.000\n", ""),
    (["--calc", "00:00:00:2147483646", "+", "00:00:00:01", "--fps", "2147483647", "--frames"], 0,
     "2147483646\n1\n00:00'01\"00\n2147483647\n", ""),
    (["--calc", "--fps", "2147483647", "--frames", "--", "-00:00:01:00", "-", "00:00:00:01"], 0,
     "-2147483647\n1\n-00:00'01\"01\n-2147483648\n", ""),
    (["--calc", "00:00:01:00", "+", "00:00:00:01", "--fps", "2147483647"], 1, "", "Integer overflow.\n"),
    (["--calc", "00:00:01:00", "+", "00:00:00:00", "--to-fps", "2147483647", "--real-time"], 0,
     "00:00'01\"00\n00:00:01.000\n00:00'01\"00\n00:00:01.000\n", ""),

    # The editing form, HH:MM:SS:FF, for every time code written; drop-frame
    # labels are HH:MM:SS;FF either way.
    (["--calc", "00:01:00:00", "+", "00:00:30:00", "--editing-form"], 0, "00:01:30:00\n", ""),
    (["--calc", "00:00:01:15", "-", "00:00:03:00", "--editing-form", "--frames"], 0, "45\n90\n-00:00:01:15\n-45\n",
     ""),
    (["--calc", " 99:59:59:29 ", "+", "99:59:59:29", "--editing-form"], 0, "199:59:59:28\n", ""),
    (["--calc", "00:00:07:00", "+", "00:00:00:268435455", "--fps", "268435456", "--editing-form"], 0,
     "00:00:07:268435455\n", ""),
    (["--calc", "00:00:01;00", "-", "00:00:02;15", "--drop-frame", "--editing-form"], 0, "-00:00:01;15\n", ""),
    (["--calc", "01:00:00:00", "+", "00:00:00:00", "--fps", "25", "--to-fps", "24", "--to-ntsc", "--editing-form"], 0,
     "01:00:00:00\n00:59:56:10\n", ""),
    (["--calc", "01:00:00:00", "+", "00:00:00:00", "--fps", "25", "--to-fps", "30", "--to-drop-frame",
      "--editing-form"], 0, "01:00:00:00\n01:00:00;00\n", ""),
    (["--editing-form"], 2, "", "tempirel: '--editing-form' goes with --calc or --sum\n" + TRY_HELP),
]

failures = 0


def check(arguments, code, out, err, lang="C.UTF-8", stdin=b""):
    global failures
    result = subprocess.run([app, *arguments], env={**env, "LANG": lang}, input=stdin, capture_output=True,
                            timeout=20)
    got = (result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8"))
    want = (code, out, err)
    for what, g, w in zip(("exit code", "stdout", "stderr"), got, want):
        if w is not None and g != w:
            failures += 1
            print(f"FAIL {arguments!r}: {what} {g!r}, expected {w!r}")
    return got


for case in CASES:
    check(*case)

# --sum: (arguments, standard input, exit code, standard output, standard
# error). A line that is not a time code stops the run with nothing on
# standard output.
SUMS = [
    (["--fps", "30", "--drop-frame"], "00:00:10;00\n00:00:20;00\n", 0, "00:00:30;00\n", ""),
    ([], "# tape 1\n\n  00:00:01:00  \r\n\t00:00:02:00\r\n   # a note\n00:00'03\"00\n", 0, "00:00'06\"00\n", ""),
    (["--frames", "--real-time"], "00.00.01.00\n00000100\n00:00:00:00", 0,
     "00:00'02\"00\n60\n00:00:02.000\n", ""),
    ([], "", 0, "00:00'00\"00\n", ""),
    (["--drop-frame", "--frames"], "00:09:59;29\n00:00:00;01\n", 0, "00:10:00;00\n17982\n", ""),
    (["--fps", "25", "--to-fps", "30", "--to-drop-frame"], "00:30:00:00\n00:30:00:00\n", 0,
     "01:00'00\"00\n01:00:00;00\n", ""),
    # What the command line prints reads back as a line.
    ([], "-00:00'01\"15\n100:40'42\"09\n00:00:00:15\n", 0, "100:40'41\"09\n", ""),
    ([], "20000:00'00\"00\n", 1, "", "Integer overflow.\n"),
    (["--drop-frame", "--fps", "120", "--frames"], "00:00:00;119\n-00:00:00;19\n", 0, "00:00:00;100\n100\n", ""),
    # Lines that stop the run.
    (["--drop-frame"], "-00:01:00;00\n", 1, "",
     "line 1: '-00:01:00;00': not a drop-frame label: drop-frame skips frames 00 to 01 at the start of each minute "
     "not a multiple of ten.\n"),
    ([], "00:00:01:00\nhello\n00:00:01:00\n", 1, "", "line 2: 'hello': not a time code.\n"),
    ([], "00:00:01:00\n12:34'__\"__\n", 1, "", "line 2: '12:34'__\"__': not a time code.\n"),
    ([], "00:00:01:000\n", 1, "", "line 1: '00:00:01:000': not a time code.\n"),
    ([], "\x1b[31m\n", 1, "", "line 1: '\\x1b[31m': not a time code.\n"),
    (["--drop-frame"], "00:00:01;00\n\n00:01:00;00\n", 1, "",
     "line 3: '00:01:00;00': not a drop-frame label: drop-frame skips frames 00 to 01 at the start of each minute "
     "not a multiple of ten.\n"),
    ([], "00:00:00:01\n" + "0" * 1025 + "\n", 1, "", "line 2: longer than 1024 bytes.\n"),
    ([], "0" * 1024 + "\n", 1, "", "line 1: '" + "0" * 1024 + "': not a time code.\n"),
    # The window's addition: a total past 32 bits is an overflow, not a wrap.
    ([], "99:59:59:29\n" * 198, 0, "19799:59'53\"12\n", ""),
    ([], "99:59:59:29\n" * 199, 1, "", "Integer overflow.\n"),
    # Wide rates: a line or a total past 32 bits is an overflow.
    (["--fps", "48000"], "13:00:00:00\n", 1, "", "Integer overflow.\n"),
    (["--fps", "48000", "--frames"], "12:25:39:11647\n", 0, "12:25'39\"11647\n2147483647\n", ""),
    (["--fps", "48000"], "12:00:00:00\n00:30:00:00\n", 1, "", "Integer overflow.\n"),
    (["--fps", "1000000"], "00:10:00:00\n00:06:40:00\n", 0, "00:16'40\"00\n", ""),
    (["--fps", "2822400"], "00:05:30:00\n00:05:30:00\n", 0, "00:11'00\"00\n", ""),
    (["--fps", "268435456", "--frames"], "00:00:07:00\n00:00:00:268435455\n", 0,
     "00:00'07\"268435455\n2147483647\n", ""),
    (["--fps", "2147483647"], "00:00:00:2147483646\n00:00:00:01\n", 0, "00:00'01\"00\n", ""),
    (["--fps", "2147483647"], "00:00:00:2147483647\n00:00:00:01\n", 1, "", "Integer overflow.\n"),
    (["--editing-form", "--frames"], "00:00:01:00\n-00:00:02:15\n", 0, "-00:00:01:15\n-45\n", ""),
]
for arguments, stdin, code, out, err in SUMS:
    check(["--sum", *arguments], code, out, err, stdin=stdin.encode("utf-8"))

# The editing form reads back: the time code --calc writes, given to --sum
# and to --calc with the same counting, is the same count, written the same.
EDITING_READ_BACK = [
    (["00:00:01:15", "-", "00:00:03:00"], []),
    (["99:59:59:29", "+", "99:59:59:29"], []),
    (["00:16:40:00", "x", "00:00:00:02"], ["--fps", "1000000"]),
    (["00:00:07:00", "+", "00:00:00:268435455"], ["--fps", "268435456"]),
    (["00:00:01;00", "-", "00:00:02;15"], ["--drop-frame"]),
    (["00:00:00;119", "+", "00:09:59;00"], ["--drop-frame", "--fps", "120"]),
]
for chain, counting in EDITING_READ_BACK:
    _, written, _ = check(["--calc", *chain, *counting, "--editing-form"], 0, None, "")
    label = written.rstrip("\n")
    if "'" in label or '"' in label:
        failures += 1
        print(f"FAIL {chain!r}: {label!r} is not in the editing form")
    _, count, _ = check(["--calc", *chain, *counting, "--frames"], 0, None, "")
    count = count.splitlines()[-1]
    check(["--sum", *counting, "--editing-form", "--frames"], 0, f"{label}\n{count}\n", "",
          stdin=f"{label}\n".encode())
    check(["--calc", *counting, "--editing-form", "--frames", "--", label, "+", "00:00:00:00"], 0,
          f"{count}\n0\n{label}\n{count}\n", "")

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
    for needle in ("Usage: tempirel", "--help", "--version", "--calc TIMECODE OP TIMECODE", "--sum", "--fps RATE",
                   "--frames", "--drop-frame", "--ntsc", "--real-time", "--to-fps RATE", "--to-drop-frame",
                   "--to-ntsc", "Exit status"):
        if needle not in out:
            failures += 1
            print(f"FAIL {flag}: help lacks {needle!r}")

# The program itself loads no Qt library: a calculation starts as fast as a
# small tool. (The window is a program of its own.)
needed = subprocess.run(["readelf", "-d", app], capture_output=True, text=True, check=True).stdout
libraries = [line.split("[")[1].rstrip("]") for line in needed.splitlines() if "(NEEDED)" in line]
if any("Qt" in library for library in libraries):
    failures += 1
    print(f"FAIL the program links {libraries}")

print(f"{len(CASES) + len(SUMS) + 3 * len(EDITING_READ_BACK) + len(LANGUAGES) + 2} command lines, {failures} failures")
sys.exit(1 if failures else 0)
