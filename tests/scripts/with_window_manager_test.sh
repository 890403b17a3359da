#!/usr/bin/env bash
# The window manager the desktop tests run with: the command runs once it is up, also when its
# first start cannot open the display; when none comes up the command does not run and the
# script says why.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
real=$(command -v openbox) || { echo "FAIL: openbox is not installed (Debian package openbox)"; exit 1; }
failures=0

# In $tmp/bin, openbox that fails its first FAILS starts as openbox does when it cannot open the
# display, and then is the real one.
failingStarts() {
    rm -rf "$tmp/bin" "$tmp/starts"
    mkdir -p "$tmp/bin"
    cat >"$tmp/bin/openbox" <<EOF
#!/usr/bin/env bash
n=\$((\$(cat "$tmp/starts" 2>/dev/null || echo 0) + 1))
echo \$n >"$tmp/starts"
if [ \$n -le $1 ]; then
    echo "Openbox-Message: Failed to open the display from the DISPLAY environment variable." >&2
    exit 1
fi
exec "$real" "\$@"
EOF
    chmod +x "$tmp/bin/openbox"
}

# The command, on a private X server with the window manager as the desktop tests get them: it
# leaves $tmp/ran and says whether a window manager is up.
run() {
    rm -f "$tmp/ran"
    PATH="$tmp/bin:$PATH" ZEPHA_XVFB_WM=1 "$here/../support/run_on_xvfb.sh" \
        bash -c 'touch "$1"; xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" &&
            echo "ran with a window manager"' _ "$tmp/ran" 2>&1
}

# expect NAME FAILS STATUS PATTERN...: with FAILS failing starts the run exits with STATUS and
# says what matches each PATTERN.
expect() {
    local name=$1 fails=$2 want=$3 out got pattern
    shift 3
    failingStarts "$fails"
    out=$(run)
    got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL $name: exit $got, expected $want; it said:"
        echo "$out"
        failures=$((failures + 1))
        return
    fi
    for pattern in "$@"; do
        if ! grep -qE "$pattern" <<<"$out"; then
            echo "FAIL $name: nothing matches /$pattern/ in:"
            echo "$out"
            failures=$((failures + 1))
        fi
    done
}

expect "a first start that cannot open the display" 1 0 "^ran with a window manager$"
if [ "$(cat "$tmp/starts")" != 2 ]; then
    echo "FAIL: openbox was started $(cat "$tmp/starts") times, expected 2"
    failures=$((failures + 1))
fi
expect "no window manager at all" 1000 1 "no window manager came up on display :[0-9]+" \
    "Failed to open the display"
if [ -e "$tmp/ran" ]; then
    echo "FAIL: the command ran without a window manager"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "with_window_manager.sh: all cases pass"
[ "$failures" -eq 0 ]
