# What the end-to-end scripts of the native demo share, sourced after `set -euo pipefail` with
# `demo` (the demo binary) and `probe` (xwd_probe) set: a work folder and the demo's process, both
# cleaned up on exit (with any process added to `also_started`), failing with the demo's log,
# captures of the X screen and their pixels, starting the demo, and closing it as a user does.
work=$(mktemp -d)
pid=
also_started=()
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; fi
  for other in "${also_started[@]}"; do kill "$other" 2>/dev/null && wait "$other" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/log" ] && sed 's/^/  demo: /' "$work/log"
  exit 1
}
# A capture of the whole X screen; E2E_KEEP=PREFIX keeps each as PREFIX.N.xwd.
shots=0
snap() {
  xwd -root -silent >"$work/screen.xwd"
  [ -n "${E2E_KEEP:-}" ] && cp "$work/screen.xwd" "$E2E_KEEP.$((++shots)).xwd"
  return 0
}
pixel() { "$probe" "$work/screen.xwd" pixel "$1" "$2"; }
count() { "$probe" "$work/screen.xwd" count "$@"; }
dark() { "$probe" "$work/screen.xwd" dark "$@" 100; }

# Starts the native demo and waits for its main window: `win`, and its client area's origin on
# the screen in X and Y.
start_demo() {
  KAVRO_BACKEND=native "$demo" >"$work/log" 2>&1 &
  pid=$!
  win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Kavro Drop List Demo v1.6$' | head -n 1)
  [ -n "$win" ] || fail "the main window did not show"
  sleep 0.7
  X=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {print $4}')
  Y=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/ {print $4}')
}

# close_by_alt_f4 SUMMARY: Alt+F4 over the main window must end the demo with status 0 and no X
# error; then SUMMARY is printed and the script ends.
close_by_alt_f4() {
  xdotool mousemove $((X + 200)) $((Y + 10)) key alt+F4
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" || status=$?
      pid=
      [ "$status" = 0 ] || fail "the demo ended with status $status after Alt+F4"
      if grep -q "X Error" "$work/log"; then fail "an X error was reported"; fi
      echo "$1"
      exit 0
    fi
    sleep 0.1
  done
  fail "the demo did not end after Alt+F4"
}
