#!/usr/bin/env bash
# Runs the demo on a real X server (started by with_xvfb.sh --wm) and drives the right-hand drop
# lists with xdotool, checking captures of the X screen: a click on the text of KavroDropList2
# opens its list of months where its offsets put it, a click on a month takes it (seen as the
# selected row when the list opens again) and a click on the text closes it; Alt+Down opens the
# list of KavroDropList3 and Escape closes it; typed m, o, u in KavroDropList4 expand with the
# completed tail selected, and a character that matches nothing changes nothing. Then Alt+F4 must
# end the demo with status 0.
#   drop_lists_e2e.sh DEMO_BINARY XWD_PROBE
set -euo pipefail
demo=$1
probe=$2
source "$(dirname "$0")/demo_session.sh"

start_demo

# KavroDropList2: 131 x 36 at (442, 46). Its list opens 30 to the right and 8 up from its bottom
# edge: 85 x 92 at (472, 74), yellow rows of 30 inside a one-pixel border, the scroll bar at the
# right; the selected row is orange (255, 128, 64).
text2_x=$((X + 442 + 90))
text2_y=$((Y + 46 + 18))
row_x=$((X + 472 + 60))
row_y() { echo $((Y + 75 + 30 * $1 + 3)); }
snap
[ "$(pixel "$row_x" "$(row_y 0)")" != FFFF00 ] || fail "a yellow list shows before the click"
xdotool mousemove "$text2_x" "$text2_y" click 1
sleep 0.7
snap
[ "$(pixel "$row_x" "$(row_y 0)")" = FFFF00 ] || fail "no list of months at the offsets (found $(pixel "$row_x" "$(row_y 0)"))"
[ "$(pixel $((X + 472 + 40)) $((Y + 74 + 92 + 3)))" != FFFF00 ] || fail "the list is taller than three rows"
[ "$(xdotool getactivewindow)" = "$win" ] || fail "the main window lost the activation to the list"

# February, the second row: the first move over the list only arms the tracking.
xdotool mousemove $((X + 472 + 30)) "$(row_y 0)"
sleep 0.2
xdotool mousemove $((X + 472 + 30)) $(($(row_y 1) + 12))
sleep 0.2
xdotool click 1
sleep 0.5
snap
[ "$(pixel "$row_x" "$(row_y 0)")" != FFFF00 ] || fail "the list stayed open after a click on a month"
xdotool mousemove "$text2_x" "$text2_y" click 1
sleep 0.7
snap
[ "$(pixel "$row_x" $(($(row_y 1) + 6)))" = FF8040 ] ||
  fail "the month taken is not the selected row when the list opens again (found $(pixel "$row_x" $(($(row_y 1) + 6))))"
[ "$(pixel "$row_x" "$(row_y 0)")" = FFFF00 ] || fail "January is selected as well"
sleep 0.6
xdotool mousemove "$text2_x" "$text2_y" click 1
sleep 0.5
snap
[ "$(pixel "$row_x" "$(row_y 0)")" != FFFF00 ] || fail "a second click on the text left the list open"

# KavroDropList3: 121 x 21 at (449, 141); Alt+Down opens its white list of 8 rows of 13 below it,
# over the main window's grey face. Two rows apart: one of them may be the selected one.
xdotool mousemove $((X + 449 + 40)) $((Y + 141 + 10)) click 1
sleep 0.4
in_list3() {
  local a b
  a=$(pixel $((X + 449 + 95)) $((Y + 163 + 13 + 6)))
  b=$(pixel $((X + 449 + 95)) $((Y + 163 + 6 * 13 + 6)))
  if [ "$a" = FFFFFF ] || [ "$b" = FFFFFF ]; then echo open; else echo "$a/$b"; fi
}
snap
[ "$(in_list3)" != open ] || fail "the animals show before Alt+Down"
xdotool key alt+Down
sleep 0.7
snap
[ "$(in_list3)" = open ] || fail "Alt+Down did not open the list of animals (found $(in_list3))"
xdotool key Escape
sleep 0.5
snap
[ "$(in_list3)" != open ] || fail "Escape left the list of animals open"

# KavroDropList4: 197 x 21 at (360, 206), yellow; its whole text selected, then m, o, u typed.
# Typed plainly the text would show no selection; expanded, the completed tail "nt Vernon" is
# selected (navy), a stretch narrower than the whole text was.
xdotool mousemove $((X + 360 + 40)) $((Y + 206 + 10)) click 1
sleep 0.3
xdotool key Home shift+End
sleep 0.3
snap
area=($((X + 362)) $((Y + 208)) $((X + 360 + 197 - 18)) $((Y + 206 + 19)))
whole=$(count "${area[@]}" 000080)
[ "$whole" -gt 600 ] || fail "the whole text is not selected ($whole navy pixels)"
xdotool type --delay 120 mou
sleep 0.5
snap
tail=$(count "${area[@]}" 000080)
[ "$tail" -gt 100 ] && [ "$tail" -lt $((whole * 2 / 3)) ] ||
  fail "typing did not expand with a selected tail ($whole navy pixels before, $tail after)"
ink=$(dark "${area[@]}")
xdotool type x
sleep 0.5
snap
# Within the blinking caret's few pixels: an inserted x would have replaced the selected tail.
near() { [ $(($1 - $2)) -le 20 ] && [ $(($2 - $1)) -le 20 ]; }
navy_after=$(count "${area[@]}" 000080)
ink_after=$(dark "${area[@]}")
near "$navy_after" "$tail" && near "$ink_after" "$ink" ||
  fail "the refused character changed the text ($tail navy and $ink dark pixels before, $navy_after and $ink_after after)"

# Closed as a user closes it.
close_by_alt_f4 "drop lists e2e: opened by a click on the text and by Alt+Down, a month taken, mou expanded with its tail selected, a refused character, ended by Alt+F4"
