#!/usr/bin/env bash
# The real program on a virtual X display with a window manager (openbox), as
# a user meets it: the window maps at its size, centred with its frame, with
# the program's name for task bars (its icon name); the
# "=" button takes no modified Enter; two time codes typed digit by digit are
# added with Ctrl+Return and the result is copied from the result field; a
# middle click pastes the primary selection into a time code field; Ctrl+H
# opens and closes the tape of calculations, whose rows copy; Alt+D
# toggles drop-frame and Ctrl+Shift+C copies the result for editing; the error
# box offers no minimise or maximise, belongs to the window (minimised, it
# takes the window with it), is centred, and closes with Return but not with
# Ctrl+Return; closing the window ends the
# program with exit code 0.
#   window-e2e.sh PATH_TO_TEMPIREL [SCREENSHOT.png]
set -euo pipefail
app=$1
screenshot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
# On a display of its own; what the test leaves running ends with it.
[ -n "${XSESSION_WORK:-}" ] ||
    exec python3 "$here/xsession.py" run window-e2e xdotool xclip xwininfo -- bash "$0" "$@"
work=$XSESSION_WORK

fail() {
    echo "window-e2e: $*" >&2
    exit 1
}

# Bounded waits on what the program shows, polled every 50 ms.
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }
# wait_for SECONDS COMMAND...: COMMAND succeeds within SECONDS.
wait_for() {
    local end=$(($(now_us) + $1 * 1000000))
    shift
    until "$@"; do
        [ "$(now_us)" -lt "$end" ] || return 1
        sleep 0.05
    done
}
# holds SECONDS COMMAND...: COMMAND succeeds all along SECONDS.
holds() {
    local end=$(($(now_us) + $1 * 1000000))
    shift
    while [ "$(now_us)" -lt "$end" ]; do
        "$@" || return 1
        sleep 0.05
    done
}
not() { ! "$@"; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
# holding SELECTION TEXT: what a paste from the selection gives.
holding() { [ "$(timeout 5 xclip -o -selection "$1" 2>/dev/null)" = "$2" ]; }
# offer SELECTION TEXT: xclip offers the text, and stays to serve it until
# someone else takes the selection.
offer() {
    printf '%s' "$2" | xclip -selection "$1" >/dev/null 2>&1
    wait_for 5 holding "$1" "$2" || fail "xclip did not take the $1 selection"
}

"$app" >"$work/app.log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tempirel 2\.0$' | head -n 1) ||
    fail "the window 'Tempirel 2.0' did not map"

# client_geometry WINDOW: "x y width height" of the client area on the screen.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
                             /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# centred WINDOW: the whole window, frame and title bar counted, stands in
# the middle of the 1024x768 screen (to a pixel).
centred() {
    local x y w h left right top bottom
    read -r x y w h <<<"$(client_geometry "$1")"
    read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')"
    [ -n "${bottom:-}" ] || return 1
    local outer_x=$((x - left)) outer_y=$((y - top)) outer_w=$((w + left + right)) outer_h=$((h + top + bottom))
    local dx=$((outer_x - (1024 - outer_w) / 2)) dy=$((outer_y - (768 - outer_h) / 2))
    [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

# What task bars and lists of minimised windows show: the program's name,
# not the title with its version. Qt sets the desktops' (EWMH) property only,
# not the older WM_ICON_NAME.
icon_name=$(xprop -id "$window" _NET_WM_ICON_NAME | sed -n 's/^[^=]*= //p')
[ "$icon_name" = '"Tempirel"' ] || fail "the icon name is '$icon_name', not \"Tempirel\""

size=$(client_geometry "$window" | awk '{print $3 "x" $4}')
laid_out=$(python3 "$here/xsession.py" size | tr ' ' x)
[ "$size" = "$laid_out" ] || fail "the window is $size, not $laid_out"
wait_for 5 centred "$window" ||
    { cat "$work/app.log" >&2; fail "the window is not centred with its frame: $(client_geometry "$window")"; }
xdotool windowactivate --sync "$window"
wait_for 5 active "$window" || fail "the window did not become active"

type_keys() { xdotool key --delay 30 "$@"; }
# copy_result: the result field has the focus; sets `result` to its whole
# text as copied from it. The keys are taken in order, so the copy is there
# once the program has got to them.
copy_result() {
    local nothing='(nothing copied)'
    offer clipboard "$nothing"
    type_keys ctrl+a ctrl+c
    wait_for 10 not holding clipboard "$nothing" || fail "nothing was copied from the result field"
    result=$(timeout 5 xclip -o -selection clipboard)
}

# The first field has the focus with its text selected: eight digits make a
# new time code. Tab goes on to the operations, then to the second field,
# then to "=".
type_keys 0 0 0 1 0 0 0 0 Tab Tab 0 0 0 0 3 0 0 0 Tab
# A push button would take Enter with any modifier; "=" takes only plain
# Enter, Space and Ctrl+Enter.
type_keys shift+Return alt+Return ctrl+shift+Return ctrl+alt+Return Tab
copy_result
[ "$result" = "00:00'00\"00" ] || fail "a modified Enter on = calculated: the result reads '$result'"
# Ctrl+Return calculates wherever the focus is, here in the result field.
type_keys ctrl+Return
copy_result
[ "$result" = "00:01'30\"00" ] || fail "copied '$result' from the result field, expected 00:01'30\"00"

# A middle click on the first field pastes the primary selection, through the
# same rules as Ctrl+V.
read -r fx fy <<<"$(python3 "$here/xsession.py" point EditTempoI)"
offer primary '01:02:03:04'
# The program reads the selection as it takes the click, before the keys.
xdotool mousemove --window "$window" "$fx" "$fy" click 2
type_keys ctrl+Return Tab Tab Tab Tab
copy_result
[ "$result" = "01:02'33\"04" ] || fail "after a middle-click paste the result reads '$result', expected 01:02'33\"04"

# Ctrl+H opens the tape of calculations in a window of its own, with a row
# for each calculation; Ctrl+A and Ctrl+C there copy the rows, and Ctrl+H
# closes it again, giving the calculator the keyboard back.
type_keys ctrl+h
tape=$(timeout 10 xdotool search --sync --onlyvisible --name '^Fita$' | head -n 1) || fail "Ctrl+H showed no tape"
wait_for 5 active "$tape" || fail "the tape did not become active"
offer clipboard '(nothing copied)'
type_keys ctrl+a ctrl+c
wait_for 10 not holding clipboard '(nothing copied)' || fail "nothing was copied from the tape"
rows=$(timeout 5 xclip -o -selection clipboard)
expected=$(printf '%s\t+\t%s\t%s\t1800\t900\t2700\t30\tNDF\n%s\t+\t%s\t%s\t111694\t900\t112594\t30\tNDF' \
    "00:01'00\"00" "00:00'30\"00" "00:01'30\"00" "01:02'03\"04" "00:00'30\"00" "01:02'33\"04")
[ "$rows" = "$expected" ] || fail "the tape's rows were copied as '$rows'"
type_keys ctrl+h
wait_for 5 not viewable "$tape" || fail "Ctrl+H did not close the tape"
wait_for 5 active "$window" || fail "the window did not become active after the tape closed"

# Alt+D checks the Drop-frame box: the same time codes count as drop-frame
# labels, and Ctrl+Shift+C, wherever the focus is, copies the result in the
# form editing software reads. Alt+D again unchecks it.
# copy_for_editing: sets `result` to what Ctrl+Shift+C copied.
copy_for_editing() {
    local nothing='(nothing copied)'
    offer clipboard "$nothing"
    type_keys ctrl+shift+c
    wait_for 10 not holding clipboard "$nothing" || fail "Ctrl+Shift+C copied nothing"
    result=$(timeout 5 xclip -o -selection clipboard)
}
xdotool mousemove --window "$window" "$fx" "$fy" click 1
type_keys Home 0 1 0 0 0 0 0 0 alt+d ctrl+Return
copy_for_editing
[ "$result" = "01:00:30;00" ] || fail "drop-frame: Ctrl+Shift+C copied '$result', expected 01:00:30;00"
type_keys alt+d ctrl+Return
copy_for_editing
[ "$result" = "01:00:30:00" ] || fail "non-drop again: Ctrl+Shift+C copied '$result', expected 01:00:30:00"

if [ -n "$screenshot" ] && command -v import >/dev/null; then
    import -window root "$screenshot"
fi

# The error box: a changed, incomplete field refuses Tab.
xdotool mousemove --window "$window" "$fx" "$fy" click 1
type_keys Home 1 Delete Tab
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tempirel$' | head -n 1) || fail "no error box"
# Functions of the Motif hints: no minimise (8), no maximise (16).
functions=$(xprop -id "$box" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | cut -d, -f2 | tr -d ' ')
[ -n "$functions" ] && [ $((functions & 24)) -eq 0 ] || fail "the error box offers minimise or maximise ($functions)"
owner=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*# //p')
[ "$((owner))" -eq "$((window))" ] || fail "the error box belongs to $owner, not to the window $window"
wait_for 5 centred "$box" || fail "the error box is not centred with its frame: $(client_geometry "$box")"
# openbox offers to minimise a dialog whatever its hints say; as the box
# belongs to the window, the two go and come back together.
xdotool windowminimize "$box"
wait_for 5 iconic "$window" || fail "minimising the error box left the disabled window on the screen"
xdotool windowactivate "$window" 2>/dev/null || true
wait_for 5 viewable "$box" || fail "the error box did not come back with the window"
xdotool windowactivate --sync "$box" 2>/dev/null || true
wait_for 5 active "$box" || fail "the error box did not become active again"
type_keys ctrl+Return
# Nothing shows that the box has taken a key it ignores: it is watched for a
# second.
holds 1 viewable "$box" || fail "Ctrl+Return closed the error box"
type_keys Return
wait_for 5 not viewable "$box" || fail "Return did not close the error box"
type_keys Escape

# The tape open does not keep the program running once the window closes.
type_keys ctrl+h
timeout 10 xdotool search --sync --onlyvisible --name '^Fita$' >/dev/null || fail "Ctrl+H did not show the tape again"
python3 "$here/close-window.py" "$window"
code=0
timeout 10 tail --pid="$app_pid" -f /dev/null || fail "the program did not end when its window closed"
wait "$app_pid" || code=$?
[ "$code" -eq 0 ] || { cat "$work/app.log" >&2; fail "the program ended with exit code $code"; }
echo "window-e2e: passed (centred, typed, calculated, pasted, tape opened, copied and closed, drop-frame toggled and copied for editing, error box checked, closed with exit code 0)"
