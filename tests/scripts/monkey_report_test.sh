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

# The check of what an editor shows sees a store that is missing: from step 2 the options editor's
# check boxes and lists store nothing when clicked, and the run fails with the check's report,
# naming such a control of frm_option, within a few hundred steps (seed 32: step 168, 17 s); the
# same steps without the planted fault find nothing.
out=$(ZEPHA_XVFB_WM=1 "$here/../support/run_on_xvfb.sh" "$monkey" --seed 32 --steps 600 \
    --seconds 0 --fault-at 2:options-store 2>&1)
status=$?
found=$(grep -oE '^monkey: FAILED on seed 32 at step [0-9]+: frm_option does not show what its '\
'bytes give' <<<"$out" | grep -oE 'step [0-9]+' | grep -oE '[0-9]+')
if [ "$status" -eq 0 ] || [ -z "$found" ]; then
    fail options-store "no report of frm_option not showing what its bytes give"
elif ! grep -qE '^    frm_option/(Check|Combo)_[A-Za-z_]+ shows ".*", its bytes give ".*"$' <<<"$out"; then
    fail options-store "the report names no check box or list of frm_option"
elif ! grep -qF "to repeat it: scripts/monkey.sh 0 32 --steps $found --fault-at 2:options-store" \
    <<<"$out"; then
    fail options-store "no command to repeat the run up to step $found"
else
    clean=$(ZEPHA_XVFB_WM=1 "$here/../support/run_on_xvfb.sh" "$monkey" --seed 32 --steps "$found" \
        --seconds 0 2>&1) || fail options-store "the same $found steps without the planted fault failed"
fi
if [ "$failures" -gt 0 ]; then
    echo "--- the run's output, its end:"
    tail -60 <<<"${clean:-$out}"
    echo "$failures failures"
    exit 1
fi
echo "ok"
