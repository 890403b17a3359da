#!/usr/bin/env bash
# The monkey's report of a fault, for each way a run ends badly: a fault planted at step 30 ends
# the run with a status that is not 0 and a report that names the seed, the step and what went
# wrong, the steps up to it (numbered, the first among them, the planted one last) and the
# command that repeats the run up to that step, with the option that planted it. A hang also
# shows where the program stands.
#   monkey_report_test.sh MONKEY SANITIZED (ON when the monkey is built with the sanitizers)
set -uo pipefail
monkey=$1
sanitized=${2:-OFF}
here=$(cd "$(dirname "$0")" && pwd)
failures=0

fail() {
    echo "FAIL ($1): $2"
    failures=$((failures + 1))
}

# planted KIND WHAT [MORE]: the run with KIND planted reports WHAT (and MORE, a further text).
planted() {
    local kind=$1 what=$2 more=${3:-} out status
    out=$(ZEPHA_XVFB_WM=1 "$here/../support/run_on_xvfb.sh" "$monkey" --seed 11 --steps 100 \
        --hang-seconds 5 --fault-at "30:$kind" 2>&1)
    status=$?
    [ "$status" -ne 0 ] || fail "$kind" "the run ended with status 0"
    grep -qF "monkey: FAILED on seed 11 at step 30: $what" <<<"$out" ||
        fail "$kind" "no report of seed 11, step 30 and \"$what\""
    grep -qE '^    #1 start the program$' <<<"$out" || fail "$kind" "the first step is not listed"
    grep -qE "^    #30 a planted fault: $kind\$" <<<"$out" ||
        fail "$kind" "the planted step is not listed"
    # The steps, not the frames of a stack the sanitizer prints ("#0 0x...").
    [ "$(grep -E '^    #[0-9]+ ' <<<"$out" | grep -cvE '^    #[0-9]+ 0x')" -eq 30 ] ||
        fail "$kind" "not 30 steps listed"
    grep -qF "to repeat it: scripts/monkey.sh 0 11 --steps 30 --fault-at 30:$kind" <<<"$out" ||
        fail "$kind" "no command to repeat the run up to step 30"
    if [ -n "$more" ]; then
        grep -qF "$more" <<<"$out" || fail "$kind" "no \"$more\""
    fi
    if [ "$failures" -gt 0 ]; then
        echo "--- the run's output, its end:"
        tail -60 <<<"$out"
    fi
}

planted abort "crash" "fatal signal 6"
planted widget "a widget deleted while Qt still delivers an event to it: DoomedWidget"
planted hang "hang" "where the main thread is:"
if [ "$sanitized" = ON ]; then
    planted heap "a sanitizer's report" "heap-use-after-free"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "ok"
