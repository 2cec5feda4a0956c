#!/usr/bin/env python3
"""The program's command line, run as a process with no display at all:
--version, --help, usage errors, --calc and --sum over tables of cases
(arguments and standard input in; exit code, standard output and standard
error out) that include the calculation's failures, and a check that the
program itself links no Qt library.

    command-line-test.py PATH_TO_TEMPIREL VERSION

With TEMPIREL_RUNNER set (the Windows build: "wine-run"), the program is a
Windows one, run through it.
"""
import os
import subprocess
import sys
import tempfile
from pathlib import Path

app, version = sys.argv[1], sys.argv[2]
runner = os.environ.get("TEMPIREL_RUNNER", "").split()
windows = bool(runner)
run = [*runner, app]

# No display and no platform plugin chosen: if the program made any GUI
# connection, Qt would abort and the exit code would say so.
env = {k: v for k, v in os.environ.items()
       if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE")}
env["LANG"] = "en_US.UTF-8"

NOT_A_NUMBER = 'tempirel: A seqüência "{}" não é um valor inteiro válido. O valor considerado foi zero.\n'
NOT_A_NUMBER_EN = 'tempirel: The text "{}" is not a valid integer value. Zero was used instead.\n'
TRY_HELP = "tempirel: Try 'tempirel --help' for more information.\n"
NON_DROP_NOTE = "tempirel: '{}' counted as non-drop; with --drop-frame, a ; before the frames reads as drop-frame.\n"
CALC_USAGE = "--calc takes TIMECODE OP TIMECODE [OP TIMECODE]..."
DF_RATES = "30, 60 or 120 (29.97, 59.94 or 119.88 frames a second)"
WHOLE_RATE = "tempirel: {} takes a whole number of frames a second, from 1 to 2147483647.\n"
NTSC_RATE = "tempirel: {0} takes a whole number of frames a second: for {1}, write {0} {2} {3}"
SKIPS = "is not a drop-frame label: drop-frame skips frames 00 to {:02} at the start of each minute not a multiple of ten.\n"

# (arguments, exit code, standard output, standard error); None: not checked.
CASES = [
    # Version and help.
    (["--version"], 0, f"Tempirel {version}\n", ""),
    (["-v"], 0, f"Tempirel {version}\n", ""),
    (["-platform", "offscreen", "--version"], 0, f"Tempirel {version}\n", ""),
    # Usage errors.
    (["--bogus"], 2, "", "tempirel: Unknown option '--bogus'.\n" + TRY_HELP),
    (["-x"], 2, "", "tempirel: Unknown option '-x'.\n" + TRY_HELP),
    (["--fps"], 2, "", "tempirel: Missing value after '--fps'.\n" + TRY_HELP),
    (["file.txt"], 2, "", "tempirel: unexpected argument 'file.txt'.\n" + TRY_HELP),
    (["--fps", "25"], 2, "", "tempirel: '--fps' goes with --calc or --sum.\n" + TRY_HELP),
    (["--frames"], 2, "", "tempirel: '--frames' goes with --calc or --sum.\n" + TRY_HELP),
    (["-real-time", "--drop-frame"], 2, "", "tempirel: '-real-time' goes with --calc or --sum.\n" + TRY_HELP),
    (["--frames=yes", "--calc"], 2, "", "tempirel: Unexpected value after '--frames'.\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+"], 2, "", f"tempirel: {CALC_USAGE}\n" + TRY_HELP),
    # A stray word after a chain is named.
    (["--calc", "00:00:01:00", "+", "00:00:01:00", "9"], 2, "",
     "tempirel: '9' is not an operation: use + - x or /.\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+", "00:00:01:00", "00:00:02:00", "+", "00:00:01:00"], 2, "",
     "tempirel: '00:00:02:00' is not an operation: use + - x or /.\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+", "00:00:01:00", "x"], 2, "", f"tempirel: {CALC_USAGE}\n" + TRY_HELP),
    (["--calc", "--sum"], 2, "", "tempirel: --calc and --sum do not go together.\n" + TRY_HELP),
    (["--sum", "times.txt"], 2, "",
     "tempirel: --sum reads its time codes from standard input; unexpected argument 'times.txt'.\n" + TRY_HELP),
    (["--calc", "00:00:01;00", "+", "00:00:01;00", "--drop-frame", "--fps", "25"], 2, "",
     f"tempirel: --drop-frame takes --fps {DF_RATES}, not '25'.\n" + TRY_HELP),
    (["--calc", "00:00:01;00", "+", "00:00:01;00", "--drop-frame", "--fps", "29.97"], 2, "",
     f"tempirel: --drop-frame takes --fps {DF_RATES}, not '29.97'.\n" + TRY_HELP),
    (["--sum", "--to-drop-frame"], 2, "", "tempirel: --to-drop-frame goes with --to-fps.\n" + TRY_HELP),
    (["--sum", "--to-ntsc"], 2, "", "tempirel: --to-ntsc goes with --to-fps.\n" + TRY_HELP),
    (["--sum", "--to-fps", "25", "--to-drop-frame"], 2, "",
     f"tempirel: --to-drop-frame takes --to-fps {DF_RATES}, not '25'.\n" + TRY_HELP),
    (["--calc", "1:2:3:4", "+", "00:00:01:00"], 2, "", "tempirel: '1:2:3:4' is not a time code.\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+", "00:00:01:000"], 2, "",
     "tempirel: '00:00:01:000' is not a time code.\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "%", "00:00:01:00"], 2, "",
     "tempirel: '%' is not an operation: use + - x or /.\n" + TRY_HELP),

    # The window's form and the pasted forms, each operation.
    (["--calc", "00:01'00\"00", "+", "00:00'30\"00"], 0, "00:01'30\"00\n", ""),
    (["--calc", "01:02:03:04", "+", "00;00;59;29", "--frames"], 0, "111694\n1799\n01:03'03\"03\n113493\n",
     NON_DROP_NOTE.format("00;00;59;29")),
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
    # A rate is a whole number of frames a second, 1 or more: below that, a
    # usage error that names the option, before anything is written.
    (["--calc", "00:00:10:00", "/", "00:00:00:03", "--fps", "-1", "--frames"], 2, "",
     "tempirel: --fps takes a whole number of frames a second, 1 or more, not '-1'.\n" + TRY_HELP),
    (["--calc", "00:00:10:00", "+", "00:00:00:03", "--fps", "-30"], 2, "",
     "tempirel: --fps takes a whole number of frames a second, 1 or more, not '-30'.\n" + TRY_HELP),
    (["--sum", "--fps=$0"], 2, "", "tempirel: --fps takes a whole number of frames a second, 1 or more, not '$0'.\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+", "00:00:00:00", "--to-fps", "-25"], 2, "",
     "tempirel: --to-fps takes a whole number of frames a second, 1 or more, not '-25'.\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+", "00:00:00:00", "--fps", "1", "--frames"], 0, "1\n0\n00:00'01\"00\n1\n", ""),
    (["--calc", "00:00:01:00", "+", "00:00:00:00", "--fps=$F", "--frames"], 0, "15\n0\n00:00'01\"00\n15\n", ""),
    (["--calc", "00:00:01:00", "+", "00:00:00:00", "--fps", " 25"], 0, "00:00'01\"00\n", ""),
    # A piece that is not a number: reported, read as 0, the run goes on.
    (["--calc", "00:5 '00\"00", "+", "00:00'30\"00", "--frames"], 0, "0\n900\n00:00'30\"00\n900\n",
     NOT_A_NUMBER_EN.format("5 ")),
    (["--calc", "ab:00'0x\"00", "+", "00:00'00\"1y"], 0, "00:00'00\"00\n",
     NOT_A_NUMBER_EN.format("ab") + NOT_A_NUMBER_EN.format("0x") + NOT_A_NUMBER_EN.format("1y")),
    # A field's partly empty text, read as the window reads it: blanks.
    (["--calc", "12:34'__\"__", "+", "00:00'00\"01", "--frames"], 0, "1357200\n1\n12:34'00\"01\n1357201\n",
     NOT_A_NUMBER_EN.format("  ") * 2),

    # Failures: the error text on standard error, the outputs written before
    # it on standard output, exit code 1.
    (["--calc", "00:01:00:00", "/", "00:00:00:00", "--frames"], 1, "1800\n0\n", "tempirel: Division by zero.\n"),
    (["--calc", "00:01:00:00", "/", "00:00:00:00"], 1, "", "tempirel: Division by zero.\n"),
    (["--calc", "00:01:00:05", "+", "00:00:00:10", "--fps", "0", "--frames"], 2, "",
     "tempirel: --fps takes a whole number of frames a second, 1 or more, not '0'.\n" + TRY_HELP),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", "ab", "--frames"], 1, "",
     "tempirel: 'ab' is not a valid integer value.\n" + WHOLE_RATE.format("--fps")),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", ""], 1, "", "tempirel: '' is not a valid integer value.\n" + WHOLE_RATE.format("--fps")),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", "2.5"], 1, "",
     "tempirel: '2.5' is not a valid integer value.\n" + WHOLE_RATE.format("--fps")),
    # An NTSC rate written with its decimals: what to write instead.
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", "29.97"], 1, "",
     "tempirel: '29.97' is not a valid integer value.\n" + NTSC_RATE.format("--fps", "29.97", "30", "--ntsc")
     + ", or --fps 30 --drop-frame for drop-frame time codes.\n"),
    (["--sum", "--fps", "23.976"], 1, "",
     "tempirel: '23.976' is not a valid integer value.\n" + NTSC_RATE.format("--fps", "23.976", "24", "--ntsc") + ".\n"),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--to-fps", "59,94"], 1, "",
     "tempirel: '59,94' is not a valid integer value.\n" + NTSC_RATE.format("--to-fps", "59,94", "60", "--to-ntsc")
     + ", or --to-fps 60 --to-drop-frame for drop-frame time codes.\n"),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", "119.88"], 1, "",
     "tempirel: '119.88' is not a valid integer value.\n" + NTSC_RATE.format("--fps", "119.88", "120", "--ntsc")
     + ", or --fps 120 --drop-frame for drop-frame time codes.\n"),
    (["--calc", "01:00:00:00", "x", "01:00:00:00", "--frames"], 1, "108000\n108000\n", "tempirel: Integer overflow.\n"),
    (["--calc", "09:06:08:00", "x", "18:12:16:00", "--fps", "1", "--frames"], 1, "32768\n65536\n",
     "tempirel: Integer overflow.\n"),

    # Chains, left to right as on a paper tape.
    (["--calc", "00:01:00:00", "+", "00:00:30:00", "-", "00:00:10:00", "--frames"], 0,
     "1800\n900\n300\n00:01'20\"00\n2400\n", ""),
    (["--calc", "00:00:01:00", "+", "00:00:01:00", "x", "00:00:00:02"], 0, "00:00'04\"00\n", ""),
    (["--calc", "00:00:10:00", "x", "00:00:00:03", "/", "00:00:00:02"], 0, "00:00'15\"00\n", ""),
    (["--calc", "00:00:01:00", "+", "00:00:01:00", "/", "00:00:00:00", "--frames"], 1, "30\n30\n0\n",
     "tempirel: Division by zero.\n"),
    (["--calc", "00:00:01:00", "+", "ab", "x", "00:00:00:02"], 2, "", "tempirel: 'ab' is not a time code.\n" + TRY_HELP),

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
     "tempirel: Integer overflow.\n"),
    # Skipped labels, refused before anything is written.
    (["--calc", "00:00:00;00", "+", "00:01:00;00", "--drop-frame", "--frames"], 1, "", "tempirel: '00:01:00;00' " + SKIPS.format(1)),
    (["--calc", "00:01:00;01", "+", "00:00:00;00", "--drop-frame"], 1, "", "tempirel: '00:01:00;01' " + SKIPS.format(1)),
    (["--calc", "00:02:00;03", "+", "00:00:00;00", "--drop-frame", "--fps", "60"], 1, "",
     "tempirel: '00:02:00;03' " + SKIPS.format(3)),
    (["--calc", "00:03:00;07", "+", "00:00:00;00", "--drop-frame", "--fps", "120"], 1, "",
     "tempirel: '00:03:00;07' " + SKIPS.format(7)),
    (["--calc", "00:61:00;00", "+", "00:00:00;00", "--drop-frame"], 1, "",
     "tempirel: '00:61:00;00' is not a drop-frame label: its minutes are above 59.\n"),
    (["--calc", "00:00:00;30", "+", "00:00:00;00", "--drop-frame"], 1, "",
     "tempirel: '00:00:00;30' is not a drop-frame label: its frames are above 29.\n"),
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
    (["--calc", "--drop-frame", "--", "-00:01:00;00", "+", "00:00:00;00"], 1, "", "tempirel: '-00:01:00;00' " + SKIPS.format(1)),
    (["--calc", "-00:00'01\"15", "-", "-00:00'01\"15", "--frames"], 0, "-45\n-45\n00:00'00\"00\n0\n", ""),
    (["--calc", "00:00:01:00", "x", "-00:00'00\"02"], 0, "-00:00'02\"00\n", ""),
    # Long hours count exactly: past 32 bits an overflow, never a wrap; a
    # piece too long for any field is no time code.
    (["--calc", "20000:00'00\"00", "+", "00:00:00:00"], 1, "", "tempirel: Integer overflow.\n"),
    (["--calc", "99:00'00\"00", "+", "00:00:00:00", "--fps", "10000000"], 1, "", "tempirel: Integer overflow.\n"),
    (["--calc", "99999999999:00'00\"00", "+", "00:00:00:00"], 2, "",
     "tempirel: '99999999999:00'00\"00' is not a time code.\n" + TRY_HELP),
    # Without --drop-frame a ';' changes no count; the user is told.
    (["--calc", "00:01:00;00", "+", "00:00:00:00", "--frames"], 0, "1800\n0\n00:01'00\"00\n1800\n",
     NON_DROP_NOTE.format("00:01:00;00")),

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
    (["--calc", "01:00:00:00", "+", "00:00:00:00", "--to-fps", "0"], 2, "",
     "tempirel: --to-fps takes a whole number of frames a second, 1 or more, not '0'.\n" + TRY_HELP),
    (["--calc", "01:00:00:00", "+", "00:00:00:00", "--to-fps", "2.5"], 1, "",
     "tempirel: '2.5' is not a valid integer value.\n" + WHOLE_RATE.format("--to-fps")),
    # Every rate counts exactly, where rate x 3600 passes 32 bits (596524 up)
    # too: 48000 (audio samples) holds 2147483647 frames at 12:25:39:11647,
    # and -2147483648 frames, one more, only as a negative duration; an
    # operand, a result or a converted count beyond them is an overflow.
    (["--calc", "12:25:39:11647", "+", "00:00:00:00", "--fps", "48000", "--frames"], 0,
     "2147483647\n0\n12:25'39\"11647\n2147483647\n", ""),
    (["--calc", "--fps", "48000", "--frames", "--", "-12:25:39:11648", "+", "00:00:00:00"], 0,
     "-2147483648\n0\n-12:25'39\"11648\n-2147483648\n", ""),
    (["--calc", "12:25:39:11648", "+", "00:00:00:00", "--fps", "48000", "--frames"], 1, "", "tempirel: Integer overflow.\n"),
    (["--calc", "13:00:00:00", "+", "00:00:00:00", "--fps", "48000"], 1, "", "tempirel: Integer overflow.\n"),
    (["--calc", "00:00:00:00", "-", "13:00:00:00", "--fps", "48000"], 1, "", "tempirel: Integer overflow.\n"),
    (["--calc", "12:00:00:00", "+", "00:30:00:00", "--fps", "48000", "--frames"], 1, "2073600000\n86400000\n",
     "tempirel: Integer overflow.\n"),
    (["--calc", "00:00:01:00", "+", "00:00:00:00", "--fps", "48000", "--ntsc", "--real-time"], 0,
     "00:00'01\"00\n00:00:01.001\n", ""),
    # 1000 s at 1000000; 2147 s and 483647 frames the most it holds.
    (["--calc", "00:16:40:00", "+", "00:00:00:00", "--fps", "1000000", "--frames", "--real-time"], 0,
     "1000000000\n00:16:40.000\n0\n00:00:00.000\n00:16'40\"00\n1000000000\n00:16:40.000\n", ""),
    (["--calc", "00:35:47:483647", "+", "00:00:00:00", "--fps", "1000000"], 0, "00:35'47\"483647\n", ""),
    (["--calc", "00:35:47:483647", "+", "00:00:00:01", "--fps", "1000000"], 1, "", "tempirel: Integer overflow.\n"),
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
    (["--calc", "00:13:00:00", "+", "00:00:00:00", "--to-fps", "2822400"], 1, "00:13'00\"00\n", "tempirel: Integer overflow.\n"),
    # 2^28, whose rate x 3600 wraps to 0 in 32 bits, and 2147483647, where
    # one second is the whole positive range.
    (["--calc", "00:00:05:00", "+", "00:00:00:01", "--fps", "268435456"], 0, "00:00'05\"01\n", ""),
    (["--calc", "00:00:07:00", "+", "00:00:00:268435455", "--fps", "268435456", "--frames", "--real-time"], 0,
     "1879048192\n00:00:07.000\n268435455\n00:00:01.000\n00:00'07\"268435455\n2147483647\n00:00:08.000\n", ""),
    (["--calc", "00:00:00:2147483646", "+", "00:00:00:01", "--fps", "2147483647", "--frames"], 0,
     "2147483646\n1\n00:00'01\"00\n2147483647\n", ""),
    (["--calc", "--fps", "2147483647", "--frames", "--", "-00:00:01:00", "-", "00:00:00:01"], 0,
     "-2147483647\n1\n-00:00'01\"01\n-2147483648\n", ""),
    (["--calc", "00:00:01:00", "+", "00:00:00:01", "--fps", "2147483647"], 1, "", "tempirel: Integer overflow.\n"),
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
    (["--editing-form"], 2, "", "tempirel: '--editing-form' goes with --calc or --sum.\n" + TRY_HELP),
]

