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
declare -A seen=()  # "col row" -> the face that cell showed
declare -A now=()   # "col row" -> c, t or the face it shows now
up=0
read_board() {  # sets now and up, and learns the faces shown; a taken cell is forgotten
  local r=0 c cells v
  now=()
  up=0
  while read -r -a cells; do
    r=$((r + 1))
    for ((c = 1; c <= cols; c++)); do
      v=${cells[$((c - 1))]}
      now["$c $r"]=$v
      [ "$v" = t ] && unset "seen[$c $r]"
      [[ $v == f* ]] && { seen["$c $r"]=$v; up=$((up + 1)); }
    done
  done < <(board faces)
  return 0
}
game_over() { [ -n "$(window_rect 'End of Game')" ]; }
settled() {  # the user's turn with no card face up
  users_turn && read_board && [ "$up" -eq 0 ]
}

# The keyboard's cell, where the program has it.
fc=1
fr=1
go_to() {  # go_to <col> <row>: the arrow keys from the focused cell to that one
  local keys=() i
  for ((i = fc; i < $1; i++)); do keys+=(Right); done
  for ((i = fc; i > $1; i--)); do keys+=(Left); done
  for ((i = fr; i < $2; i++)); do keys+=(Down); done
  for ((i = fr; i > $2; i--)); do keys+=(Up); done
  [ ${#keys[@]} -eq 0 ] || key "${keys[@]}"
  fc=$1
  fr=$2
}
pick() {  # pick <col> <row> [second]: turns that card with Space; fails when it does not turn (not the user's turn)
  go_to "$1" "$2"
  key space
  # The second card of a turn may be covered again before a busy machine's screenshot: the turn over counts.
  local deadline=$((SECONDS + 10))
  while [ "$SECONDS" -lt "$deadline" ]; do
    read_board
    [[ ${now["$1 $2"]} == f* ]] || [ "${now["$1 $2"]}" = t ] && return 0
    [ "${3:-}" = second ] && [ "$up" -eq 0 ] && return 0
    sleep 0.05
  done
  # Wherever the ring went meanwhile (a key the program took as held down and repeated, on a busy machine), Home and
  # Page Up take it back to the first cell, from where the arrows count again.
  key Home Prior
  fc=1
  fr=1
  return 1
}
pair_known() {  # the two covered cells of one face the player has seen, if it knows such a pair
  local a b
  for a in "${!seen[@]}"; do
    for b in "${!seen[@]}"; do
      [ "$a" \< "$b" ] && [ "${seen[$a]}" = "${seen[$b]}" ] && [ "${now[$a]}" = c ] && [ "${now[$b]}" = c ] &&
        { echo "$a|$b"; return 0; }
    done
  done
  return 1
}
unseen_covered() {  # a covered cell the player has not seen, other than $1
  local r c
  for ((r = 1; r <= rows; r++)); do
    for ((c = 1; c <= cols; c++)); do
      [ "${now["$c $r"]}" = c ] && [ -z "${seen["$c $r"]:-}" ] && [ "$c $r" != "${1:-}" ] && { echo "$c $r"; return 0; }
    done
  done
  return 1
}
mate_of() {  # a covered cell already seen showing the face that $1 shows now
  local cell
  for cell in "${!seen[@]}"; do
    [ "$cell" != "$1" ] && [ "${now[$cell]}" = c ] && [ "${seen[$cell]}" = "${now[$1]}" ] && { echo "$cell"; return 0; }
  done
  return 1
}
any_covered() {  # a covered cell other than $1
  local cell
  for cell in "${!now[@]}"; do
    [ "${now[$cell]}" = c ] && [ "$cell" != "${1:-}" ] && { echo "$cell"; return 0; }
  done
  return 1
}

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

# A pick whose face showed only after pick() had stopped looking (a busy machine) leaves the user's turn with one card
# up and the player waiting for a turn that has begun: it is finished from where it stands.
half_turn() {
  users_turn && read_board && [ "$up" -eq 1 ] || return 1
  sleep 0.5
  users_turn && read_board && [ "$up" -eq 1 ]
}
finish_half_turn() {
  local cell first=""
  for cell in "${!now[@]}"; do [[ ${now[$cell]} == f* ]] && first=$cell; done
  [ -n "$first" ] || return 0
  if second=$(mate_of "$first") || second=$(unseen_covered "$first") || second=$(any_covered "$first"); then
    # shellcheck disable=SC2086
    pick $second second || true
  fi
}

turns=0
started=$SECONDS
while ! game_over; do
  # Some 50 s on a quiet machine; over 150 s seen with every core busy with other builds.
  [ $((SECONDS - started)) -lt 720 ] || fail "the game did not end in 720 s; the board: $(board faces | tr '\n' '/')"
  settled || { half_turn && finish_half_turn; sleep 0.2; continue; }
  turns=$((turns + 1))
  if pair=$(pair_known); then
    # shellcheck disable=SC2086
    if pick ${pair%%|*}; then pick ${pair##*|} second || true; fi
  elif first=$(unseen_covered) || first=$(any_covered); then
    # shellcheck disable=SC2086
    pick $first || continue
    if second=$(mate_of "$first") || second=$(unseen_covered "$first") || second=$(any_covered "$first"); then
      # shellcheck disable=SC2086
      pick $second second || true
    fi
  fi
  [ $((turns % 4)) -eq 1 ] && shot "turn$turns"
  sleep 0.2
done
echo "the game ended after $turns turns of the user, in $((SECONDS - started)) s"
shot end
# A Custom game enters no Best Wins table: the question comes at once, and N answers No.
key n
ended "No"
echo "No ended the program"
[ ! -s "$work/tessel.log" ] || fail "the program wrote to its output: $(cat "$work/tessel.log")"
echo "PASS"
