#!/usr/bin/env bash
# Runs a test program on a private X server with Qt's xcb platform; without a window manager,
# unless ZEPHA_XVFB_WM is set. The server takes the first free display number from 99, or from
# ZEPHA_XVFB_DISPLAY (7 or :7) when that is set: the first number tried, not the one taken, so
# that runs at the same time (ctest -j, the monkey's seeds) each find a free one. The screen is
# 1280x1024 at 24 bits, or ZEPHA_XVFB_SCREEN (WIDTHxHEIGHTxDEPTH, 1024x768x24 say).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export QT_QPA_PLATFORM=xcb
screen=${ZEPHA_XVFB_SCREEN:-1280x1024x24}
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# xvfb-run's -a looks for a free number from the one its -n gave before it.
number=(-a)
if [ -n "${ZEPHA_XVFB_DISPLAY:-}" ]; then
    if ! [[ "$ZEPHA_XVFB_DISPLAY" =~ ^:?[0-9]+$ ]]; then
        echo "run_on_xvfb.sh: ZEPHA_XVFB_DISPLAY=$ZEPHA_XVFB_DISPLAY is no display number" \
            "(such as 7 or :7)." >&2
        exit 2
    fi
    number=(-n "$((10#${ZEPHA_XVFB_DISPLAY#:}))" -a)
fi
# -noreset: a server resets when its last client leaves (a check with xprop, say) and refuses the
# connections made meanwhile, such as the window manager's.
if [ -n "${ZEPHA_XVFB_WM:-}" ]; then
    exec xvfb-run "${number[@]}" -s "-screen 0 $screen -nolisten tcp -noreset" \
        "$here/with_window_manager.sh" "$@"
fi
exec xvfb-run "${number[@]}" -s "-screen 0 $screen -nolisten tcp -noreset" "$@"
