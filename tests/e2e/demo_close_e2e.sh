#!/usr/bin/env bash
# Closes the demo as a user does, several times over, on a real X server (started by with_xvfb.sh
# --wm): drops the colour form, picks a colour, then closes the main window with the title bar's
# close button or with Alt+F4. Every run must end by itself with status 0 and without an X error.
# Races between the program's X connections show when the server is slow to serve them, so the
# rounds run beside low-priority busy loops, one a processor.
#   demo_close_e2e.sh DEMO_BINARY [ROUNDS]
set -euo pipefail
demo=$1
rounds=${2:-4}
work=$(mktemp -d)
pid=
busy=()
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  for b in "${busy[@]}"; do kill "$b" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/log" ] && sed 's/^/  demo: /' "$work/log"
  exit 1
}

# wait_for_exit SECONDS: sets `status` to the demo's exit status, or fails when it is still
# running. Not in a subshell: only this shell can wait for the demo it started.
wait_for_exit() {
  for _ in $(seq $((${1} * 20))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" || status=$?
      pid=
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# One round: start, drop the colour form, pick Purple, close with $1 (button or alt-f4).
round() {
  local how=$1
  KAVRO_BACKEND=native "$demo" >"$work/log" 2>&1 &
  pid=$!
  local win
  win=$(timeout 10 xdotool search --sync --onlyvisible --name '^Kavro Drop List Demo v1.6$' | head -n 1)
  [ -n "$win" ] || fail "the main window did not show"
  sleep 0.4
  local X Y
  X=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {print $4}')
  Y=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/ {print $4}')
  # The drop button at the right of KavroDropEdit1 (435, 320, 121 x 26 in the client area); the
  # colour form drops below the edit, Purple heads its radio group's second column.
  xdotool mousemove $((X + 435 + 121 - 12)) $((Y + 320 + 13)) click 1
  sleep 0.4
  xdotool mousemove $((X + 435 + 3 + 91)) $((Y + 320 + 25 + 55)) click 1
  sleep 0.3
  case $how in
    button)
      # openbox puts the close button at the right end of the title bar, above the client.
      local width extents right top
      width=$(xwininfo -id "$win" | awk '/Width:/ {print $2}')
      extents=$(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
      read -r _ right top _ <<<"$extents"
      xdotool mousemove $((X + width + right - 10)) $((Y - top / 2)) click 1
      ;;
    alt-f4)
      xdotool mousemove $((X + 200)) $((Y + 10)) key alt+F4
      ;;
  esac
  local status
  wait_for_exit 10 || fail "round $2 ($how): the demo was still running 10 s after the close"
  [ "$status" = 0 ] || fail "round $2 ($how): the demo ended with status $status"
  if grep -q "X Error" "$work/log"; then fail "round $2 ($how): an X error was reported"; fi
}

for _ in $(seq "$(nproc)"); do
  nice -n 19 sh -c 'while :; do :; done' &
  busy+=($!)
done
for i in $(seq "$rounds"); do
  round button "$i"
  round alt-f4 "$i"
done
echo "demo close e2e: $rounds rounds each of the close button and Alt+F4 ended with status 0"
