#!/usr/bin/env bash
# The player's headless runs as programs linked with it end: 0 when the run went through, 1 when
# the script failed or left the run stuck in a modal loop, 2 when its options are used wrongly; a
# platform-level program gets its screenshot too.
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
expect_status 2 "$demo" --png "$work/demo.png"
expect_status 2 "$demo" --headless --play
# Ends with the error that names the line, not by waiting for input that never comes.
expect_output() {
  if ! grep -qF "$1" "$work/out.txt"; then
    echo "FAIL: the output lacks \"$1\":"
    cat "$work/out.txt"
    failed=1
  fi
}
printf 'click deModal.button\nexpect deModal dropped true\n' >"$work/stuck.script"
expect_status 1 "$demo" --headless --drop-edit-cases --play "$work/stuck.script"
expect_output 'line 1: the script ended inside a modal loop that this line opened: the modal form frmDropPick still waits for input'
# The drop edit cases show only when asked for.
printf 'expect frmDropEditCases visible true\n' >"$work/cases.script"
expect_status 0 "$demo" --headless --drop-edit-cases --play "$work/cases.script"
expect_status 1 "$demo" --headless --play "$work/cases.script"
expect_output 'line 1: no form or component named "frmDropEditCases"'
rm -f "$work/platform.png"
expect_status 0 "$platform_example" --headless --png "$work/platform.png"
if [ ! -s "$work/platform.png" ]; then
  echo "FAIL: the platform example wrote no screenshot"
  failed=1
fi
exit $failed
