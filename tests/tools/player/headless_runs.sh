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
# A bad environment or no display: one line saying what is wrong and what to do, and status 2.
expect_one_line() {
  if [ "$(wc -l <"$work/out.txt")" != 1 ] || ! grep -q "$1" "$work/out.txt"; then
    echo "FAIL: expected one line about '$1':"
    cat "$work/out.txt"
    failed=1
  fi
}
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u KAVRO_BACKEND -u KAVRO_HEADLESS_SIZE)
expect_status 2 "${nodisplay[@]}" KAVRO_BACKEND=bogus "$demo"
expect_one_line "KAVRO_BACKEND must be 'headless' or 'native', not 'bogus'"
for size in abc 0x0; do
  expect_status 2 "${nodisplay[@]}" KAVRO_HEADLESS_SIZE=$size "$demo" --headless --play "$work/failing.script"
  expect_one_line "KAVRO_HEADLESS_SIZE must be WIDTHxHEIGHT"
done
for scale in 3 1.3 x; do
  expect_status 2 "${nodisplay[@]}" KAVRO_SCALE=$scale "$demo" --headless --play "$work/failing.script"
  expect_one_line "KAVRO_SCALE must be 1, 1.25, 1.5 or 2, not '$scale'"
done
expect_status 2 "${nodisplay[@]}" KAVRO_FONT_SMOOTHING=maybe "$demo" --headless --play "$work/failing.script"
expect_one_line "KAVRO_FONT_SMOOTHING must be 'on' or 'off', not 'maybe'"
expect_status 2 "$demo" --headless --scale 0.5
expect_output "scale must be 1, 1.25, 1.5 or 2, not '0.5'"
expect_status 2 "${nodisplay[@]}" KAVRO_BACKEND=native "$demo"
expect_one_line "no display could be opened: set DISPLAY"
expect_status 2 "${nodisplay[@]}" "$demo"
expect_one_line "no display to show windows on.*--headless --play SCRIPT"
expect_status 2 "${nodisplay[@]}" KAVRO_BACKEND=headless "$platform_example"
expect_one_line "KAVRO_BACKEND=headless runs need --headless"

# A strict run fails on what the program still holds at its end; the demo lets go of everything.
expect_status 0 "$demo" --headless --strict --drop-edit-cases --play "$work/cases.script"
expect_status 1 "$platform_example" --headless --strict
expect_output 'strict run: left behind at the end: '

rm -f "$work/platform.png"
expect_status 0 "$platform_example" --headless --png "$work/platform.png"
if [ ! -s "$work/platform.png" ]; then
  echo "FAIL: the platform example wrote no screenshot"
  failed=1
fi
exit $failed
