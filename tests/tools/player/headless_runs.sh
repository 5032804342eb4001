#!/usr/bin/env bash
# The player's headless runs as programs linked with it end: 0 when the run went through, 1 when
# the script failed, 2 when its options are used wrongly; a platform-level program gets its
# screenshot too.
#
#   headless_runs.sh DEMO PLATFORM_EXAMPLE WORK_DIR
set -uo pipefail
demo=$1
platform_example=$2
work=$3
mkdir -p "$work"
failed=0

expect_status() {
  local want=$1
  shift
  "$@" >"$work/out.txt" 2>&1
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $* ended with $got, not $want:"
    cat "$work/out.txt"
    failed=1
  fi
}

printf 'expect KavroDropEdit1 dropped true\n' >"$work/failing.script"
expect_status 1 "$demo" --headless --play "$work/failing.script"
expect_status 1 "$demo" --headless --play "$work/missing.script"
expect_status 1 "$demo" --headless --play "$work"
grep -q "cannot read the script $work: it is a directory" "$work/out.txt" || {
  echo "FAIL: a folder given to --play is not named as the fault:"
  cat "$work/out.txt"
  failed=1
}
# The screenshot is written after a failed script too, and its error is said once.
rm -f "$work/failed.png"
expect_status 1 "$demo" --headless --play "$work/failing.script" --png "$work/failed.png"
if [ ! -s "$work/failed.png" ]; then
  echo "FAIL: no screenshot after the failed script"
  failed=1
fi
expect_status 1 "$demo" --headless --png "$work"
if [ "$(grep -c "cannot write" "$work/out.txt")" != 1 ] || ! grep -q "^cannot write $work: it is a directory" "$work/out.txt"; then
  echo "FAIL: a screenshot into a folder is not reported in one plain line:"
  cat "$work/out.txt"
  failed=1
fi
expect_status 2 "$demo" --png "$work/demo.png"
expect_status 2 "$demo" --headless --play
rm -f "$work/platform.png"
expect_status 0 "$platform_example" --headless --png "$work/platform.png"
if [ ! -s "$work/platform.png" ]; then
  echo "FAIL: the platform example wrote no screenshot"
  failed=1
fi
exit $failed
