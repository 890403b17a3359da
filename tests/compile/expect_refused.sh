#!/usr/bin/env bash
# Builds TARGET in BUILD_FOLDER and passes only when the compiler refuses it with a message that
# matches PATTERN: a build that goes through, or fails for another reason, fails the test.
set -u
cmake=$1 build=$2 target=$3 pattern=$4
out=$("$cmake" --build "$build" --target "$target" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
    echo "$target compiled: the rule it breaks is not held by the compiler"
    exit 1
fi
if ! grep -qE "$pattern" <<<"$out"; then
    echo "$target was refused, but not for the reason expected ($pattern):"
    echo "$out" | grep -E "error" | head -20
    exit 1
fi
echo "$target refused, as it must be:"
grep -E "error" <<<"$out" | head -3
