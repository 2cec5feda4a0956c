#!/usr/bin/env bash
# The real program on a virtual X display: it starts, its window maps at its
# size, two time codes typed digit by digit are added with Ctrl+Return, the
# result is copied from the result field, and closing the window ends the
# program with exit code 0.
#   window-e2e.sh PATH_TO_TEMPIREL [SCREENSHOT.png]
set -euo pipefail
app=$1
screenshot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

for tool in Xvfb xdotool xclip xwininfo; do
    command -v "$tool" >/dev/null || { echo "window-e2e: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody uses: Xvfb picks it and tells us.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM

fail() {
    echo "window-e2e: $*" >&2
    exit 1
}

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tempirel 2\.0$' | head -n 1) ||
    fail "the window 'Tempirel 2.0' did not map"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "469x253" ] || fail "the window is $size, not 469x253"
xdotool windowfocus --sync "$window"
sleep 0.3

type_keys() { xdotool key --delay 30 "$@"; }
# The first field has the focus with its text selected: eight digits make a
# new time code. Tab goes on to the operations, then to the second field.
type_keys 0 0 0 1 0 0 0 0 Tab Tab 0 0 0 0 3 0 0 0
type_keys ctrl+Return
# Tab on to "=", then to the result field, and copy it whole.
type_keys Tab Tab ctrl+a ctrl+c
sleep 0.3
result=$(timeout 5 xclip -o -selection clipboard)
[ "$result" = "00:01'30\"00" ] || fail "copied '$result' from the result field, expected 00:01'30\"00"

if [ -n "$screenshot" ] && command -v import >/dev/null; then
    import -window root "$screenshot"
fi

python3 "$here/close-window.py" "$window"
code=0
timeout 10 tail --pid="$app_pid" -f /dev/null || fail "the program did not end when its window closed"
wait "$app_pid" || code=$?
[ "$code" -eq 0 ] || { cat "$work/app.log" >&2; fail "the program ended with exit code $code"; }
echo "window-e2e: passed (typed, calculated, copied $result, closed with exit code 0)"
