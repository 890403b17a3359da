#!/usr/bin/env bash
# ./run.sh starts the program in the folder it was run from, so that a Save lands there and not in
# the source tree, on a desktop and on its own virtual screen; the build and the screenshot stay
# in the source tree. A copy of run.sh runs in a tree of its own, where the installer, cmake and
# the program are stand-ins: the program notes the folder it started in.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL ($1): $2"
    failures=$((failures + 1))
}

tree=$tmp/tree
caller=$tmp/caller/deeper
mkdir -p "$tree/scripts" "$tree/build/release/src/app" "$tmp/bin" "$caller"
cp "$here/../../run.sh" "$tree/run.sh"
printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/deps.sh"
printf '#!/bin/sh\nexit 0\n' >"$tmp/bin/cmake"
# The program: notes its folder and its arguments, says it is up, and waits to be stopped.
cat >"$tree/build/release/src/app/zepha" <<END
#!/usr/bin/env bash
echo "\$PWD" >"$tmp/started-in"
echo "\$*" >"$tmp/arguments"
[ -n "\${ZEPHA_READY_FILE:-}" ] || exit 0
echo shown >"\$ZEPHA_READY_FILE"
exec sleep 60
END
chmod +x "$tree/scripts/deps.sh" "$tmp/bin/cmake" "$tree/build/release/src/app/zepha"

# start NAME [-u VAR]... [VAR=VALUE]... ARGS...: runs ../../tree/run.sh ARGS from the caller's
# folder with that environment (env's words), what it says in $tmp/said, and checks that it ended
# well and that the program started in the caller's folder.
start() {
    local name=$1 status
    shift
    rm -f "$tmp/started-in" "$tmp/arguments"
    (cd "$caller" && env "$@" >"$tmp/said" 2>&1)
    status=$?
    [ "$status" -eq 0 ] || fail "$name" "run.sh ended with status $status: $(cat "$tmp/said")"
    if [ ! -f "$tmp/started-in" ]; then
        fail "$name" "the program did not start: $(cat "$tmp/said")"
    elif [ "$(cat "$tmp/started-in")" != "$caller" ]; then
        fail "$name" "the program started in $(cat "$tmp/started-in"), not in $caller"
    fi
}
export PATH="$tmp/bin:$PATH" ZEPHA_COM1=/nowhere

start "on a desktop" DISPLAY=:99 ../../tree/run.sh --open fm
[ "$(cat "$tmp/arguments" 2>/dev/null)" = "--open fm" ] ||
    fail "on a desktop" "the program was not given --open fm"
start "--help" -u DISPLAY -u WAYLAND_DISPLAY ../../tree/run.sh --help

# Without a display: its own Xvfb, and the screenshot in the source tree's build folder.
start "without a display" -u DISPLAY -u WAYLAND_DISPLAY ../../tree/run.sh
shot=$(tail -n 1 "$tmp/said")
[ "$shot" = "$tree/build/zepha-screenshot.png" ] ||
    fail "without a display" "it printed \"$shot\" as the screenshot's path"
[ -s "$tree/build/zepha-screenshot.png" ] || fail "without a display" "no screenshot in $tree/build"
[ -z "$(ls -A "$caller")" ] ||
    fail "without a display" "it left $(ls -A "$caller") in the caller's folder"

# The virtual screen's size: ZEPHA_XVFB_SCREEN, and a value that is no size stops before anything.
start "a smaller screen" -u DISPLAY -u WAYLAND_DISPLAY ZEPHA_XVFB_SCREEN=1024x768x24 ../../tree/run.sh
size=$(identify -format '%wx%h' "$tree/build/zepha-screenshot.png" 2>/dev/null)
[ "$size" = "1024x768" ] || fail "a smaller screen" "the screenshot is $size, not 1024x768"
rm -f "$tmp/started-in"
if (cd "$caller" && env -u DISPLAY -u WAYLAND_DISPLAY ZEPHA_XVFB_SCREEN=big ../../tree/run.sh \
    >"$tmp/said" 2>&1); then
    fail "a screen that is no size" "run.sh ended well"
fi
grep -q "ZEPHA_XVFB_SCREEN=big is no screen size" "$tmp/said" ||
    fail "a screen that is no size" "it said: $(cat "$tmp/said")"
[ ! -f "$tmp/started-in" ] || fail "a screen that is no size" "the program started"

[ "$failures" -eq 0 ] && echo "run.sh: all cases pass"
[ "$failures" -eq 0 ]