failures = 0


def check(arguments, code, out, err, stdin=b"", environment=None):
    global failures
    result = subprocess.run([*run, *arguments], env={**env, **(environment or {})}, input=stdin,
                            capture_output=True, timeout=20)
    got = (result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8"))
    want = (code, out, err)
    for what, g, w in zip(("exit code", "stdout", "stderr"), got, want):
        if w is not None and g != w:
            failures += 1
            print(f"FAIL {arguments!r} {environment or ''}: {what} {g!r}, expected {w!r}")
    return got


for case in CASES:
    check(*case)

# --sum: (arguments, standard input, exit code, standard output, standard
# error). A line that is not a time code stops the run with nothing on
# standard output.
SUMS = [
    (["--fps", "30", "--drop-frame"], "00:00:10;00\n00:00:20;00\n", 0, "00:00:30;00\n", ""),
    ([], "# tape 1\n\n  00:00:01:00  \r\n\t00:00:02:00\r\n   # a note\n00:00'03\"00\n", 0, "00:00'06\"00\n", ""),
    # A vertical tab or a form feed is a blank on a line of its own as around a time code.
    ([], "00:00:01:00\n\v\n\f \v\n\v00:00:02:00\f\n", 0, "00:00'03\"00\n", ""),
    (["--frames", "--real-time"], "00.00.01.00\n00000100\n00:00:00:00", 0,
     "00:00'02\"00\n60\n00:00:02.000\n", ""),
    ([], "", 0, "00:00'00\"00\n", ""),
    (["--drop-frame", "--frames"], "00:09:59;29\n00:00:00;01\n", 0, "00:10:00;00\n17982\n", ""),
    (["--fps", "25", "--to-fps", "30", "--to-drop-frame"], "00:30:00:00\n00:30:00:00\n", 0,
     "01:00'00\"00\n01:00:00;00\n", ""),
    # What the command line prints reads back as a line.
    ([], "-00:00'01\"15\n100:40'42\"09\n00:00:00:15\n", 0, "100:40'41\"09\n", ""),
    ([], "20000:00'00\"00\n", 1, "", "tempirel: Integer overflow.\n"),
    (["--drop-frame", "--fps", "120", "--frames"], "00:00:00;119\n-00:00:00;19\n", 0, "00:00:00;100\n100\n", ""),
    # Lines that stop the run.
    (["--drop-frame"], "-00:01:00;00\n", 1, "",
     "tempirel: line 1: '-00:01:00;00': not a drop-frame label: drop-frame skips frames 00 to 01 at the start of each minute "
     "not a multiple of ten.\n"),
    ([], "00:00:01:00\nhello\n00:00:01:00\n", 1, "", "tempirel: line 2: 'hello': not a time code.\n"),
    ([], "00:00:01:00\n12:34'__\"__\n", 1, "", "tempirel: line 2: '12:34'__\"__': not a time code.\n"),
    ([], "00:00:01:000\n", 1, "", "tempirel: line 1: '00:00:01:000': not a time code.\n"),
    ([], "%3%2\n", 1, "", "tempirel: line 1: '%3%2': not a time code.\n"),  # quoted as it stands
    ([], "\x1b[31m\n", 1, "", "tempirel: line 1: '\\x1b[31m': not a time code.\n"),
    (["--drop-frame"], "00:00:01;00\n\n00:01:00;00\n", 1, "",
     "tempirel: line 3: '00:01:00;00': not a drop-frame label: drop-frame skips frames 00 to 01 at the start of each minute "
     "not a multiple of ten.\n"),
    ([], "00:00:00:01\n" + "0" * 1025 + "\n", 1, "", "tempirel: line 2: longer than 1024 bytes.\n"),
    ([], "0" * 1024 + "\n", 1, "", "tempirel: line 1: '" + "0" * 1024 + "': not a time code.\n"),
    # The window's addition: a total past 32 bits is an overflow, not a wrap.
    ([], "99:59:59:29\n" * 198, 0, "19799:59'53\"12\n", ""),
    ([], "99:59:59:29\n" * 199, 1, "", "tempirel: Integer overflow.\n"),
    # Wide rates: a line or a total past 32 bits is an overflow.
    (["--fps", "48000"], "13:00:00:00\n", 1, "", "tempirel: Integer overflow.\n"),
    (["--fps", "48000", "--frames"], "12:25:39:11647\n", 0, "12:25'39\"11647\n2147483647\n", ""),
    (["--fps", "48000"], "12:00:00:00\n00:30:00:00\n", 1, "", "tempirel: Integer overflow.\n"),
    (["--fps", "1000000"], "00:10:00:00\n00:06:40:00\n", 0, "00:16'40\"00\n", ""),
    (["--fps", "2822400"], "00:05:30:00\n00:05:30:00\n", 0, "00:11'00\"00\n", ""),
    (["--fps", "268435456", "--frames"], "00:00:07:00\n00:00:00:268435455\n", 0,
     "00:00'07\"268435455\n2147483647\n", ""),
    (["--fps", "2147483647"], "00:00:00:2147483646\n00:00:00:01\n", 0, "00:00'01\"00\n", ""),
    (["--fps", "2147483647"], "00:00:00:2147483647\n00:00:00:01\n", 1, "", "tempirel: Integer overflow.\n"),
    (["--editing-form", "--frames"], "00:00:01:00\n-00:00:02:15\n", 0, "-00:00:01:15\n-45\n", ""),
    # A ';' before the frames, counted non-drop, is told once, for its first line.
    (["--fps", "30"], "00:01:00;02\n", 0, "00:01'00\"02\n",
     "tempirel: line 1: '00:01:00;02' counted as non-drop; with --drop-frame, a ; before the frames reads as "
     "drop-frame.\n"),
    ([], "00:00:01:00\n 00:00:01;00\n00:00:02;00\n", 0, "00:00'04\"00\n",
     "tempirel: line 2: ' 00:00:01;00' counted as non-drop; with --drop-frame, a ; before the frames reads as "
     "drop-frame.\n"),
    # The first line of the tape's saved file sets the rate and the mode when
    # the command line names neither.
    (["--frames"], "# tempirel --sum --fps 30 --drop-frame\n00:00:10;00\n00:00:20;00\n", 0, "00:00:30;00\n900\n", ""),
    ([], "# tempirel --sum --fps 25\n00:00:00:20\n00:00:00:20\n", 0, "00:00'01\"15\n", ""),
    ([], "# tempirel --sum --fps 25\r\n00:00:00:20\r\n00:00:00:20\r\n", 0, "00:00'01\"15\n", ""),
    (["--real-time"], "# tempirel --sum --fps 60 --drop-frame\n00:01:00;04\n", 0, "00:01:00;04\n00:01:00.060\n", ""),
    (["--fps", "30", "--drop-frame"], "# tempirel --sum --fps 30 --drop-frame\n00:00:10;00\n", 0, "00:00:10;00\n", ""),
    (["--fps", "25"], "# tempirel --sum --fps 25\n00:00:00:20\n00:00:00:20\n", 0, "00:00'01\"15\n", ""),
    # ... and when it names others, they count, and the user is told.
    (["--fps", "25"], "# tempirel --sum --fps 30\n00:00:00:20\n00:00:00:20\n", 0, "00:00'01\"15\n",
     "tempirel: the file was written at --fps 30; summed at --fps 25, as the command line says.\n"),
    (["--frames", "--fps", "30"], "# tempirel --sum --fps 30 --drop-frame\n00:11:58;25\n", 0, "00:11'58\"25\n21565\n",
     "tempirel: the file was written at --fps 30 --drop-frame; summed at --fps 30, as the command line says.\n"
     "tempirel: line 2: '00:11:58;25' counted as non-drop; with --drop-frame, a ; before the frames reads as "
     "drop-frame.\n"),
    (["--drop-frame"], "# tempirel --sum --fps 30\n00:00:10;00\n", 0, "00:00:10;00\n",
     "tempirel: the file was written at --fps 30; summed at --fps 30 --drop-frame, as the command line says.\n"),
    # Only the first line, as the window writes it, and only a rate the
    # command line would take.
    ([], "00:00:00:20\n# tempirel --sum --fps 25\n00:00:00:20\n", 0, "00:00'01\"10\n", ""),
    ([], "# tempirel --sum --fps 0\n00:00:00:20\n00:00:00:20\n", 0, "00:00'01\"10\n", ""),
    ([], "# tempirel --sum --fps 25 --drop-frame\n00:00:00:20\n00:00:00:20\n", 0, "00:00'01\"10\n", ""),
    ([], "# tempirel --sum --fps 2147483648\n00:00:00:20\n00:00:00:20\n", 0, "00:00'01\"10\n", ""),
    ([], "# tempirel --sum --fps +25\n00:00:00:20\n00:00:00:20\n", 0, "00:00'01\"10\n", ""),
    ([], "#tempirel --sum --fps 25\n00:00:00:20\n00:00:00:20\n", 0, "00:00'01\"10\n", ""),
    ([], "# tempirel --sum --fps 25\n", 0, "00:00'00\"00\n", ""),
]
for arguments, stdin, code, out, err in SUMS:
    check(["--sum", *arguments], code, out, err, stdin=stdin.encode("utf-8"))

# Standard output and standard error through one pipe, as a log with 2>&1
# gets them: in the order they were written.
for arguments, stdin, want in (
        (["--calc", "01:00:00:00", "x", "01:00:00:00", "--frames"], b"",
         "108000\n108000\ntempirel: Integer overflow.\n"),
        (["--calc", "00:ab'00\"00", "+", "00:00:01:00", "/", "00:00:00:00", "--frames"], b"",
         NOT_A_NUMBER_EN.format("ab") + "0\n30\n0\ntempirel: Division by zero.\n"),
        (["--calc", "00:00:01:00", "+", "00:5 '00\"00", "--frames"], b"",
         NOT_A_NUMBER_EN.format("5 ") + "30\n0\n00:00'01\"00\n30\n")):
    merged = subprocess.run([*run, *arguments], env=env, input=stdin, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, timeout=20).stdout.decode("utf-8")
    if merged != want:
        failures += 1
        print(f"FAIL {arguments!r} through one pipe: {merged!r}, expected {want!r}")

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


# Input as other programs write it: a UTF-8 byte-order mark before the first
# line is skipped (in a chunk of its own too); any other byte that is not
# printable ASCII is shown as \xHH in the message, as read.
BYTES = [
    (b"\xef\xbb\xbf00:00:01:00\r\n00:00:02:00\r\n", 0, "00:00'03\"00\n", ""),
    (b"\xef\xbb\xbf# durations\n00:00:01:00\n", 0, "00:00'01\"00\n", ""),
    (b"\xef\xbb\xbf", 0, "00:00'00\"00\n", ""),
    (b"\xef\xbb\xbfhello\n", 1, "", "tempirel: line 1: 'hello': not a time code.\n"),
    (b"\xef\xbb\xbf" + b"0" * 1024 + b"\n", 1, "", "tempirel: line 1: '" + "0" * 1024 + "': not a time code.\n"),
    (b"00:00:01:00\n\xef\xbb\xbf00:00:01:00\n", 1, "",
     "tempirel: line 2: '\\xef\\xbb\\xbf00:00:01:00': not a time code.\n"),
    (b"\xef\xbb\xbf\xef\xbb\xbf00:00:01:00\n", 1, "",
     "tempirel: line 1: '\\xef\\xbb\\xbf00:00:01:00': not a time code.\n"),
    (b"00:00:01:00\xc2\xa0\n", 1, "", "tempirel: line 1: '00:00:01:00\\xc2\\xa0': not a time code.\n"),
    (b"00:00:01:\xff\xfe\n", 1, "", "tempirel: line 1: '00:00:01:\\xff\\xfe': not a time code.\n"),
    (b"00:00:01:00\x7f\n", 1, "", "tempirel: line 1: '00:00:01:00\\x7f': not a time code.\n"),
]
for stdin, code, out, err in BYTES:
    check(["--sum"], code, out, err, stdin=stdin)
# The mark split over two reads of a pipe.
split = subprocess.run(["sh", "-c", "{ printf '\\357'; sleep 0.2; printf '\\273\\27700:00:01:00\\n'; } | \"$@\" --sum",
                        "sh", *run], env=env, capture_output=True, timeout=20)
if (split.returncode, split.stdout, split.stderr) != (0, b"00:00'01\"00\n", b""):
    failures += 1
    print(f"FAIL a byte-order mark over two reads: {split!r}")
for arguments, err in (
        (["--b\u00e1d"], "tempirel: Unknown option '--b\\xc3\\xa1d'.\n" + TRY_HELP),
        (["--calc", "00:00:01:00", "+", "00:00:01:00\u00a0"], "tempirel: '00:00:01:00\\xc2\\xa0' is not a time code.\n" + TRY_HELP),
        (["--calc", "00:00:01:00", "\u2212", "00:00:01:00"],
         "tempirel: '\\xe2\\x88\\x92' is not an operation: use + - x or /.\n" + TRY_HELP),
        (["--calc", "00:00:01:00", "+", "00:00:01:00", "--fps", "2\u00bd"],
         "tempirel: '2\\xc2\\xbd' is not a valid integer value.\n" + WHOLE_RATE.format("--fps")),
        (["--calc", "00:\u00e7\u00e3'00\"00", "+", "00:00:01:00"],
         NOT_A_NUMBER_EN.format("\\xc3\\xa7\\xc3\\xa3")),
        (["--calc", "00:\u00e7\u00e3'00\"00", "+", "00:00:01:00", "--drop-frame"],
         NOT_A_NUMBER_EN.format("\\xc3\\xa7\\xc3\\xa3"))):
    check(arguments, None, None, err)

# One language per run: the command line's own texts (usage errors, --sum's
# line errors, the piece warning, the rate hint) follow the window's rule,
# Portuguese unless the user reads English; the runtime's error texts are
# English in both, as in the window.
PORTUGUESE = [{"LANG": "C.UTF-8"}, {"LANG": "pt_BR.UTF-8"}, {"LANG": "de_DE.UTF-8"},
              {"LC_ALL": "pt_BR.UTF-8", "LANG": "en_US.UTF-8"}, {"LANGUAGE": "de:pt_BR", "LANG": "en_US.UTF-8"}]
ENGLISH = [{"LANG": "en_US.UTF-8"}, {"LANG": "en_GB.UTF-8"}, {"LANGUAGE": "pt_BR:en", "LANG": "pt_BR.UTF-8"},
           {"LC_ALL": "en_US.UTF-8", "LANG": "pt_BR.UTF-8"}, {"LC_MESSAGES": "en_GB.UTF-8", "LANG": "C.UTF-8"}]
if windows:
    # Under Wine the Windows display language is LANG's (with its locale
    # made, by tools/windows); Windows has no C locale.
    PORTUGUESE = [{"LANG": "pt_BR.UTF-8"}, {"LANG": "de_DE.UTF-8"}]
    ENGLISH = [{"LANG": "en_US.UTF-8"}, {"LANG": "en_GB.UTF-8"}]
PT_TRY = "tempirel: Experimente 'tempirel --help' para mais informações.\n"
# (arguments, standard input, exit code, standard output, Portuguese stderr, English stderr)
LANGUAGES = [
    (["--bogus"], "", 2, "", "tempirel: Opção desconhecida '--bogus'.\n" + PT_TRY,
     "tempirel: Unknown option '--bogus'.\n" + TRY_HELP),
    (["--calc", "00:00:01:00", "+"], "", 2, "", "tempirel: --calc recebe TIMECODE OP TIMECODE [OP TIMECODE]...\n" + PT_TRY,
     f"tempirel: {CALC_USAGE}\n" + TRY_HELP),
    (["--calc", "ab", "+", "00:00:01:00"], "", 2, "", "tempirel: 'ab' não é um timecode.\n" + PT_TRY,
     "tempirel: 'ab' is not a time code.\n" + TRY_HELP),
    (["--sum", "--fps", "-25"], "", 2, "",
     "tempirel: --fps recebe um número inteiro de frames por segundo, 1 ou mais, não '-25'.\n" + PT_TRY,
     "tempirel: --fps takes a whole number of frames a second, 1 or more, not '-25'.\n" + TRY_HELP),
    (["--sum", "--drop-frame", "--fps", "25"], "", 2, "",
     "tempirel: --drop-frame recebe --fps 30, 60 ou 120 (29,97, 59,94 ou 119,88 frames por segundo), não '25'.\n"
     + PT_TRY, f"tempirel: --drop-frame takes --fps {DF_RATES}, not '25'.\n" + TRY_HELP),
    (["--sum"], "00:00:01:00\nhello\n", 1, "", "tempirel: linha 2: 'hello': não é um timecode.\n",
     "tempirel: line 2: 'hello': not a time code.\n"),
    (["--sum"], "0" * 1025 + "\n", 1, "", "tempirel: linha 1: mais longa que 1024 bytes.\n",
     "tempirel: line 1: longer than 1024 bytes.\n"),
    (["--calc", "00:ab'00\"00", "+", "00:00:30:00"], "", 0, "00:00'30\"00\n", NOT_A_NUMBER.format("ab"),
     NOT_A_NUMBER_EN.format("ab")),
    (["--sum", "--fps", "29.97"], "", 1, "",
     "tempirel: '29.97' is not a valid integer value.\ntempirel: --fps recebe um número inteiro de frames por segundo: "
     "para 29.97, escreva --fps 30 --ntsc, ou --fps 30 --drop-frame para timecodes drop-frame.\n",
     "tempirel: '29.97' is not a valid integer value.\n" + NTSC_RATE.format("--fps", "29.97", "30", "--ntsc")
     + ", or --fps 30 --drop-frame for drop-frame time codes.\n"),
    (["--calc", "00:01:00:00", "/", "00:00:00:00"], "", 1, "", "tempirel: Division by zero.\n",
     "tempirel: Division by zero.\n"),
    (["--sum"], "99:59:59:29\n" * 199, 1, "", "tempirel: Integer overflow.\n", "tempirel: Integer overflow.\n"),
    (["--sum", "--fps", "30"], "00:01:00;02\n", 0, "00:01'00\"02\n",
     "tempirel: linha 1: '00:01:00;02' contado como non-drop; com --drop-frame, o ; antes dos frames é lido como "
     "drop-frame.\n",
     "tempirel: line 1: '00:01:00;02' counted as non-drop; with --drop-frame, a ; before the frames reads as "
     "drop-frame.\n"),
    # --calc notes its first operand of the kind, as --sum its first line;
    # with --drop-frame, or with no ';', no note.
    (["--calc", "00:01:00;02", "+", "00:00:00:00", "--fps", "30"], "", 0, "00:01'00\"02\n",
     "tempirel: '00:01:00;02' contado como non-drop; com --drop-frame, o ; antes dos frames é lido como drop-frame.\n",
     "tempirel: '00:01:00;02' counted as non-drop; with --drop-frame, a ; before the frames reads as drop-frame.\n"),
    (["--calc", "00:00:01:00", "+", "-00:01:00;02", "x", "00:00:00;03", "--frames"], "", 0,
     "30\n-1802\n3\n-00:02'57\"06\n-5316\n",
     "tempirel: '-00:01:00;02' contado como non-drop; com --drop-frame, o ; antes dos frames é lido como drop-frame.\n",
     "tempirel: '-00:01:00;02' counted as non-drop; with --drop-frame, a ; before the frames reads as drop-frame.\n"),
    (["--calc", "00:01:00;02", "+", "00:00:00;00", "--fps", "30", "--drop-frame"], "", 0, "00:01:00;02\n", "", ""),
    (["--sum", "--fps", "25"], "# tempirel --sum --fps 30 --drop-frame\n", 0, "00:00'00\"00\n",
     "tempirel: o arquivo foi escrito com --fps 30 --drop-frame; somado com --fps 25, como pede a linha de comando.\n",
     "tempirel: the file was written at --fps 30 --drop-frame; summed at --fps 25, as the command line says.\n"),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--fps", "2147483648"], "", 1, "",
     "tempirel: '2147483648' is not a valid integer value.\n"
     "tempirel: --fps recebe um número inteiro de frames por segundo, de 1 a 2147483647.\n",
     "tempirel: '2147483648' is not a valid integer value.\n"
     "tempirel: --fps takes a whole number of frames a second, from 1 to 2147483647.\n"),
    (["--sum", "--fps", "30.0"], "", 1, "",
     "tempirel: '30.0' is not a valid integer value.\n"
     "tempirel: --fps recebe um número inteiro de frames por segundo: para 30.0, escreva --fps 30.\n",
     "tempirel: '30.0' is not a valid integer value.\n"
     "tempirel: --fps takes a whole number of frames a second: for 30.0, write --fps 30.\n"),
    (["--calc", "00:00:00:01", "+", "00:00:00:01", "--to-fps", "25,0"], "", 1, "",
     "tempirel: '25,0' is not a valid integer value.\n"
     "tempirel: --to-fps recebe um número inteiro de frames por segundo: para 25,0, escreva --to-fps 25.\n",
     "tempirel: '25,0' is not a valid integer value.\n"
     "tempirel: --to-fps takes a whole number of frames a second: for 25,0, write --to-fps 25.\n"),
    (["--sum", "--fps", "2147483647.0"], "", 1, "", None,
     "tempirel: '2147483647.0' is not a valid integer value.\n"
     "tempirel: --fps takes a whole number of frames a second: for 2147483647.0, write --fps 2147483647.\n"),
    (["--sum", "--fps", "2147483648.0"], "", 1, "", None,
     "tempirel: '2147483648.0' is not a valid integer value.\n"
     "tempirel: --fps takes a whole number of frames a second, from 1 to 2147483647.\n"),
    (["--sum", "--fps", "0.0"], "", 1, "", None,
     "tempirel: '0.0' is not a valid integer value.\n"
     "tempirel: --fps takes a whole number of frames a second, from 1 to 2147483647.\n"),
]
for arguments, stdin, code, out, portuguese, english in LANGUAGES:
    for environments, err in ((PORTUGUESE, portuguese), (ENGLISH, english)):
        for environment in environments:
            check(arguments, code, out, err, stdin=stdin.encode("utf-8"), environment=environment)

