#!/usr/bin/env bash
# Runs the monkey (tests/monkey): seeded random user input through the program's real windows, with
# the emulated radio on COM1 and the real message boxes, in the build with AddressSanitizer and
# UBSan (build/test, built here as test.sh builds it), each run on its own Xvfb with a window
# manager.
#
#   scripts/monkey.sh SECONDS SEED   that seed for SECONDS (0: no time limit)
#   scripts/monkey.sh SECONDS        new seeds for SECONDS in all, several at a time, each seed
#                                    for at most ZEPHA_MONKEY_SEED_SECONDS (default 300)
#   ZEPHA_MONKEY_SEEDS="1 2 3" scripts/monkey.sh SECONDS   those seeds, each for SECONDS
#   scripts/monkey.sh 0 SEED --steps N   the seed's first N steps, however long they take: the
#                                    command a failed run prints to repeat it up to its fault
#
# Options after the seconds and the seed go to the monkey (zepha-monkey --help): --steps N,
# --no-show-check, --fault-at N:KIND, --verbose (every step as it is taken).
#
# A run fails on a crash, a sanitizer's report, a hang or an editor that does not show what its
# bytes give; it prints its seed, its last steps and the command that repeats it, and the script
# prints them again at the end and fails. A seed takes the same steps every time (see
# docs/ARCHITECTURE.md, "Reliability"). One seed in four (SEED % 4 == 3) runs on a 1024x768
# screen, the others on 1280x1024; ZEPHA_XVFB_SCREEN (1024x768x24, say) sets it for all. Every
# run's log is kept in build/test/monkey. JOBS limits the build's parallel jobs (default: all
# cores); ZEPHA_MONKEY_JOBS sets how many runs go at once (default: half of JOBS). Each run's
# Xvfb takes the first free display number from 99, or from ZEPHA_XVFB_DISPLAY (7 or :7) when that
# is set.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
seed=
if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+$ ]]; then
    seed=$1
    shift
fi
# The rest goes to the monkey.
export ZEPHA_MONKEY_OPTIONS="$*"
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
    local s=$1 t=$2 log="$logs/seed-$1.log" result=ok screen=${ZEPHA_XVFB_SCREEN:-}
    if [ -z "$screen" ]; then
        screen=1280x1024x24
        [ $(( s % 4 )) -eq 3 ] && screen=1024x768x24
    fi
    # Runs that start together each want a display; a moment apart, each finds a free one.
    sleep $(( s % 4 ))
    # shellcheck disable=SC2086 # the monkey's options, word by word
    if ! ZEPHA_XVFB_SCREEN=$screen tests/support/run_on_xvfb.sh \
        "$build/tests/monkey/zepha-monkey" --seed "$s" --seconds "$t" $ZEPHA_MONKEY_OPTIONS \
        >"$log" 2>&1; then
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
    if [ "$seconds" -le 0 ]; then
        echo "monkey.sh: new seeds need a time (SECONDS above 0)" >&2
        exit 2
    fi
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
if [ "$each" -gt 0 ]; then
    echo "monkey: ${#seeds[@]} runs of ${each} s, ${at_once} at a time: about" \
        "$(( rounds * (each + 5) )) s (built in $(( built - start )) s); logs in $logs"
else
    echo "monkey: ${#seeds[@]} runs with no time limit (built in $(( built - start )) s);" \
        "logs in $logs"
fi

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
if [ "$each" -gt 0 ]; then
    echo "monkey: ${#seeds[@]} runs of ${each} s, $failed failed ($(( $(date +%s) - start )) s in all)"
else
    echo "monkey: ${#seeds[@]} runs, $failed failed ($(( $(date +%s) - start )) s in all)"
fi
[ "$failed" -eq 0 ]
