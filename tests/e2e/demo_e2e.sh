#!/usr/bin/env bash
# Runs the demo on a real X server (started by with_xvfb.sh): presses the drop button of
# KavroDropEdit1 with xdotool, checks from dumps of the X screen that the colour form dropped below
# the edit and stays above the main window when its title is clicked, picks Purple, and checks that
# the edit turned magenta and the form went away.
#   demo_e2e.sh DEMO_BINARY XWD_PROBE
set -euo pipefail
demo=$1
probe=$2
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
pixel() { "$probe" "$work/screen.xwd" pixel "$1" "$2"; }
snap() {
  xwd -root -silent >"$work/screen.xwd"
  [ -n "${E2E_KEEP:-}" ] && cp "$work/screen.xwd" "$E2E_KEEP.$((++shots)).xwd"
  return 0
}
shots=0

KAVRO_BACKEND=native "$demo" >"$work/log" 2>&1 &
pid=$!
win=$(timeout 10 xdotool search --sync --name '^Kavro Drop List Demo v1.6$' | head -n 1)
sleep 0.7
# The client area's origin on the screen, as the X server has it.
X=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {print $4}')
Y=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/ {print $4}')
[ -n "${E2E_KEEP:-}" ] && echo "window at $X,$Y"

# KavroDropEdit1 sits at (435, 320), 121 x 26, in the client area; its drop button is at its right.
edit_x=$((X + 435))
edit_y=$((Y + 320))
xdotool mousemove $((edit_x + 121 - 12)) $((edit_y + 13)) click 1
sleep 0.7
snap
# The colour form (155 x 124, a flat frame around its panel) drops just below the edit, over the
# empty desktop: where the desktop was black, the form's face is grey.
form_x=$((edit_x + 3))
form_y=$((edit_y + 25))
face=$(pixel $((form_x + 60)) $((form_y + 100)))
[ "$face" = "C0C0C0" ] || fail "no colour form below the edit (found $face where its face should be)"
ink=$("$probe" "$work/screen.xwd" dark $((form_x + 8)) $((form_y + 8)) $((form_x + 140)) $((form_y + 28)) 100)
[ "$ink" -gt 50 ] || fail "the colour form shows no caption ($ink dark pixels)"

# The dropped form is transient for the main window, so a click on the main window's title leaves
# it on top.
form_win=$(xdotool search --all --pid "$pid" --name "^frmDropEdit$" | head -n 1)
[ -n "$form_win" ] || fail "no native window for the colour form"
owner=$(xprop -id "$form_win" WM_TRANSIENT_FOR | awk '/window id/ {print $NF}')
[ "$owner" = "$(printf '0x%x' "$win")" ] || fail "the colour form is not transient for the main window"
xdotool mousemove $((X + 200)) $((Y - 10)) click 1
sleep 0.5
stack=$(xprop -root _NET_CLIENT_LIST_STACKING)
[ "${stack##* }" = "$(printf '0x%x' "$form_win")" ] || fail "the main window went over the colour form: $stack"
snap
[ "$(pixel $((form_x + 60)) $((form_y + 100)))" = "C0C0C0" ] || fail "the colour form went away on the title click"

# Purple: the first item of the radio group's second column.
xdotool mousemove $((form_x + 91)) $((form_y + 55)) click 1
sleep 0.7
snap
[ "$(pixel $((edit_x + 8)) $((edit_y + 6)))" = "FF00FF" ] || fail "the edit is not magenta after choosing Purple"
[ "$(pixel $((form_x + 60)) $((form_y + 100)))" != "C0C0C0" ] || fail "the colour form is still there"
echo "demo e2e: the colour form dropped below the edit, stayed above the main window, Purple recoloured it and the form closed"
