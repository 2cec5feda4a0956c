#!/usr/bin/env python3
"""The command line's choice of English, made without Qt, against the
window's, made by Qt's translator, over a table of environments.

    language-test.py PATH_TO_LANGUAGE_PROBE
"""
import os
import subprocess
import sys

probe = sys.argv[1]
# The Windows build's probe runs through Wine (TEMPIREL_RUNNER).
run = [*os.environ.get("TEMPIREL_RUNNER", "").split(), probe]
base = {k: v for k, v in os.environ.items() if k not in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}

ENVIRONMENTS = [
    {},
    {"LANG": "en_US.UTF-8"},
    {"LANG": "en"},
    {"LANG": "en_GB"},
    {"LANG": "pt_BR.UTF-8"},
    {"LANG": "C.UTF-8"},
    {"LANG": "C"},
    {"LANG": "POSIX"},
    {"LANG": "de_DE.UTF-8"},
    {"LC_ALL": "de_DE.UTF-8", "LANG": "en_US.UTF-8"},
    {"LC_ALL": "en_US.UTF-8", "LANG": "pt_BR.UTF-8"},
    {"LC_MESSAGES": "en_GB.UTF-8", "LANG": "pt_BR.UTF-8"},
    {"LC_MESSAGES": "pt_BR.UTF-8", "LANG": "en_US.UTF-8"},
    {"LANGUAGE": "pt_BR:en", "LANG": "pt_BR.UTF-8"},
    {"LANGUAGE": "en:pt_BR", "LANG": "pt_BR.UTF-8"},
    {"LANGUAGE": "de:fr", "LANG": "en_US.UTF-8"},
    {"LANGUAGE": "", "LANG": "en_US.UTF-8"},
    {"LANGUAGE": "en_US", "LANG": "C.UTF-8"},
    {"LANGUAGE": "en", "LANG": "de_DE.UTF-8"},
]

failures = 0
for environment in ENVIRONMENTS:
    printed = subprocess.run(run, env={**base, **environment}, capture_output=True, text=True,
                             check=True, timeout=20).stdout.split()
    window, commandline = printed[1], printed[3]
    if window != commandline:
        failures += 1
        print(f"FAIL {environment}: the window chooses English {window}, the command line {commandline}")
print(f"{len(ENVIRONMENTS)} environments, {failures} disagreements")
sys.exit(1 if failures else 0)
