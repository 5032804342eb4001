#!/usr/bin/env bash
# Runs the form example on a real X server (started by with_xvfb.sh): its window must show, and
# Return (the form's default button, Close) must end the program cleanly.
#   form_example_e2e.sh FORM_EXAMPLE_BINARY
set -euo pipefail
KAVRO_BACKEND=native "$1" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
timeout 10 xdotool search --sync --name '^Form example$' >/dev/null
sleep 0.5
xdotool key Return
for _ in $(seq 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "form example e2e: shown natively, closed by its default button"
    exit 0
  fi
  sleep 0.1
done
echo "FAIL: the form example did not end after Return"
exit 1
