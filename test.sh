#!/usr/bin/env bash
# Installs what is missing, builds a Debug build with AddressSanitizer and UBSan, runs every test.
# --no-sanitizers builds build/plain, a Debug build without them, and runs the tests there (not the
# monkey nor the fuzz targets, which run in the sanitizer builds).
set -euo pipefail
cd "$(dirname "$0")"

sanitize=ON
case "${1:-}" in
"") ;;
--no-sanitizers) sanitize=OFF ;;
*)
    echo "usage: test.sh [--no-sanitizers]" >&2
    exit 2
    ;;
esac

# A fuzzer's artifact (crash-*, leak-*, timeout-*, oom-*, slow-unit-*) belongs in a bug report or,
# reduced, in fuzz/corpus as a seed; committed anywhere else it is a mistake.
artifacts=$(git ls-files -- ':(glob)**/crash-*' ':(glob)**/leak-*' ':(glob)**/timeout-*' \
    ':(glob)**/oom-*' ':(glob)**/slow-unit-*' 2>/dev/null || true)
if [ -n "$artifacts" ]; then
    echo "test.sh: fuzzer artifacts are tracked by git; remove them (git rm) or turn them into seeds under fuzz/corpus/<target>/:" >&2
    printf '    %s\n' $artifacts >&2
    exit 1
fi

scripts/deps.sh

# JOBS limits the parallel build and test jobs (default: all cores).
jobs=${JOBS:-$(nproc)}
export JOBS=$jobs

build=build/test
[ "$sanitize" = ON ] || build=build/plain
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEPHA_SANITIZE=$sanitize
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs"
[ "$sanitize" = ON ] || exit 0

# The monkey: random user input through the real windows, seeds 1 to 4 for 300 steps each on Xvfb
# (about 45 s, four at a time): a count of steps, not of seconds, so that every machine takes the
# same steps. scripts/monkey.sh SECONDS runs new seeds longer, scripts/monkey.sh SECONDS SEED one.
ZEPHA_MONKEY_SEEDS="1 2 3 4" scripts/monkey.sh 0 --steps 300

# The fuzz targets, each for a bounded time, when clang and libFuzzer are there (scripts/deps.sh
# installs them): scripts/fuzz.sh SECONDS runs them longer.
if command -v clang++-14 >/dev/null && compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
    scripts/fuzz.sh 20
fi
