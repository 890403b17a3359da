#!/usr/bin/env bash
# Runs a test program on a private X server with Qt's xcb platform; without a window manager,
# unless ZEPHA_XVFB_WM is set. The screen is 1280x1024 at 24 bits, or ZEPHA_XVFB_SCREEN
# (WIDTHxHEIGHTxDEPTH, 1024x768x24 say).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export QT_QPA_PLATFORM=xcb
screen=${ZEPHA_XVFB_SCREEN:-1280x1024x24}
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if [ -n "${ZEPHA_XVFB_WM:-}" ]; then
    exec xvfb-run -a -s "-screen 0 $screen -nolisten tcp" "$here/with_window_manager.sh" "$@"
fi
exec xvfb-run -a -s "-screen 0 $screen -nolisten tcp" "$@"
