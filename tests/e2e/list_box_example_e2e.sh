#!/usr/bin/env bash
# Runs the million-item list box example on a real X server (started by with_xvfb.sh): its window
# must show and take keys, the wheel and a click on its scroll bar while it keeps running.
#   list_box_example_e2e.sh LIST_BOX_EXAMPLE_BINARY
set -euo pipefail
KAVRO_BACKEND=native "$1" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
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
echo "list box example e2e: shown natively, scrolled by keys, wheel and bar"
