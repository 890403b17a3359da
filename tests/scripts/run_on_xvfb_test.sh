#!/usr/bin/env bash
# The private X server of a test: ZEPHA_XVFB_DISPLAY is the first display number tried. A taken
# one is passed over for the next free one, runs that start together from one number each get a
# display of their own, and a value that is no number stops the run before the command.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
run_on_xvfb="$here/../support/run_on_xvfb.sh"
tmp=$(mktemp -d)
holder=
trap '[ -f "$tmp/holder-pid" ] && kill "$(cat "$tmp/holder-pid")" 2>/dev/null
    [ -n "$holder" ] && wait "$holder"; rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL ($1): $2"
    failures=$((failures + 1))
}

# The command of a run: the display it got, once a client has reached the server there.
probe=(sh -c 'xprop -root >/dev/null && echo "$DISPLAY"')

for value in x 7a :: -1; do
    out=$(ZEPHA_XVFB_DISPLAY=$value "$run_on_xvfb" sh -c 'echo ran' 2>&1)
    status=$?
    [ "$status" -ne 0 ] || fail "ZEPHA_XVFB_DISPLAY=$value" "the run ended with status 0"
    grep -qF "ZEPHA_XVFB_DISPLAY=$value is no display number" <<<"$out" ||
        fail "ZEPHA_XVFB_DISPLAY=$value" "no message names the value: $out"
    ! grep -q '^ran$' <<<"$out" || fail "ZEPHA_XVFB_DISPLAY=$value" "the command ran"
done

# got NAME FILE FROM: the display number in FILE, into $n; it must be FROM or above, and below
# 99 (the first number without the variable) where FROM is far enough below it.
got() {
    n=$(sed -n 's/^:\([0-9]*\)$/\1/p' "$2" 2>/dev/null)
    if [ -z "$n" ]; then
        fail "$1" "the command did not run on a display: $(cat "$2" 2>/dev/null)"
    elif [ "$n" -lt "$3" ]; then
        fail "$1" "it ran on :$n, below :$3"
    elif [ "$3" -lt 90 ] && [ "$n" -ge 99 ]; then
        fail "$1" "it ran on :$n: the search did not start from :$3"
    fi
}

# A run that holds its display until the end of the test: the runs below start from its number.
# Its own search starts where the user placed the tests' servers, else from 0 (the lowest free
# number), away from 99 where they start without the variable.
from=${ZEPHA_XVFB_DISPLAY:-0}
[[ "$from" =~ ^:?[0-9]+$ ]] || { echo "FAIL: ZEPHA_XVFB_DISPLAY=$from is no display number"; exit 1; }
from=$((10#${from#:}))
ZEPHA_XVFB_DISPLAY=$from "$run_on_xvfb" \
    sh -c 'echo "$DISPLAY" >"$1/taken.new" && mv "$1/taken.new" "$1/taken" &&
        echo $$ >"$1/holder-pid" && exec sleep 300' _ "$tmp" >/dev/null 2>&1 &
holder=$!
for _ in $(seq 200); do
    [ -f "$tmp/taken" ] && [ -f "$tmp/holder-pid" ] && break
    kill -0 "$holder" 2>/dev/null || break
    sleep 0.05
done
got "the run that holds a display" "$tmp/taken" "$from"
[ -n "$n" ] || exit 1
taken=$n

for wm in "" 1; do
    name="first display taken${wm:+, with a window manager}"
    ZEPHA_XVFB_WM=$wm ZEPHA_XVFB_DISPLAY=":$taken" "$run_on_xvfb" "${probe[@]}" >"$tmp/alone" 2>&1
    got "$name" "$tmp/alone" $((taken + 1))
done

# Three runs at once from the same number, as ctest -j and the monkey start them: each waits
# until all three are up, so that none can take a display another has left; then each must be on
# a display of its own.
together=(sh -c 'touch "$2/up-$1" &&
    for _ in $(seq 200); do [ -e "$2/up-1" ] && [ -e "$2/up-2" ] && [ -e "$2/up-3" ] && break
        sleep 0.05; done && xprop -root >/dev/null && echo "$DISPLAY"' _)
runs=()
for i in 1 2 3; do
    ZEPHA_XVFB_DISPLAY=$taken "$run_on_xvfb" "${together[@]}" "$i" "$tmp" >"$tmp/together-$i" 2>&1 &
    runs+=($!)
done
wait "${runs[@]}"
numbers=()
for i in 1 2 3; do
    got "run $i of 3 at once" "$tmp/together-$i" $((taken + 1))
    numbers+=("$n")
done
[ "$(printf '%s\n' "${numbers[@]}" | sort -u | grep -c .)" -eq 3 ] ||
    fail "three at once" "not three displays of their own: ${numbers[*]}"

[ "$failures" -eq 0 ] && echo "run_on_xvfb.sh: all cases pass"
[ "$failures" -eq 0 ]
