#!/usr/bin/env bash
# The real program in a real X server: it starts from a folder of its own, shows its Beginner window, turns the
# cards the mouse clicks, deals anew on F2 and ends on Exit, chosen from the menu with the keyboard.
# Usage: real_window_test.sh <tessel binary> [folder to keep the screenshots in]
set -euo pipefail

binary=$1
keep=${2:-}
tools=(import convert compare)
# shellcheck source-path=SCRIPTDIR source=real_program.sh
source "$(dirname "$0")/real_program.sh"

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessel$' | head -1) || fail "no window \"Tessel\""
read -r wx wy ww wh < <(geometry "$window")
echo "window at $wx,$wy, $ww x $wh"

# Beginner: 8 x 8 cells of 28 pixels in a 2-pixel border, the 44-pixel status strip, the menu bar above;
# at one twelfth of the screen's width and one tenth of its height.
[ "$ww" -eq 228 ] || fail "window width $ww, not 228"
menu=$((wh - 272))
[ "$menu" -ge 12 ] && [ "$menu" -le 40 ] || fail "window height $wh leaves no menu bar above a 272-pixel client area"
[ "$wx" -eq 107 ] && [ "$wy" -eq 102 ] || fail "window at $wx,$wy, not 107,102"
cx=$wx
cy=$((wy + menu))  # client origin on the screen

plain_grid() {  # plain_grid <shot> <col> <row>: the cell shows the grid drawn at a deal
  local x=$((cx + 2 + ($2 - 1) * 28)) y=$((cy + 2 + ($3 - 1) * 28 + 14))
  [ "$(pixel "$1" $((x + 1)) "$y")" = "#FFFFFF" ] && [ "$(pixel "$1" $((x + 4)) "$y")" = "#C0C0C0" ]
}

# The computer may begin: wait until it hands the turn over.
users_turn && echo "the user begins" || echo "the computer begins"
for _ in $(seq 120); do users_turn && break; sleep 0.5; done
users_turn || fail "the turn never came to the user"
shot start

# Two cards still on the board, far apart.
picks=()
for cell in "1 1" "8 8" "2 1" "7 8" "3 1" "6 8" "4 1" "5 8"; do
  # shellcheck disable=SC2086
  taken start $cell || picks+=("$cell")
  [ ${#picks[@]} -eq 2 ] && break
done
[ ${#picks[@]} -eq 2 ] || fail "no two cards left on the board"
# shellcheck disable=SC2086
{ cell_crop start ${picks[0]} a_before; cell_crop start ${picks[1]} b_before; }

# Each click turns its card; the face stays up until the flip time after the second.
xdotool windowfocus --sync "$window" || true
# shellcheck disable=SC2086
click_cell ${picks[0]}
sleep 0.3
# shellcheck disable=SC2086
click_cell ${picks[1]}
sleep 0.3
shot turned
# shellcheck disable=SC2086
{ cell_crop turned ${picks[0]} a_after; cell_crop turned ${picks[1]} b_after; }
differs a_before a_after || fail "the first clicked card (${picks[0]}) did not turn"
differs b_before b_after || fail "the second clicked card (${picks[1]}) did not turn"
echo "clicked cards ${picks[0]} and ${picks[1]} turned"

# F2 deals anew: the window goes back to its place and the board shows the grid of a fresh deal. F2 does nothing
# while the cards are covered or the computer plays, so it is pressed until it is taken.
xdotool windowmove "$window" 300 300
dealt=""
for _ in $(seq 60); do
  xdotool key --window "$window" F2 2>/dev/null || xdotool key F2
  sleep 0.2
  read -r nx ny _ _ < <(geometry "$window")
  if [ "$nx" -eq 107 ] && [ "$ny" -eq 102 ]; then
    shot dealt
    # shellcheck disable=SC2086
    if plain_grid dealt ${picks[0]} && plain_grid dealt ${picks[1]}; then dealt=yes; break; fi
  fi
  sleep 0.5
done
[ -n "$dealt" ] || fail "F2 did not deal a new game"
echo "F2 dealt a new game"

exit_through_menu "$window"
echo "Exit ended the program"
echo "PASS"
