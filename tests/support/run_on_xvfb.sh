#!/usr/bin/env bash
# Runs a test program on a private X server with Qt's xcb platform; without a window manager,
# unless ZEPHA_XVFB_WM is set.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export QT_QPA_PLATFORM=xcb
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# -noreset: a server resets when its last client leaves (a check with xprop, say) and refuses the
# connections made meanwhile, such as the window manager's.
if [ -n "${ZEPHA_XVFB_WM:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" \
        "$here/with_window_manager.sh" "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" "$@"
