#!/usr/bin/env bash
# The real program with no display to show its window on: one line of its
# own on stderr and exit code 1, never Qt's abort (134) with a core dump.
#   no-display.sh PATH_TO_TEMPIREL
set -uo pipefail
app=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ulimit -c 0

expect_refusal() {  # NAME PATTERN ENV-ARGS...
    local name=$1 pattern=$2
    shift 2
    local code=0
    timeout 20 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$app" >"$work/out" 2>"$work/err" || code=$?
    if [ "$code" -ne 1 ]; then
        cat "$work/err" >&2
        echo "no-display: $name: exit code $code, expected 1" >&2
        exit 1
    fi
    if [ -s "$work/out" ] || ! grep -q "^tempirel: $pattern" "$work/err"; then
        cat "$work/err" >&2
        echo "no-display: $name: missing the program's line" >&2
        exit 1
    fi
}

# DISPLAY unset: our line alone, before Qt is asked anything.
expect_refusal "DISPLAY unset" "no graphical display" -u DISPLAY
[ "$(wc -l <"$work/err")" -eq 1 ] || { cat "$work/err" >&2; echo "no-display: more than one line" >&2; exit 1; }
# A display that is set but not there: Qt's reason, then our line.
expect_refusal "DISPLAY unreachable" "cannot open the window on the display ':4077'" DISPLAY=:4077
# A platform list is given up on only when every entry has failed.
expect_refusal "no entry of a list reachable" "cannot open the window on the display ':4077'" \
    DISPLAY=:4077 QT_QPA_PLATFORM="xcb;wayland" XDG_RUNTIME_DIR="$work"
echo "no-display: passed"
