# Sourced by the shell tests of the real window: a virtual X display with a
# window manager, as a user's desktop has, in the window's own language.
# Sourcing it makes `work`, a scratch folder, and `pids`, the processes to
# end; both are cleaned up when the test exits.

work=$(mktemp -d)
pids=()
cleanup_x_session() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup_x_session EXIT

# require_tools TEST TOOL...: ends the test with a line naming the first
# tool that is missing.
require_tools() {
    local test=$1
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$test: $tool is missing" >&2; exit 1; }
    done
}

# start_x_session: Xvfb on a display number nobody uses (it picks one and
# tells us), then openbox, waited for; exports DISPLAY.
start_x_session() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
    export DISPLAY=:$(cat "$work/display")
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_QPA_PLATFORMTHEME
    # The window's own language, whatever the machine's is.
    export LANG=C.UTF-8
    unset LC_ALL LC_MESSAGES LANGUAGE

    # Without a window manager X gives no window the focus back after a
    # dialog closes; the user's desktop has one.
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    cat "$work/openbox.log" >&2
    echo "openbox did not start" >&2
    return 1
}
