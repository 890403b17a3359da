#!/usr/bin/env bash
# Runs the monkey (tests/monkey): seeded random user input through the program's real windows, with
# the emulated radio on COM1 and the real message boxes, in the build with AddressSanitizer and
# UBSan (build/test, built here as test.sh builds it), each run on its own Xvfb with a window
# manager.
#
#   scripts/monkey.sh SECONDS SEED   that seed for SECONDS (to repeat a run that failed)
#   scripts/monkey.sh SECONDS        new seeds for SECONDS in all, several at a time, each seed
#                                    for at most ZEPHA_MONKEY_SEED_SECONDS (default 300)
#   ZEPHA_MONKEY_SEEDS="1 2 3" scripts/monkey.sh SECONDS   those seeds, each for SECONDS
#
# A run fails on a crash, a sanitizer's report or a hang; it prints its seed and its last steps,
# and the script prints them again at the end and fails. Every run's log is kept in
# build/test/monkey. JOBS limits the build's parallel jobs (default: all cores);
# ZEPHA_MONKEY_JOBS sets how many runs go at once (default: half of JOBS). Each run's Xvfb takes
# the first free display number from 99, or from ZEPHA_XVFB_DISPLAY (7 or :7) when that is set.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
seed=${2:-}
cores=${JOBS:-$(nproc)}
jobs=${ZEPHA_MONKEY_JOBS:-$(( cores / 2 > 0 ? cores / 2 : 1 ))}
per_seed=${ZEPHA_MONKEY_SEED_SECONDS:-300}
build=build/test
logs=$build/monkey

# A value that is no display number would fail every run alike: said once, before the build.
if [ -n "${ZEPHA_XVFB_DISPLAY:-}" ] && ! [[ "$ZEPHA_XVFB_DISPLAY" =~ ^:?[0-9]+$ ]]; then
    echo "monkey.sh: ZEPHA_XVFB_DISPLAY=$ZEPHA_XVFB_DISPLAY is no display number (such as 7 or :7)." >&2
    exit 2
fi

start=$(date +%s)
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEPHA_SANITIZE=ON >/dev/null
fi
cmake --build "$build" -j "$cores" --target zepha-monkey zepha-radio >/dev/null
built=$(date +%s)
mkdir -p "$logs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ZEPHA_XVFB_WM=1

# One run: its log, then a line "SEED ok|FAILED SECONDS".
monkey_one() {
    local s=$1 t=$2 log="$logs/seed-$1.log" result=ok
    # Runs that start together each want a display; a moment apart, each finds a free one.
    sleep $(( s % 4 ))
    if ! tests/support/run_on_xvfb.sh "$build/tests/monkey/zepha-monkey" --seed "$s" \
        --seconds "$t" >"$log" 2>&1; then
        result=FAILED
    fi
    echo "$s $result $t"
}
export -f monkey_one
export build logs

if [ -n "$seed" ]; then
    seeds=("$seed")
    each=$seconds
elif [ -n "${ZEPHA_MONKEY_SEEDS:-}" ]; then
    read -r -a seeds <<<"$ZEPHA_MONKEY_SEEDS"
    each=$seconds
else
    # New seeds until the time is spent: as many runs of up to per_seed seconds as fit.
    each=$(( seconds < per_seed ? seconds : per_seed ))
    rounds=$(( (seconds + each - 1) / each ))
    first=$(( $(date +%s%N) % 1000000000 ))
    seeds=()
    for (( i = 0; i < rounds * jobs; ++i )); do seeds+=($(( first + i ))); done
fi
at_once=$(( ${#seeds[@]} < jobs ? ${#seeds[@]} : jobs ))
rounds=$(( (${#seeds[@]} + at_once - 1) / at_once ))
# Start-up, the end of a run and the start a moment apart take a few seconds on top of its time.
echo "monkey: ${#seeds[@]} runs of ${each} s, ${at_once} at a time: about $(( rounds * (each + 5) )) s" \
    "(built in $(( built - start )) s); logs in $logs"

printf '%s\n' "${seeds[@]}" | xargs -P "$at_once" -I{} bash -c 'monkey_one "$1" "$2"' _ {} "$each" |
    tee "$logs/results.txt"

failed=0
while read -r s result _; do
    [ "$result" = ok ] && continue
    failed=$((failed + 1))
    echo
    echo "monkey: seed $s failed; the end of $logs/seed-$s.log:"
    # The sanitizer's or the monkey's report, and the last steps.
    sed -n '/^==[0-9]*==ERROR\|^monkey: FAILED\|^monkey: fatal\|^monkey: no step/,$p' \
        "$logs/seed-$s.log" | head -150
done <"$logs/results.txt"
echo "monkey: ${#seeds[@]} runs of ${each} s, $failed failed ($(( $(date +%s) - start )) s in all)"
[ "$failed" -eq 0 ]
