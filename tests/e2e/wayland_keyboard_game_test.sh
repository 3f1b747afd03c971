#!/usr/bin/env bash
# A whole game played with the keyboard alone in the real program on a real Wayland compositor (sway): only the
# compositor's key events reach it, from the flip time and a Custom board of 2 x 10 cards chosen in the menu and
# its two dialogs to the last set and the end-of-game answer. The player remembers every face it has seen and
# takes a set whenever it knows both cards; the board is read off screenshots (grim), and the focus ring is
# looked for after the first arrow key.
# Usage: wayland_keyboard_game_test.sh <tessel binary> <wayland_input> <board_shot> [folder to keep screenshots in]
set -euo pipefail

binary=$1
input_tool=$2
board_tool=$3
keep=${4:-}
# shellcheck source-path=SCRIPTDIR source=real_program_wayland.sh
source "$(dirname "$0")/real_program_wayland.sh"
trap 'echo "FAIL: a step failed at line $LINENO"' ERR

place
board_faces() { board faces; }
game_over() { [ -n "$(window_rect 'End of Game')" ]; }
# shellcheck source-path=SCRIPTDIR source=keyboard_player.sh
source "$(dirname "$0")/keyboard_player.sh"

# Until the computer hands the turn over, if it begins; then the quickest flip time (Alt+G, Flip Time, 0.5 Sec)
# and the Custom board, all by keys.
await_state 120 "the user's turn" settled
# The menu is opened again until the choice lands: the settings file then keeps it.
flip_time_kept() { grep -x 'flip-time=0.5' "$work/config/tessel/tessel.conf" || { cat "$work/config/tessel/tessel.conf"; false; }; }
for _ in $(seq 10); do
  key Escape alt+g
  sleep 0.3
  key f
  sleep 0.3
  key "$("$FLIP_TIME_KEY" 0.5)"
  for _ in $(seq 20); do flip_time_kept >/dev/null 2>&1 && break 2; sleep 0.1; done
done
await_state 10 "flip-time=0.5 in the settings file" flip_time_kept
custom_board 10 4 5
echo "Custom 2 x 10 chosen by keys: a board of $rows x $cols"
await_state 120 "the user's turn on the Custom board" settled

# Home and Page Up take the keyboard's cell to the first; the first arrow key shows the ring on the focused cell:
# black at the slot's edge, white inside.
key Home Page_Up Right
fc=2
fr=1
ring_shown() {
  local ring
  ring=$(grim -t ppm -g "$((bx + 28 + 13)),$((by + 2)) 1x4" - | tail -c 12 | od -An -tx1 | tr -d ' \n')
  echo "$ring"
  [ "$ring" = 000000000000ffffffc0c0c0 ]
}
await_state 20 "the focus ring on cell 2 1 (000000000000ffffffc0c0c0)" ring_shown
echo "the ring shows on cell 2 1"

started=$SECONDS
# Some 50 s on a quiet machine; over 150 s seen with every core busy with other builds.
play_game 720
echo "the game ended after $turns turns of the user, in $((SECONDS - started)) s"
shot end
# A Custom game enters no Best Wins table: the question comes at once, and N answers No.
key n
ended "No"
echo "No ended the program"
[ ! -s "$work/tessel.log" ] || fail "the program wrote to its output: $(cat "$work/tessel.log")"
echo "PASS"
