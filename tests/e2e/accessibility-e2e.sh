#!/usr/bin/env bash
# A screen reader's view of the real program: a virtual X display with a
# window manager, a private session bus and the accessibility bus that it
# starts, then tests/e2e/accessibility.py over AT-SPI.
#   accessibility-e2e.sh PATH_TO_TEMPIREL WEB_SITE_HOST
set -euo pipefail
app=$1
host=$2
here=$(cd "$(dirname "$0")" && pwd)
# On a display of its own; what the test leaves running ends with it.
[ -n "${XSESSION_WORK:-}" ] || exec python3 "$here/xsession.py" run accessibility-e2e \
    xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher -- bash "$0" "$@"
work=$XSESSION_WORK
/usr/bin/python3 -c 'import pyatspi' || { echo "accessibility-e2e: python3-pyatspi is missing" >&2; exit 1; }

# A private runtime folder, so that nothing of the user's session (its bus,
# its accessibility bus) is seen or touched.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The session bus starts the accessibility bus (and its registry) on demand.
timeout 120 dbus-run-session -- /usr/bin/python3 "$here/accessibility.py" "$app" "$host"
# Focus requests while a field is incomplete.
timeout 120 dbus-run-session -- /usr/bin/python3 "$here/accessibility.py" "$app" "$host" focus-requests
# The program started in an English locale speaks English.
LANG=en_US.UTF-8 timeout 60 dbus-run-session -- /usr/bin/python3 "$here/accessibility.py" "$app" "$host" english
