#!/usr/bin/env bash
# Runs a command on the current X display with a window manager, which gives top-level windows
# their frames and title bars as a user's desktop does, and gives the activation back to the
# main window when a dialog or a message box closes. Without one the window tests fail in ways
# that do not name the cause, so the command runs only once the window manager is up.
set -euo pipefail
log=$(mktemp)
wm=
trap 'kill "$wm" 2>/dev/null || true; rm -f "$log"' EXIT
up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Now and then the window manager cannot open the display that has just come up: a server that
# resets when a client such as the check below leaves refuses connections meanwhile (run_on_xvfb.sh
# starts its servers with -noreset), and a loaded machine is slow; a second start finds it.
for _ in 1 2 3 4 5; do
    openbox --sm-disable >"$log" 2>&1 &
    wm=$!
    for _ in $(seq 200); do
        up && break 2
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.05
    done
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
done
if ! up; then
    echo "with_window_manager.sh: no window manager came up on display $DISPLAY: $(cat "$log")" >&2
    exit 1
fi
"$@"
