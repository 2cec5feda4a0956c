#!/usr/bin/env bash
# What a blind user hears: Orca reading the real program while it is driven
# by keyboard alone, on a virtual X display with a window manager and a
# private session bus, then tests/e2e/orca.py on Orca's own speech.
#   orca-e2e.sh PATH_TO_TEMPIREL
set -euo pipefail
app=$1
here=$(cd "$(dirname "$0")" && pwd)
# On a display of its own; what the test leaves running ends with it.
[ -n "${XSESSION_WORK:-}" ] || exec python3 "$here/xsession.py" run orca-e2e \
    xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher orca speech-dispatcher script -- bash "$0" "$@"
work=$XSESSION_WORK

# A private runtime folder, so that nothing of the user's session (its bus,
# its accessibility bus, its speech server) is seen or touched.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

timeout 240 dbus-run-session -- /usr/bin/python3 "$here/orca.py" "$app" "$work/pt"
# The program started in an English locale is heard in English.
LANG=en_US.UTF-8 timeout 180 dbus-run-session -- /usr/bin/python3 "$here/orca.py" "$app" "$work/en" english