# The system's own text for an error in the user's language too, where the
# system has it: standard input that is a folder, in a pt_BR locale made here
# (the machine may have none), in C, whose Portuguese run has the system's
# plain text, and in English.
with tempfile.TemporaryDirectory() as locales:
    made = subprocess.run(["localedef", "-i", "pt_BR", "-f", "UTF-8", f"{locales}/pt_BR.UTF-8"], capture_output=True)
    for environment, want in (
            ({"LANG": "pt_BR.UTF-8", "LOCPATH": locales},
             "tempirel: não foi possível ler a entrada padrão: É um diretório.\n" if made.returncode == 0 else None),
            ({"LANG": "C.UTF-8", "LOCPATH": str(Path(locales) / "none")},
             "tempirel: não foi possível ler a entrada padrão: Is a directory.\n"),
            ({"LANG": "en_US.UTF-8", "LOCPATH": locales}, "tempirel: cannot read standard input: Is a directory.\n")):
        folder = os.open(locales, os.O_RDONLY)
        try:
            done = subprocess.run([*run, "--sum"], env={**env, **environment}, stdin=folder, capture_output=True,
                                  timeout=20)
        finally:
            os.close(folder)
        got = (done.returncode, done.stdout, done.stderr.decode("utf-8"))
        if windows:
            # The system's text is the Windows C runtime's, in English.
            want = None
        if got[:2] != (1, b"") or (want is not None and got[2] != want):
            failures += 1
            print(f"FAIL --sum from a folder {environment}: {got!r}, expected {want!r}")
    if made.returncode != 0:
        print(f"note: no pt_BR locale could be made ({made.stderr!r}); its text is not checked")

