#!/usr/bin/env bash
# Runs the platform example on a real X server (started by with_xvfb.sh), clicks and types with
# xdotool, and checks from the program's log and from a dump of the X screen that the input arrived
# and that a click in the popup left the focus in the main window.
#   platform_example_e2e.sh EXAMPLE_BINARY XWD_PROBE
set -euo pipefail
example=$1
probe=$2
work=$(mktemp -d)
log=$work/log
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- program log ---"
  cat "$log"
  exit 1
}

# wait_for PATTERN: waits up to 10 s for a line of the log to match.
wait_for() {
  for _ in $(seq 100); do
    grep -qE "$1" "$log" && return 0
    sleep 0.1
  done
  fail "the log never showed: $1"
}

# geometry NAME: the latest screen rectangle the program reported for NAME, as "x y w h".
geometry() { grep -E "^at $1 " "$log" | tail -n 1 | cut -d' ' -f3-; }

KAVRO_BACKEND=native "$example" --log >"$log" 2>&1 &
pid=$!
wait_for '^focus pad'
wait_for '^at popup '
sleep 0.5  # the window manager may still move the main window into place

read -r px py _ _ <<<"$(geometry pad)"
xdotool mousemove $((px + 10)) $((py + 8)) click 1
wait_for '^click pad '
xdotool type --delay 30 abc
wait_for 'text=abc$'

read -r qx qy _ _ <<<"$(geometry popup)"
xdotool mousemove $((qx + 30)) $((qy + 30)) click 1
wait_for '^popup click 1 focus=pad$'
# The popup took neither the activation nor the focus: typing still reaches the pad.
xdotool type --delay 30 d
wait_for 'text=abcd$'
grep -q '^focus left pad' "$log" && fail "the pad lost the focus on the way"

sleep 0.3
xwd -root -silent >"$work/screen.xwd"
chosen=$("$probe" "$work/screen.xwd" pixel $((qx + 60)) $((qy + 30)))
[ "$chosen" = "000080" ] || fail "the chosen popup item shows $chosen, not the highlight colour"
ink=$("$probe" "$work/screen.xwd" dark "$px" "$py" $((px + 60)) $((py + 18)) 100)
[ "$ink" -gt 20 ] || fail "the pad shows no typed text on the X screen ($ink dark pixels)"
echo "platform example e2e: input arrived, popup kept the focus where it was"
