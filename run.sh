#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it with the arguments given (such as
# --open fm). Without a display it runs the program under Xvfb with a window manager, takes a
# screenshot of the whole screen once the main window is up, prints the screenshot's path and
# stops the program. The program starts in the folder run.sh was run from, so that its file
# windows (Open, Save) start there; the build stays in the source tree.
set -euo pipefail
caller=$PWD
tree=$(cd "$(dirname "$0")" && pwd)
cd "$tree"

scripts/deps.sh --program

# JOBS limits the parallel build jobs (default: all cores).
jobs=${JOBS:-$(nproc)}

build=$tree/build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEPHA_BUILD_TESTS=OFF -DZEPHA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target zepha zepha-radio 2>/dev/null ||
    cmake --build "$build" -j "$jobs"

cd "$caller"

# The help needs neither a radio nor a screen.
for a in "$@"; do
    case "$a" in --help | -h) exec "$build/src/app/zepha" "$@" ;; esac
done

# Headless: a virtual screen (Xvfb), a window manager for the title bars (openbox), xprop to see
# it is up (x11-utils) and import for the screenshot (imagemagick); scripts/deps.sh installs them,
# but a command may still be missing from this PATH. ZEPHA_XVFB_DISPLAY (7 or :7) chooses the
# virtual screen's display number.
display_choice=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    if [ -n "${ZEPHA_XVFB_DISPLAY:-}" ]; then
        if ! [[ "$ZEPHA_XVFB_DISPLAY" =~ ^:?[0-9]+$ ]]; then
            echo "ZEPHA_XVFB_DISPLAY=$ZEPHA_XVFB_DISPLAY is no display number (such as 7 or :7): the program was not started." >&2
            exit 1
        fi
        display_choice=(":${ZEPHA_XVFB_DISPLAY#:}")
    fi
    missing=""
    packages=()
    for tool in Xvfb:xvfb openbox:openbox xprop:x11-utils import:imagemagick; do
        command=${tool%%:*} package=${tool##*:}
        if ! command -v "$command" >/dev/null; then
            missing+="${missing:+, }$command (Debian package $package)"
            packages+=("$package")
        fi
    done
    if [ -n "$missing" ]; then
        echo "No display, and the virtual screen cannot be set up: the program was not started." >&2
        echo "Not found: $missing." >&2
        echo "Install with: sudo apt-get install ${packages[*]}" >&2
        echo "Or run ./run.sh on a desktop (with DISPLAY set)." >&2
        exit 1
    fi
fi

# Without a cable on COM1, the emulated radio stands in for it.
radio_pid=""
temporary=()
cleanup() {
    [ -n "$radio_pid" ] && kill "$radio_pid" 2>/dev/null || true
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ "${#temporary[@]}" -eq 0 ] || rm -f "${temporary[@]}"
}
trap cleanup EXIT
if [ -z "${ZEPHA_COM1:-}" ] && [ ! -e /dev/ttyUSB0 ] && [ -x "$build/emulator/zepha-radio" ]; then
    link="$(mktemp -u /tmp/zepha-radio.XXXXXX)"
    # The signalling editors' radio answers their entry code with its long identification.
    radio_args=()
    for a in "$@"; do
        case "$a" in two-tone | five-tone | --open=two-tone | --open=five-tone) radio_args=(--ident50) ;; esac
    done
    "$build/emulator/zepha-radio" --link "$link" "${radio_args[@]}" >/dev/null &
    radio_pid=$!
    for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
    export ZEPHA_COM1="$link"
    echo "COM1 is the emulated radio at $link"
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    status=0
    "$build/src/app/zepha" "$@" || status=$?
    exit "$status"
fi

# A virtual screen of 1280 x 1024 (or ZEPHA_XVFB_SCREEN: WIDTHxHEIGHTxDEPTH, 1024x768x24 say), then
# a screenshot. Xvfb takes the display number chosen above, else the lowest free one, and writes it
# to the file once it takes connections.
screen=${ZEPHA_XVFB_SCREEN:-1280x1024x24}
if ! [[ "$screen" =~ ^[0-9]+x[0-9]+x[0-9]+$ ]]; then
    echo "ZEPHA_XVFB_SCREEN=$screen is no screen size (such as 1024x768x24): the program was not started." >&2
    exit 1
fi
number="$(mktemp /tmp/zepha-display.XXXXXX)"
xvfb_log="$(mktemp /tmp/zepha-xvfb.XXXXXX)"
temporary+=("$number" "$xvfb_log")
Xvfb "${display_choice[@]}" -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number" >"$xvfb_log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 100); do
    display="$(head -n 1 "$number")"
    [[ "$display" =~ ^[0-9]+$ ]] && break
    display=""
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$display" ]; then
    echo "No display, and the virtual screen (Xvfb, Debian package xvfb) did not start${display_choice[*]:+ on display ${display_choice[*]} (ZEPHA_XVFB_DISPLAY)}: the program was not started." >&2
    if [ -s "$xvfb_log" ]; then
        echo "Xvfb said:" >&2
        tail -n 5 "$xvfb_log" >&2
    fi
    exit 1
fi
export DISPLAY=":$display"
# Title bars and frames, as on a desktop.
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

# The program writes this file once its main window is up, however long its start takes.
ready="$(mktemp -u /tmp/zepha-ready.XXXXXX)"
ZEPHA_READY_FILE="$ready" QT_QPA_PLATFORM=xcb "$build/src/app/zepha" "$@" &
app_pid=$!
while [ ! -e "$ready" ] && kill -0 "$app_pid" 2>/dev/null; do
    sleep 0.2
done
if [ ! -e "$ready" ]; then
    # It ended by itself: a wrong argument (it has said why) or a failed start.
    status=0
    wait "$app_pid" || status=$?
    [ "$status" -ne 0 ] || status=1
    echo "The program ended (exit status $status) before its main window appeared." >&2
    exit "$status"
fi
rm -f "$ready"
sleep 1
shot="$tree/build/zepha-screenshot.png"
import -window root "$shot"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
echo "$shot"