# Output that cannot be written (a full disk): exit 1, said in the user's
# language.
for environment, want in (({"LANG": "en_US.UTF-8"}, "tempirel: standard output: "),
                          ({"LANG": "pt_BR.UTF-8" if windows else "C.UTF-8"}, "tempirel: saída padrão: ")):
    with open("/dev/full", "w") as full:
        done = subprocess.run([*run, "--calc", "00:00:01:00", "+", "00:00:01:00"], env={**env, **environment},
                              stdout=full, stderr=subprocess.PIPE, timeout=20)
    stderr = done.stderr.decode("utf-8")
    if done.returncode != 1 or not stderr.startswith(want) or stderr.count("\n") != 1:
        failures += 1
        print(f"FAIL output to a full disk {environment}: exit {done.returncode}, {stderr!r}")

# The help, on standard output in the user's language, and the man pages in
# both, each naming every option of the program.
OPTIONS = ["--help", "--version", "--calc", "--sum", "--fps", "--frames", "--drop-frame", "--ntsc", "--real-time",
           "--to-fps", "--to-drop-frame", "--to-ntsc", "--editing-form"]
res = Path(__file__).resolve().parents[2] / "res"
for environment, needles in (
        ({"LANG": "en_US.UTF-8"}, ["Usage: tempirel", "--calc TIMECODE OP TIMECODE", "--fps RATE", "--to-fps RATE",
                                   "Exit status", "a closed pipe", "Ctrl+Shift+C", "Ctrl+H"]),
        ({"LANG": "pt_BR.UTF-8" if windows else "C.UTF-8"}, ["Uso: tempirel", "--calc TIMECODE OP TIMECODE", "--fps TAXA", "--to-fps TAXA",
                               "Status de saída", "pipe fechado", "Ctrl+Shift+C", "Ctrl+H", "Fita"])):
    for flag in ("--help", "-h"):
        _, out, _ = check([flag], 0, None, "", environment=environment)
        for needle in needles + OPTIONS:
            if needle not in out:
                failures += 1
                print(f"FAIL {flag} {environment}: help lacks {needle!r}")
for page in ("tempirel.1.in", "tempirel.pt_BR.1.in"):
    text = (res / page).read_text(encoding="utf-8")
    for option in OPTIONS:
        if option.replace("-", "\\-") not in text:
            failures += 1
            print(f"FAIL {page} lacks {option}")

# The program itself loads no Qt library: a calculation starts as fast as a
# small tool. (The window is a program of its own.)
if windows:
    needed = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", app], capture_output=True, text=True,
                            check=True).stdout
    libraries = [line.split(":", 1)[1].strip() for line in needed.splitlines() if "DLL Name:" in line]
else:
    needed = subprocess.run(["readelf", "-d", app], capture_output=True, text=True, check=True).stdout
    libraries = [line.split("[")[1].rstrip("]") for line in needed.splitlines() if "(NEEDED)" in line]
if any("Qt" in library for library in libraries):
    failures += 1
    print(f"FAIL the program links {libraries}")

print(f"command line: {failures} failures")
sys.exit(1 if failures else 0)
