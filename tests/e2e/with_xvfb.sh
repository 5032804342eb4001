#!/usr/bin/env bash
# Runs a command on a private X server, optionally under the openbox window manager, and returns
# the command's exit status. The server and the window manager are stopped on every way out.
#   with_xvfb.sh [--wm] -- command [args...]
# E2E_TIMEOUT: seconds the command may run (default 120); then it is stopped and 124 returned.
set -euo pipefail

usage() {
  echo "usage: with_xvfb.sh [--wm] -- command [args...]" >&2
  exit 2
}

with_wm=0
while [ $# -gt 0 ]; do
  case $1 in
    --wm) with_wm=1; shift ;;
    --) shift; break ;;
    *) usage ;;
  esac
done
[ $# -gt 0 ] || usage

need() {
  command -v "$1" >/dev/null || { echo "with_xvfb.sh: $1 is not installed" >&2; exit 2; }
}
need Xvfb
need timeout
[ "$with_wm" = 0 ] || need openbox

work=$(mktemp -d "${TMPDIR:-/tmp}/with_xvfb.XXXXXX")
xvfb_pid=
wm_pid=
command_pid=

stop() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  stop "$command_pid"
  stop "$wm_pid"
  stop "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# fail MESSAGE LOG: reports a start-up failure with the log of the program that failed.
fail() {
  echo "with_xvfb.sh: $1" >&2
  [ -s "$2" ] && sed 's/^/  /' "$2" >&2
  exit 2
}

# Xvfb picks a free display and prints its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display=
for _ in $(seq 200); do
  display=$(head -n 1 "$work/display" 2>/dev/null || true)
  [ -n "$display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start" "$work/xvfb.log"
  sleep 0.05
done
[ -n "$display" ] || fail "Xvfb gave no display number within 10 s" "$work/xvfb.log"
export DISPLAY=":$display"
unset WAYLAND_DISPLAY

if [ "$with_wm" = 1 ]; then
  # The stock configuration without key bindings: otherwise the window manager eats keys such as
  # Alt+Tab and closes windows on Alt+F4 while a test types them.
  rc=$work/rc.xml
  if [ -r /etc/xdg/openbox/rc.xml ]; then
    sed '/<keyboard>/,/<\/keyboard>/c\<keyboard></keyboard>' /etc/xdg/openbox/rc.xml >"$rc"
  else
    cat >"$rc" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard></keyboard>
  <mouse>
    <context name="Frame"><mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind></context>
    <context name="Client"><mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind></context>
    <context name="Titlebar"><mousebind button="Left" action="Drag"><action name="Move"/></mousebind></context>
  </mouse>
</openbox_config>
XML
  fi
  # Waiting for the start-up command, not for the window manager's root properties: those appear
  # before it is ready to manage windows.
  ready=$work/wm-ready
  openbox --sm-disable --config-file "$rc" --startup "touch $ready" >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 200); do
    [ -e "$ready" ] && break
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start" "$work/openbox.log"
    sleep 0.05
  done
  [ -e "$ready" ] || fail "openbox was not ready within 10 s" "$work/openbox.log"
fi

# In the background, so that a signal to this script is handled at once rather than after the command.
timeout --kill-after=5 "${E2E_TIMEOUT:-120}" "$@" <&0 &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=
[ "$status" != 124 ] || echo "with_xvfb.sh: '$*' ran longer than ${E2E_TIMEOUT:-120} s" >&2
exit "$status"
