#!/usr/bin/env bash
# Runs a test program on a private X server without a window manager, with Qt's xcb platform.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export QT_QPA_PLATFORM=xcb
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
