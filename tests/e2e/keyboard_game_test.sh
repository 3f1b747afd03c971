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
their_turn() {  # "Me:" red: the computer plays
  [ "$("$watch" reds "$((cx + 4))" "$((cy + rows * 28 + 32))" 33 13)" -gt 0 ]
}
declare -A seen=()  # "col row" -> the face that cell showed
declare -A now=()   # "col row" -> c, t or the face it shows now
read_board() {
  local r c cells
  r=0
  now=()
  while read -r -a cells; do
    r=$((r + 1))
    for ((c = 1; c <= cols; c++)); do
      now["$c $r"]=${cells[$((c - 1))]}
      [ "${cells[$((c - 1))]}" = t ] && unset "seen[$c $r]"
      [[ ${cells[$((c - 1))]} == f* ]] && seen["$c $r"]=${cells[$((c - 1))]}
    done
  done < <("$watch" faces "$bx" "$by" "$cols" "$rows")
  return 0
}
faces_up() { read_board; local v; for v in "${now[@]}"; do [[ $v == f* ]] && return 0; done; return 1; }

# The keyboard's cell, where the program has it: the first cell at start.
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
  local deadline=$((SECONDS + 10)) v n
  while [ "$SECONDS" -lt "$deadline" ]; do
    read_board
    [[ ${now["$1 $2"]} == f* ]] || [ "${now["$1 $2"]}" = t ] && return 0
    if [ "${3:-}" = second ]; then
      n=0
      for v in "${now[@]}"; do [[ $v == f* ]] && n=$((n + 1)); done
      [ "$n" -eq 0 ] && return 0
    fi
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
pick_any_covered() {  # every covered card is known, or none is left unseen: any one ends the turn
  local cell
  for cell in "${!now[@]}"; do
    # shellcheck disable=SC2086
    [ "${now[$cell]}" = c ] && { pick $cell second || true; return 0; }
  done
  return 0
}
settled() {  # the user's turn with no card face up, or the game's end
  [ -n "$(shown 'End of Game')" ] && return 0
  their_turn && return 1
  faces_up && return 1
  sleep 0.3
  ! their_turn && ! faces_up
}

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

# A pick whose face showed only after pick() had stopped looking (a busy machine) leaves the user's turn with one card
# up and the player waiting for a turn that has begun: it is finished from where it stands.
count_up() { local v n=0; for v in "${now[@]}"; do [[ $v == f* ]] && n=$((n + 1)); done; echo "$n"; }
half_turn() {
  [ -z "$(shown 'End of Game')" ] && ! their_turn || return 1
  read_board
  [ "$(count_up)" -eq 1 ] || return 1
  sleep 0.5
  ! their_turn && read_board && [ "$(count_up)" -eq 1 ]
}
finish_half_turn() {
  local cell first=""
  for cell in "${!now[@]}"; do [[ ${now[$cell]} == f* ]] && first=$cell; done
  [ -n "$first" ] || return 0
  if second=$(mate_of "$first"); then
    # shellcheck disable=SC2086
    pick $second second || true
  elif second=$(unseen_covered "$first"); then
    # shellcheck disable=SC2086
    pick $second second || true
  else
    pick_any_covered
  fi
}

turns=0
started=$(date +%s)
while [ -z "$(shown 'End of Game')" ]; do
  [ $(($(date +%s) - started)) -lt 720 ] || fail "the game did not end in 720 s"
  settled || { half_turn && finish_half_turn; sleep 0.2; continue; }
  [ -z "$(shown 'End of Game')" ] || break
  read_board
  turns=$((turns + 1))
  if pair=$(pair_known); then
    # shellcheck disable=SC2086
    if pick ${pair%%|*}; then pick ${pair##*|} second || true; fi
  elif first=$(unseen_covered); then
    # shellcheck disable=SC2086
    pick $first || continue
    if second=$(mate_of "$first"); then
      # shellcheck disable=SC2086
      pick $second second || true
    elif second=$(unseen_covered "$first"); then
      # shellcheck disable=SC2086
      pick $second second || true
    else
      pick_any_covered
    fi
  else
    pick_any_covered
  fi
  [ $((turns % 4)) -eq 1 ] && shot "turn$turns"
  sleep 0.2
done
echo "the game ended after $turns turns of the user"
shot end

for _ in $(seq 50); do [ -n "$(shown 'End of Game')" ] && break; sleep 0.1; done
[ -n "$(shown 'End of Game')" ] || fail "no end-of-game question"
key n
ended "No"
echo "No ended the program"
echo "PASS"
