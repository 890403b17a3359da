#!/usr/bin/env bash
# Builds the fuzz targets (clang and libFuzzer, build/fuzz) and runs each for SECONDS seconds
# (default 20), several at a time. Before it starts it says how long it will take (the targets,
# the seconds each, how many at a time, the build), at the end how long the build and the runs
# took. New inputs go to build/fuzz/run/corpus, never into the seeds in fuzz/corpus. A crash or a broken property stops the target; the input that shows it is kept
# in build/fuzz/run/artifacts and the script fails. It prints a line for each target as it ends
# (its name, executions, ok or FAILED), then all of them in a table. JOBS limits the build's
# parallel jobs (default: all cores); ZEPHA_FUZZ_JOBS sets how many targets run at once (default:
# half of JOBS).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
cores=${JOBS:-$(nproc)}
jobs=${ZEPHA_FUZZ_JOBS:-$(( cores / 2 > 0 ? cores / 2 : 1 ))}
build=build/fuzz
run=$build/run

start=$(date +%s)
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DZEPHA_FUZZ=ON >/dev/null
mapfile -t targets < "$build/fuzz_targets.txt"
# The targets run in rounds of $jobs, each run a second or two longer than its time; the build
# from scratch takes about 20 s on 8 cores (measured: 19 s, then 149 s for 25 targets of 20 s).
rounds=$(( (${#targets[@]} + jobs - 1) / jobs ))
echo "fuzz: ${#targets[@]} targets, ${seconds} s each, $jobs at a time: about" \
    "$(( rounds * (seconds + 2) )) s to run ($rounds rounds), after the build (about 20 s from" \
    "scratch on 8 cores)"
cmake --build "$build" -j "$cores"
built=$(date +%s)

mkdir -p "$run/corpus" "$run/artifacts" "$run/logs"

# One target's run; prints its line (name, executions, ok or FAILED) as soon as it ends.
fuzz_one() {
    local t=$1 result=ok runs
    mkdir -p "$run/corpus/$t"
    local seeds=()
    [ -d "fuzz/corpus/$t" ] && seeds=("fuzz/corpus/$t")
    # The link targets run whole transfers: a second is far past anything they should need.
    if ! "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$run/artifacts/$t-" "$run/corpus/$t" "${seeds[@]}" \
        >"$run/logs/$t.log" 2>&1; then
        result=FAILED
    fi
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$run/logs/$t.log" | grep -o '[0-9]*$' || true)
    printf '%-24s %12s %s\n' "$t" "${runs:-0}" "$result"
}
export -f fuzz_one
export build run seconds

echo "fuzz: built in $(( built - start )) s; a line as each target ends:"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one "$1"' _ {} |
    tee "$run/results.txt"

failed=0
total=0
echo
printf '%-24s %12s %s\n' target executions result
while read -r t runs result; do
    total=$((total + runs))
    printf '%-24s %12s %s\n' "$t" "$runs" "$result"
    if [ "$result" != ok ]; then
        failed=$((failed + 1))
        grep -E 'property failed|ERROR: |runtime error|Assertion|Test unit written' "$run/logs/$t.log" | head -5 | sed 's/^/    /'
    fi
done < <(sort "$run/results.txt")
done_at=$(date +%s)
echo "fuzz: ${#targets[@]} targets, ${seconds} s each, $total executions, $failed failed" \
    "(build $(( built - start )) s, runs $(( done_at - built )) s, $(( done_at - start )) s in all)"
[ "$failed" -eq 0 ]
