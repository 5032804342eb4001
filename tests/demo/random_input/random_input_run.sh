#!/usr/bin/env bash
# One random-input run of the demo: writes the seeded script, plays it in a strict headless run
# with the drop edit cases shown, and fails on a failed or stuck run, a crash, a sanitizer report,
# an exception that reached the application, or windows, hooks or timers left behind.
#
#   random_input_run.sh GENERATOR DEMO WORK_DIR EVENTS SEED FORM...
#   (KAVRO_RANDOM_EVENTS and KAVRO_RANDOM_SEED replace EVENTS and SEED)
set -uo pipefail
generator=$1
demo=$2
work=$3
events=${KAVRO_RANDOM_EVENTS:-$4}
seed=${KAVRO_RANDOM_SEED:-$5}
shift 5
mkdir -p "$work"
script="$work/random-$seed-$events.script"
"$generator" --seed "$seed" --events "$events" "$@" >"$script" || exit 1

# Far more than a run takes (a few milliseconds an event); past it the demo has stopped answering.
limit=$((120 + events / 20))
started=$SECONDS
timeout --kill-after=10 "$limit" "$demo" --headless --strict --drop-edit-cases --play "$script" --out "$work" \
  >"$work/out.txt" 2>"$work/err.txt"
status=$?
echo "$events random events, seed $seed: status $status after $((SECONDS - started)) s (script: $script)"
failed=0
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "FAIL: the demo stopped answering: no end within $limit s"
  failed=1
elif [ "$status" -ne 0 ]; then
  echo "FAIL: the run ended with status $status"
  failed=1
fi
if grep -qE "Sanitizer|runtime error:|terminate called|exception" "$work/err.txt"; then
  echo "FAIL: a report on the error stream"
  failed=1
fi
if ((failed)); then
  tail -n 60 "$work/err.txt"
  echo "replay: KAVRO_RANDOM_SEED=$seed KAVRO_RANDOM_EVENTS=$events ctest -R demo_random_input --output-on-failure"
fi
exit $failed
