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
    timeout 20 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 env "$@" \
        "$app" >"$work/out" 2>"$work/err" || code=$?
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

only_line() {  # NAME: nothing but the program's line, so Qt was not asked
    [ "$(wc -l <"$work/err")" -eq 1 ] || { cat "$work/err" >&2; echo "no-display: $1: more than one line" >&2; exit 1; }
}

# DISPLAY unset: our line alone, before Qt is asked anything.
expect_refusal "DISPLAY unset" "cannot open the window: DISPLAY is not set;" -u DISPLAY
only_line "DISPLAY unset"
# In the user's language, Portuguese for every one who does not read English.
expect_refusal "DISPLAY unset, in Portuguese" \
    "não foi possível abrir a janela: DISPLAY não está definida; inicie-o de uma sessão gráfica, ou defina DISPLAY, por exemplo DISPLAY=:0\.$" \
    -u DISPLAY LANG=pt_BR.UTF-8
expect_refusal "DISPLAY unset, in the C locale" "não foi possível abrir a janela: DISPLAY não está definida;" -u DISPLAY LANG=C
# A display that is set but not there: Qt's reason, then our line.
expect_refusal "DISPLAY unreachable" "cannot open the window: the X display ':4077' cannot be reached;" DISPLAY=:4077
# A platform list is given up on only when every entry has failed, and the
# line names what each entry lacked.
expect_refusal "no entry of a list reachable" \
    "cannot open the window: the X display ':4077' cannot be reached, and WAYLAND_DISPLAY is not set;" \
    DISPLAY=:4077 QT_QPA_PLATFORM="xcb;wayland" XDG_RUNTIME_DIR="$work"
expect_refusal "a list, no display variable" \
    "cannot open the window: DISPLAY is not set, and WAYLAND_DISPLAY is not set;" \
    -u DISPLAY QT_QPA_PLATFORM="xcb;wayland" XDG_RUNTIME_DIR="$work"
only_line "a list, no display variable"
expect_refusal "a list, a Wayland display without its socket" \
    "cannot open the window: the Wayland display 'wayland-9' cannot be reached, and DISPLAY is not set;" \
    -u DISPLAY QT_QPA_PLATFORM="wayland;xcb" XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-9
only_line "a list, a Wayland display without its socket"
# A socket left by a compositor that has gone: Qt tries it and fails.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/wayland-5"
expect_refusal "a list, a Wayland display that has gone" \
    "cannot open the window: DISPLAY is not set, and the Wayland display 'wayland-5' cannot be reached;" \
    -u DISPLAY QT_QPA_PLATFORM="xcb;wayland" XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=wayland-5
# Qt's own options, given to `tempirel`, reach the window program's Qt: on
# the offscreen platform the window opens with no display, and stays open.
code=0
# Its tape kept in the scratch folder, not the user's.
timeout 5 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" XDG_STATE_HOME="$work/state" \
    "$app" -platform offscreen \
    >"$work/out" 2>"$work/err" || code=$?
if [ "$code" -ne 124 ]; then
    cat "$work/err" >&2
    echo "no-display: -platform offscreen: exit code $code, expected the window to stay open" >&2
    exit 1
fi
# Alone, without the window program beside it: one line in the user's
# language, exit code 1.
mkdir "$work/alone"
cp "$app" "$work/alone/tempirel"
for lang_line in "en_US.UTF-8|tempirel: cannot start the window program .*: No such file or directory\.$" \
                 "pt_BR.UTF-8|tempirel: não foi possível iniciar o programa da janela .*: "; do
    code=0
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="${lang_line%%|*}" "$work/alone/tempirel" >"$work/out" 2>"$work/err" ||
        code=$?
    if [ "$code" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q "^${lang_line#*|}" "$work/err"; then
        cat "$work/err" >&2
        echo "no-display: without the window program, ${lang_line%%|*}: exit code $code" >&2
        exit 1
    fi
done
echo "no-display: passed"
