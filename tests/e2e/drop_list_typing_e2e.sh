#!/usr/bin/env bash
# Types into the demo's first drop list on a real X server (started by with_xvfb.sh --wm) with
# xdotool and checks the auto-expansion from dumps of the X screen. The drop list shows the text it
# completed from its sorted wine list selected (in the dark selection colour), so the dark pixels of
# its text area tell a completed, selected tail from typed text alone:
#   "ch" gives Chardonney with "ardonney" selected; "a" keeps it with a shorter selected tail;
#   Backspace deletes that tail and leaves "Cha" with nothing selected;
#   "cabernet" typed into the emptied text is a whole item (nothing added, nothing selected), and
#   a space then gives "Cabernet Blanc" with "Blanc" selected. Then Alt+F4 must end the demo with
#   status 0.
#   drop_list_typing_e2e.sh DEMO_BINARY XWD_PROBE
set -euo pipefail
demo=$1
probe=$2
source "$(dirname "$0")/demo_session.sh"

start_demo

# KavroDropList1 (the focus at start) at (23, 59) in Panel1, which sits at (2, 3) of the client
# area; its text area is left of its 32-pixel drop button.
list_x=$((X + 25))
list_y=$((Y + 62))
# Dark pixels of the text area after the keys: selected text counts as dark, glyphs alone little.
ink_after() {
  xdotool "$@"
  sleep 0.4
  snap
  dark $((list_x + 4)) $((list_y + 4)) $((list_x + 96)) $((list_y + 42))
}

completed=$(ink_after type ch)
shorter=$(ink_after type a)
typed=$(ink_after key BackSpace)
[ "$typed" -gt 0 ] || fail "no text shows after Backspace"
[ "$completed" -gt $((3 * typed)) ] || fail "\"ch\" did not complete a selected tail ($completed dark pixels, typed text alone $typed)"
[ "$shorter" -lt "$completed" ] && [ "$shorter" -gt $((2 * typed)) ] ||
  fail "\"a\" did not keep the completion with a shorter tail ($completed, then $shorter dark pixels)"

ink_after key BackSpace BackSpace BackSpace >/dev/null
whole=$(ink_after type cabernet)
blanc=$(ink_after type ' ')
[ "$whole" -gt 0 ] && [ "$whole" -lt $((2 * typed + 100)) ] ||
  fail "\"cabernet\" showed more than its own letters ($whole dark pixels)"
[ "$blanc" -gt $((whole + 100)) ] || fail "a space after \"cabernet\" did not complete \"Blanc\" ($whole, then $blanc dark pixels)"

close_by_alt_f4 "drop list typing e2e: ch completed and selected a tail ($completed), a shortened it ($shorter), Backspace left the typed text ($typed); cabernet stayed whole ($whole), a space completed Blanc ($blanc)"
