#!/usr/bin/env bash
# A seed takes the same steps every time: the monkey runs one seed three times at once, for a few
# hundred steps, twice as it runs and once without its check of what the active editor shows
# (which must change nothing the user does next); the steps each run prints, with what came of
# them, must be the same. On a 1024x768 screen, as scripts/monkey.sh runs this seed.
#   monkey_repeat_test.sh MONKEY [SEED] [STEPS]
set -uo pipefail
monkey=$1
seed=${2:-19}
steps=${3:-300}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap '[ -n "${ZEPHA_KEEP:-}" ] || rm -rf "$out"' EXIT

run() {
    ZEPHA_XVFB_WM=1 ZEPHA_XVFB_SCREEN=1024x768x24 "$here/../support/run_on_xvfb.sh" "$monkey" \
        --seed "$seed" --steps "$steps" --seconds 0 --verbose "$@"
}
run >"$out/first.log" 2>&1 &
sleep 1
run >"$out/second.log" 2>&1 &
sleep 1
run --no-show-check >"$out/unchecked.log" 2>&1 &
wait

failures=0
for r in first second unchecked; do
    if ! grep -q "^monkey: seed $seed: no fault" "$out/$r.log"; then
        echo "FAIL: the $r run of seed $seed did not end well; its end:"
        tail -40 "$out/$r.log"
        failures=$((failures + 1))
    fi
    # The steps and what came of them.
    grep -E '^monkey: (#[0-9]+ |    -> )' "$out/$r.log" >"$out/$r.steps"
done
taken=$(grep -c '^monkey: #' "$out/first.steps")
if [ "$taken" -lt "$steps" ]; then
    echo "FAIL: the first run took $taken steps, not $steps"
    failures=$((failures + 1))
fi
for r in second unchecked; do
    if ! diff "$out/first.steps" "$out/$r.steps" >"$out/$r.diff"; then
        echo "FAIL: the $r run of seed $seed parts from the first; the first difference:"
        head -12 "$out/$r.diff"
        failures=$((failures + 1))
    fi
done
if [ "$failures" -gt 0 ]; then
    echo "$failures failures"
    exit 1
fi
echo "ok: seed $seed took the same $taken steps three times"
