#!/usr/bin/env bash
# A whole game played with the keyboard alone in the real program: only key events reach it (xdotool key), from
# the flip time chosen in the menu to the last set and the end-of-game answer. The player remembers every face it
# has turned and takes a set whenever it knows both cards; the focus ring is looked for on the screen after the
# first arrow key. The board is the smallest Custom one (4 x 5, ten pairs), left in the settings file as by an
# earlier run: the game is the same as on the Beginner board, at a third of its sets. (Best Wins takes its name
# by the keyboard in the dialogs' tests, and in RealWindow.PlaysWithTheMouseAndKeys.)
# Usage: keyboard_game_test.sh <tessel binary> <screen_watch> [folder to keep the screenshots in]
set -euo pipefail

binary=$1
watch=$2
keep=${3:-}
tools=(import convert)
start_later=1
# shellcheck source-path=SCRIPTDIR source=real_program.sh
source "$(dirname "$0")/real_program.sh"
# A step that fails unexpectedly ends the script (set -e): say where.
trap 'echo "FAIL: a step failed at line $LINENO"' ERR

rows=4 cols=5
mkdir -p "$work/config/tessel"
printf 'level=custom\ncustom-equals=2\ncustom-couples=10\ncustom-depth=2\n' >"$work/config/tessel/tessel.conf"
start_game

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessel$' | head -1) || fail "no window \"Tessel\""
read -r wx wy _ wh < <(geometry "$window")
cx=$wx
cy=$((wy + wh - (rows * 28 + 4 + 44)))
bx=$((cx + 2))
by=$((cy + 2))
xdotool windowfocus --sync "$window" || true

key() { xdotool key --clearmodifiers --delay 20 "$@"; }
board_faces() { "$watch" faces "$bx" "$by" "$cols" "$rows"; }
users_turn() {  # "You:" red and "Me:" not, read through screen_watch: quicker than real_program.sh's screenshot
  local label=$((cy + rows * 28 + 12))
  [ "$("$watch" reds "$((cx + 4))" "$label" 33 13)" -gt 0 ] && [ "$("$watch" reds "$((cx + 4))" "$((label + 20))" 33 13)" -eq 0 ]
}
game_over() { [ -n "$(shown 'End of Game')" ]; }
# shellcheck source-path=SCRIPTDIR source=keyboard_player.sh
source "$(dirname "$0")/keyboard_player.sh"

# Until the computer hands the turn over, if it begins.
await_state 120 "the user's turn" settled

# The quickest flip time, chosen in the menu: Alt+G, Flip Time, 0.5 Sec; the menu is opened again until the
# settings file keeps the choice.
flip_time_kept() { grep -x 'flip-time=0.5' "$work/config/tessel/tessel.conf" || { cat "$work/config/tessel/tessel.conf"; false; }; }
for _ in $(seq 10); do
  key alt+g f "$("$FLIP_TIME_KEY" 0.5)"
  for _ in $(seq 20); do flip_time_kept >/dev/null 2>&1 && break 2; sleep 0.1; done
  key Escape Escape
done
await_state 10 "flip-time=0.5 in the settings file" flip_time_kept

# The first arrow key shows the ring on the focused cell: black at the slot's edge, white inside.
key Right
fc=2
ring_shown() {
  local ring
  shot ring
  ring=$(convert "$work/ring.png" -crop "1x4+$((bx + 28 + 13))+$((by + 2))" +repage -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}' | tr '\n' ' ')
  echo "$ring"
  [ "$ring" = "#000000 #000000 #FFFFFF #C0C0C0 " ]
}
await_state 20 "the focus ring on cell 2 1 (#000000 #000000 #FFFFFF #C0C0C0)" ring_shown
echo "the ring shows on cell 2 1"

started=$SECONDS
play_game 720
echo "the game ended after $turns turns of the user, in $((SECONDS - started)) s"
shot end
key n
ended "No"
echo "No ended the program"
echo "PASS"
