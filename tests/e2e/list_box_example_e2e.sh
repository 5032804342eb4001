#!/usr/bin/env bash
# Runs the million-item list box example on a real X server (started by with_xvfb.sh): its window
# must show and take keys, the wheel and a click on its scroll bar while it keeps running, and end
# with status 0 when the user closes it with Alt+F4.
#   list_box_example_e2e.sh LIST_BOX_EXAMPLE_BINARY
set -euo pipefail
KAVRO_BACKEND=native "$1" &
pid=$!
wid=$(timeout 10 xdotool search --sync --name '^Million-item list box$' | head -1)
sleep 0.5
# A click on an item focuses the list for the keys; the wheel over it; then a click on the lower
# arrow of its scroll bar (the list is 330 x 340 at 10, 10 of the form's client area).
xdotool mousemove --window "$wid" 150 150 click 1
xdotool key End Prior Up
xdotool click 4 click 4 click 5
xdotool mousemove --window "$wid" 330 335 click 1
sleep 0.3
if ! kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the example ended while it was scrolled"
  exit 1
fi
xdotool key alt+F4
for _ in $(seq 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    if [ "$status" != 0 ]; then
      echo "FAIL: the example ended with status $status after Alt+F4"
      exit 1
    fi
    echo "list box example e2e: shown natively, scrolled by keys, wheel and bar, closed by Alt+F4"
    exit 0
  fi
  sleep 0.1
done
echo "FAIL: the example did not end after Alt+F4"
exit 1
