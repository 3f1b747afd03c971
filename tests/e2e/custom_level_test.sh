#!/usr/bin/env bash
# The real program in a real X server: the Custom level set up in its two dialogs with the keyboard (2 equals,
# 10 couples, the offered think depth) plays a board of 4 rows of 5, and Help Topics shows the help page on its
# light yellow. Started again, the program deals that Custom board at once.
# Usage: custom_level_test.sh <tessel binary> [folder to keep the screenshots in]
set -euo pipefail

binary=$1
keep=${2:-}
tools=(import convert)
# shellcheck source-path=SCRIPTDIR source=real_program.sh
source "$(dirname "$0")/real_program.sh"

keys_to() {  # keys_to <window> <key>...: the keys, typed into that window
  local id=$1
  shift
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool key --delay 30 "$@"
}

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessel$' | head -1) || fail "no window \"Tessel\""
read -r _ _ ww wh < <(geometry "$window")
[ "$ww" -eq 228 ] || fail "Beginner window width $ww, not 228"
menu=$((wh - 272))  # the menu bar above the client area, as the platform draws it
echo "Beginner window $ww x $wh"

# Custom: the field dialog opens on 2 equals (its equals spinner holds the focus) and 32 couples. Tab moves to
# the couples spinner, whose every Down lowers the number by one: 22 of them give 10. Enter is OK.
field=$(choose_until_shown g c "Custom Player Field") || fail "Custom did not show \"Custom Player Field\""
shot field_offered
keys_to "$field" Tab
for _ in $(seq 22); do xdotool key Down; done
sleep 0.3
shot field_chosen
keys_to "$field" Return
gone "Custom Player Field" || fail "OK did not close \"Custom Player Field\""

# The depth dialog follows, offering 2; Enter is OK.
depth_shown() { local id; id=$(shown "Dial PC Level") && [ -n "$id" ] && echo "$id"; }
await_state 30 "\"Dial PC Level\" after the field dialog" depth_shown
depth=$(depth_shown)
shot depth_offered
keys_to "$depth" Return
gone "Dial PC Level" || fail "OK did not close \"Dial PC Level\""

# 2 x 10 cards lie in 4 rows of 5: 5 cells of 28 pixels in a 2-pixel border wide, 4 high over the status strip.
custom_sized() {
  read -r wx wy ww wh < <(geometry "$window")
  echo "a window of $ww x $wh"
  [ "$ww" -eq 144 ] && [ "$wh" -eq $((160 + menu)) ]
}
await_state 30 "the Custom window of 144 x $((160 + menu))" custom_sized
read -r wx wy ww wh < <(geometry "$window")
[ "$wx" -eq 107 ] && [ "$wy" -eq 102 ] || fail "the Custom window is at $wx,$wy, not 107,102"
shot custom_game
echo "Custom 2 x 10: window $ww x $wh"

# Help Topics: the help page on light yellow, RGB(255, 255, 192), over nearly all of it.
help=$(choose_until_shown h h "Help for Tessel") || fail "Help Topics did not show \"Help for Tessel\""
help_yellow() {  # the page painted: 70 % of it or more light yellow
  shot help
  read -r hx hy hw hh < <(geometry "$help")
  yellow=$(convert "$work/help.png" -crop "${hw}x${hh}+${hx}+${hy}" +repage -fill black +opaque '#FFFFC0' \
    -fill white -opaque '#FFFFC0' -format '%[fx:int(100*mean)]' info:)
  echo "$yellow% light yellow"
  [ "$yellow" -ge 70 ]
}
await_state 30 "the help page at least 70 % light yellow" help_yellow
help_yellow >/dev/null || true  # once more in this shell, for the figures
echo "help page at $hx,$hy, $hw x $hh: $yellow% light yellow"
# OK at (5520, 8775) twips, 1455 x 375, below the keyboard's section.
xdotool mousemove $((hx + (5520 + 727) / 15)) $((hy + (8775 + 187) / 15)) click 1
gone "Help for Tessel" || fail "OK did not close the help page"

exit_through_menu "$window"

# The next start remembers the Custom board and its think depth, and deals it at once.
grep -qx 'level=custom' "$work/config/tessel/tessel.conf" &&
  grep -qx 'custom-couples=10' "$work/config/tessel/tessel.conf" &&
  grep -qx 'custom-depth=2' "$work/config/tessel/tessel.conf" ||
  fail "the settings file holds: $(cat "$work/config/tessel/tessel.conf" 2>&1)"
start_game "$work"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessel$' | head -1) || fail "no window \"Tessel\""
read -r _ _ ww wh < <(geometry "$window")
[ "$ww" -eq 144 ] && [ "$wh" -eq $((160 + menu)) ] || fail "started again, the window is $ww x $wh, not the Custom 144 x $((160 + menu))"
echo "started again: the Custom window $ww x $wh"
exit_through_menu "$window"
echo "PASS"
