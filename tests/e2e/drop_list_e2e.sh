#!/usr/bin/env bash
# Runs the demo on a real X server (started by with_xvfb.sh --wm) and drives its first drop list
# with xdotool: the button drops the wine list below the control (seen in dumps of the X screen)
# while the main window stays active and keeps the keyboard (typed text reaches the drop list),
# a click on a wine takes it and closes the list; dropped again, a press on another control closes
# it, and so does a press on another program's window. A press in the list followed by a release
# below it still takes a wine, scrolled to while the button was held. Then Alt+F4 must end the demo with status 0.
#   drop_list_e2e.sh DEMO_BINARY XWD_PROBE
set -euo pipefail
demo=$1
probe=$2
source "$(dirname "$0")/demo_session.sh"

start_demo

# KavroDropList1: 132 x 46 at (23, 59) in Panel1, which sits at (2, 3) of the client area; its
# 32-pixel drop button is at its right inside the sunken border. Its list (125 x 92: six rows of 15
# and the border) opens right below it, in the list colour 196, 208, 236.
list_x=$((X + 25))
list_y=$((Y + 62))
list_colour=C4D0EC
# The text area: its highlighted (selected) text counts as dark.
text_area() { dark $((list_x + 4)) $((list_y + 4)) $((list_x + 96)) $((list_y + 42)); }
# Two rows apart: one of them may be the selected one, in the selection's colours.
in_list() {
  local top bottom
  top=$(pixel $((list_x + 100)) $((list_y + 46 + 8)))
  bottom=$(pixel $((list_x + 100)) $((list_y + 46 + 80)))
  if [ "$top" = "$list_colour" ] || [ "$bottom" = "$list_colour" ]; then echo "$list_colour"; else echo "$top/$bottom"; fi
}
snap
start_ink=$(text_area)
[ "$start_ink" -gt 300 ] || fail "the drop list's selected text does not show ($start_ink dark pixels)"
[ "$(in_list)" != "$list_colour" ] || fail "a list shows before the drop"

xdotool mousemove $((list_x + 132 - 18)) $((list_y + 23)) click 1
sleep 0.7
snap
[ "$(in_list)" = "$list_colour" ] || fail "no list below the drop list after its button (found $(in_list))"
[ "$(xdotool getactivewindow)" = "$win" ] || fail "the main window lost the activation to the list"
[ "$(xdotool getwindowfocus)" = "$win" ] || fail "the keyboard focus left the main window"
# The keys still go to the drop list: a typed x replaces its selected text.
xdotool type x
sleep 0.4
snap
typed_ink=$(text_area)
[ "$typed_ink" -lt $((start_ink / 4)) ] || fail "typing did not reach the drop list ($typed_ink dark pixels)"
[ "$(in_list)" = "$list_colour" ] || fail "typing closed the list"

# Blush, the third row: the first move over the list only arms the tracking.
row_x=$((list_x + 40))
row_y=$((list_y + 46 + 2 * 15 + 8))
xdotool mousemove $row_x $((row_y - 15))
sleep 0.2
xdotool mousemove $row_x $row_y
sleep 0.2
xdotool click 1
sleep 0.5
snap
[ "$(in_list)" != "$list_colour" ] || fail "the list stayed open after a click on a wine"
picked_ink=$(text_area)
[ "$picked_ink" -gt "$typed_ink" ] && [ "$picked_ink" -lt "$start_ink" ] ||
  fail "the text did not become the wine ($start_ink, $typed_ink, $picked_ink dark pixels)"

# A press in the list captures the mouse: held below the list it scrolls to the last wine (White
# Zinfendal, wider than Blush), and the release out there still takes it.
xdotool mousemove $((list_x + 132 - 18)) $((list_y + 23)) click 1
sleep 0.5
xdotool mousemove $row_x $((row_y - 15))
sleep 0.2
xdotool mousemove $row_x $row_y mousedown 1
sleep 0.2
xdotool mousemove $row_x $((list_y + 46 + 92 + 40))
sleep 1.5
xdotool mouseup 1
sleep 0.5
snap
[ "$(in_list)" != "$list_colour" ] || fail "the list stayed open after the release below it"
last_ink=$(text_area)
[ "$last_ink" -gt "$picked_ink" ] || fail "the release below the list did not take the last wine ($picked_ink, $last_ink)"

# Dropped again, a press on the standard combo box's text closes it.
xdotool mousemove $((list_x + 132 - 18)) $((list_y + 23)) click 1
sleep 0.5
snap
[ "$(in_list)" = "$list_colour" ] || fail "the list did not drop a second time"
xdotool mousemove $((X + 40)) $((Y + 29)) click 1
sleep 0.5
snap
[ "$(in_list)" != "$list_colour" ] || fail "a press on another control left the list open"

# Dropped again, a press on another program's window closes it.
xlogo -geometry 120x120+880+620 2>/dev/null &
also_started+=("$!")
timeout 10 xdotool search --sync --onlyvisible --class xlogo >/dev/null || fail "no other program's window"
sleep 0.5
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 0.3
xdotool mousemove $((list_x + 132 - 18)) $((list_y + 23)) click 1
sleep 0.5
snap
[ "$(in_list)" = "$list_colour" ] || fail "the list did not drop a third time"
xdotool mousemove 940 680 click 1
sleep 0.7
snap
[ "$(in_list)" != "$list_colour" ] || fail "a press on another program's window left the list open"

# Closed as a user closes it.
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 0.3
close_by_alt_f4 "drop list e2e: dropped below the control without taking the activation or the keys, took a wine, closed on a press elsewhere and in another program, ended by Alt+F4"
