#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when any is missing;
# with --program only those the program's own build and run.sh need. Quick when everything is
# already there: it only asks dpkg.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev
    qt6-translations-l10n # Qt's own texts, such as the buttons of message boxes, in Chinese
    xvfb xauth x11-utils imagemagick openbox
    fonts-noto-cjk
)
if [ "${1:-}" != "--program" ]; then
    # The tests, the benchmarks and the fuzz targets.
    # libx11-dev: the tests' other X client (tests/support/x_peer.cpp) is plain Xlib, and the
    # tests ask the X server which window has the keyboard (tests/support/x_focus.cpp).
    # libxcb1-dev: the monkey asks the window manager for an activation as a pager does; xdotool
    # gives it real keys and clicks through the window manager (Alt+F4, a frame's close box).
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang-14 libfuzzer-14-dev libx11-dev
               libxcb1-dev xdotool)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
