#!/usr/bin/env bash
# The real program on a virtual X display with a window manager (openbox), as
# a user meets it: the window maps at its size, centred with its frame, with
# the program's name for task bars (its icon name); the
# "=" button takes no modified Enter; two time codes typed digit by digit are
# added with Ctrl+Return and the result is copied from the result field; a
# middle click pastes the primary selection into a time code field; the error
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
wait_until() {
    for _ in $(seq 60); do "$@" && return 0; sleep 0.05; done
    return 1
}

# What task bars and lists of minimised windows show: the program's name,
# not the title with its version. Qt sets the desktops' (EWMH) property only,
# not the older WM_ICON_NAME.
icon_name=$(xprop -id "$window" _NET_WM_ICON_NAME | sed -n 's/^[^=]*= //p')
[ "$icon_name" = '"Tempirel"' ] || fail "the icon name is '$icon_name', not \"Tempirel\""

size=$(client_geometry "$window" | awk '{print $3 "x" $4}')
laid_out=$(python3 "$here/xsession.py" size | tr ' ' x)
[ "$size" = "$laid_out" ] || fail "the window is $size, not $laid_out"
wait_until centred "$window" ||
    { cat "$work/app.log" >&2; fail "the window is not centred with its frame: $(client_geometry "$window")"; }
xdotool windowfocus --sync "$window"
sleep 0.3

type_keys() { xdotool key --delay 30 "$@"; }
copy_result() {
    # The result field has the focus: select it whole and copy it.
    type_keys ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard
}

# The first field has the focus with its text selected: eight digits make a
# new time code. Tab goes on to the operations, then to the second field,
# then to "=".
type_keys 0 0 0 1 0 0 0 0 Tab Tab 0 0 0 0 3 0 0 0 Tab
# A push button would take Enter with any modifier; "=" takes only plain
# Enter, Space and Ctrl+Enter.
type_keys shift+Return alt+Return ctrl+shift+Return ctrl+alt+Return Tab
result=$(copy_result)
[ "$result" = "00:00'00\"00" ] || fail "a modified Enter on = calculated: the result reads '$result'"
# Ctrl+Return calculates wherever the focus is, here in the result field.
type_keys ctrl+Return
result=$(copy_result)
[ "$result" = "00:01'30\"00" ] || fail "copied '$result' from the result field, expected 00:01'30\"00"

# A middle click on the first field pastes the primary selection, through the
# same rules as Ctrl+V.
read -r fx fy <<<"$(python3 "$here/xsession.py" point EditTempoI)"
printf '01:02:03:04' | xclip -selection primary
xdotool mousemove --window "$window" "$fx" "$fy" click 2
sleep 0.2
type_keys ctrl+Return Tab Tab Tab Tab
result=$(copy_result)
[ "$result" = "01:02'33\"04" ] || fail "after a middle-click paste the result reads '$result', expected 01:02'33\"04"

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
wait_until centred "$box" || fail "the error box is not centred with its frame: $(client_geometry "$box")"
# openbox offers to minimise a dialog whatever its hints say; as the box
# belongs to the window, the two go and come back together.
iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
xdotool windowminimize "$box"
wait_until iconic "$window" || fail "minimising the error box left the disabled window on the screen"
xdotool windowactivate "$window" 2>/dev/null || true
wait_until bash -c "xwininfo -id $box | grep -q IsViewable" || fail "the error box did not come back with the window"
xdotool windowactivate --sync "$box" 2>/dev/null || true
sleep 0.3
type_keys ctrl+Return
sleep 0.3
xwininfo -id "$box" | grep -q 'IsViewable' || fail "Ctrl+Return closed the error box"
type_keys Return
wait_until bash -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable" || fail "Return did not close the error box"
type_keys Escape

python3 "$here/close-window.py" "$window"
code=0
timeout 10 tail --pid="$app_pid" -f /dev/null || fail "the program did not end when its window closed"
wait "$app_pid" || code=$?
[ "$code" -eq 0 ] || { cat "$work/app.log" >&2; fail "the program ended with exit code $code"; }
echo "window-e2e: passed (centred, typed, calculated, pasted, error box checked, closed with exit code 0)"
