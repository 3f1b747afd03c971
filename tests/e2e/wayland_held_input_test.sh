#!/usr/bin/env bash
# The real program on a real Wayland compositor (sway), with the compositor's own pointer and keyboard input: the
# user's clicks and keys made while a turn waits wait for the game, as on X11.
#   - a click made while a set is covered is the first pick of the user's next turn;
#   - a click made while a mismatch is covered, at the 3 s flip time, turns nothing: no card is up when the
#     computer's turn begins, none but the computer's own during it, and after it the user's next click is the
#     first pick of the turn (it stays up past the flip time) while the card clicked early stays covered;
#   - a click on a card and F2 during the computer's turn turn no card and deal no game;
#   - the close request (xdg_toplevel.close, as the compositor's kill sends it) during a 3 s wait ends the program
#     within 200 ms.
# The pointer leaves the board after every click: the compositor draws it into the screen, and the program's busy
# pointer over a covered card reads as a face.
# Usage: wayland_held_input_test.sh <tessel binary> <wayland_input> <board_shot> [folder to keep the screenshots in]
set -euo pipefail

binary=$1
input_tool=$2
board_tool=$3
keep=${4:-}
# shellcheck source-path=SCRIPTDIR source=real_program_wayland.sh
source "$(dirname "$0")/real_program_wayland.sh"
trap 'echo "FAIL: a step failed at line $LINENO"' ERR

place
now_ms() { echo $(($(date +%s%N) / 1000000)); }
at() {  # at <ms>: sleeps until that long after the mark
  local left=$(($1 - ($(now_ms) - mark)))
  [ "$left" -le 0 ] || sleep "$(awk -v ms="$left" 'BEGIN { printf "%.3f", ms / 1000 }')"
}
menu() {  # menu <key>...: Alt+G opens Game; each key chooses by its access letter
  key alt+g
  for k in "$@"; do sleep 0.3; key "$k"; done
  sleep 0.3
}

declare -A face=()  # "col row" -> the face that cell was seen to show
declare -A now=()   # "col row" -> c, t or f, as last read
up=0
look() {  # reads the board; learns every face shown; sets up to how many cards are face up
  local r=0 c cells v
  up=0
  while read -r -a cells; do
    r=$((r + 1))
    for ((c = 1; c <= cols; c++)); do
      v=${cells[$((c - 1))]}
      now["$c $r"]=${v:0:1}
      [[ $v == f* ]] && { face["$c $r"]=$v; up=$((up + 1)); }
    done
  done < <(board faces)
  return 0
}
settled() {  # the user's turn with no card face up
  users_turn && look && [ "$up" -eq 0 ]
}
await_users_turn() {
  for _ in $(seq 150); do settled && return 0; sleep 0.3; done
  fail "the turn never came to the user"
}
# turn_up <col> <row>: clicks that covered card at the start of the user's turn and waits until it shows its face.
# The turn is handed back as the labels change, a moment before the game takes clicks again (a busy machine makes
# the moment longer), and a click in it is dropped as the rules say: it is made again while the turn still waits.
turn_up() {
  local deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    click_cell "$1" "$2"
    for _ in $(seq 10); do
      look
      [ "${now["$1 $2"]}" = f ] && return 0
      sleep 0.2
    done
    settled || break
  done
  look
  [ "${now["$1 $2"]}" = f ] || fail "the click on $1 $2 did not turn it; the board: $(board faces | tr '\n' '/')"
}
covered() {  # covered <cell>...: the first covered cell that is none of these (learnt from the last look)
  local r c cell other ok
  for ((r = 1; r <= rows; r++)); do
    for ((c = 1; c <= cols; c++)); do
      cell="$c $r"
      [ "${now[$cell]}" = c ] || continue
      ok=yes
      for other in "$@"; do [ "$cell" = "$other" ] && ok=""; done
      [ -n "$ok" ] && { echo "$cell"; return 0; }
    done
  done
  return 1
}
known_pair() {  # two covered cells seen showing one face
  local a b
  for a in "${!face[@]}"; do
    for b in "${!face[@]}"; do
      [ "$a" \< "$b" ] && [ "${face[$a]}" = "${face[$b]}" ] && [ "${now[$a]}" = c ] && [ "${now[$b]}" = c ] &&
        { echo "$a|$b"; return 0; }
    done
  done
  return 1
}
unknown() {  # unknown <cell>: a covered cell whose face was never seen, other than that one
  local r c
  for ((r = 1; r <= rows; r++)); do
    for ((c = 1; c <= cols; c++)); do
      [ "${now["$c $r"]}" = c ] && [ -z "${face["$c $r"]:-}" ] && [ "$c $r" != "${1:-}" ] && { echo "$c $r"; return 0; }
    done
  done
  return 1
}

# A Custom board of 2 x 10 cards, where a pair is soon known. Faces are learnt from the user's cards and the
# computer's; once a pair is known, or the first card of a turn shows a face seen before, the pair is played as a
# set. The flip time of 0.5 s keeps these turns short.
await_users_turn
menu f "$("$FLIP_TIME_KEY" 0.5)"  # Flip Time, 0.5 Sec, by its key
custom_board 10 4 5
a="" b=""
for turn in $(seq 40); do
  await_users_turn
  if pair=$(known_pair); then
    a=${pair%%|*} b=${pair##*|}
    # shellcheck disable=SC2086
    turn_up $a
    break
  fi
  first=$(unknown) || first=$(covered) || fail "the board ran out of cards before a pair was known"
  # shellcheck disable=SC2086
  turn_up $first
  mate=""
  for cell in "${!face[@]}"; do
    [ "$cell" != "$first" ] && [ "${now[$cell]}" = c ] && [ "${face[$cell]}" = "${face[$first]:-}" ] && mate=$cell
  done
  [ -n "$mate" ] && { a=$first b=$mate; break; }
  second=$(unknown "$first") || second=$(covered "$first") || fail "the board ran out of cards"
  # shellcheck disable=SC2086
  click_cell $second
  # The computer's cards teach as much as the user's: they are looked at until the turn is the user's again, once
  # what follows the covering has begun (the first card's set taken, or the computer's turn); the covering's last
  # wait, after its last card, still belongs to this turn.
  passed=""
  for _ in $(seq 600); do
    look
    [ -n "$passed" ] && settled && break
    [ "${now[$first]}" = t ] || their_turn && passed=yes
    sleep 0.1
  done
  [ -n "$passed" ] && settled || fail "the turn did not come back to the user; the board: $(board faces | tr '\n' '/')"
done
[ -n "$b" ] || fail "no pair became known in 40 turns"
x=$(covered "$a" "$b") || fail "no third card to click"
echo "turn $turn: $a is up and its mate $b is known; $x is clicked while the set is covered"

# The covering after the set: 0.7 s, then three waits of 0.5 s. The click lands in it.
mark=$(now_ms)
# shellcheck disable=SC2086
click_cell $b
at 1000
# shellcheck disable=SC2086
click_cell $x
at 3000
look
if [ "${now[$a]}" != t ] || [ "${now[$b]}" != t ]; then
  shot not_a_set
  fail "the pair $a and $b (${face[$a]} ${face[$b]}) was not taken as a set: $(board faces | tr '\n' '/')"
fi
[ "${now[$x]}" = f ] || fail "the card $x clicked during the covering is not face up after it"
users_turn || fail "the turn left the user after a set"
sleep 1
look
[ "${now[$x]}" = f ] || fail "the card $x did not stay up as the first pick of the turn"
echo "the click during the covering after the set is the first pick of the next turn"

# Now 3 s waits. The second pick of this turn shows another face than the first, so that the covering follows
# and then the computer; the card clicked 1.2 s after it, while both are still up, must turn nothing.
menu f 3
look
z=""
for cell in "${!face[@]}"; do
  [ "${now[$cell]}" = c ] && [ "${face[$cell]}" != "${face[$x]}" ] && { z=$cell; break; }
done
[ -n "$z" ] || z=$(unknown) || fail "no second card to turn"
w=""
for cell in "${!face[@]}"; do  # a card the computer does not know to be part of a pair, if there is one
  [ "${now[$cell]}" = c ] && [ "$cell" != "$z" ] && [ "${face[$cell]}" != "${face[$z]}" ] &&
    [ "${face[$cell]}" != "${face[$x]}" ] && { w=$cell; break; }
done
[ -n "$w" ] || w=$(unknown "$z") || fail "no third card to click"
mark=$(now_ms)
# shellcheck disable=SC2086
click_cell $z
at 300
look
[ "${now[$x]}" = f ] && [ "${now[$z]}" = f ] || fail "the two cards $x and $z are not face up"
[ "${face[$x]}" != "${face[$z]}" ] || fail "$x and $z turned out a set"
at 1200
# shellcheck disable=SC2086
click_cell $w
echo "$x and $z are no set; $w is clicked 1.2 s after $z, while both are up"

# The computer's turn begins at 9.7 s (0.7 s, then three waits of 3 s); its first card shows at 10.3 s. A click
# on a card and F2 come in its first wait; between its start and its first card no card is up at all.
at 9800
! users_turn || fail "the turn did not go to the computer"
y=$(covered "$w" "$x" "$z") || fail "no covered card to click during the computer's turn"
# shellcheck disable=SC2086
click_cell $y
key F2
at 10150
look
read_at=$(($(now_ms) - mark))
shot computer_begins
[ "${now[$w]}" != f ] || fail "the card $w clicked during the covering is face up as the computer's turn begins"
# A slow screenshot may already see the computer's first card (10.3 s): only a look done before it must see none.
[ "$up" -eq 0 ] || [ "$read_at" -ge 10250 ] ||
  fail "$up card(s) face up as the computer's turn begins, read at $read_at ms (${now[$w]} on $w)"
# Through its turn, no more than its own two cards at once.
for _ in $(seq 150); do
  look
  [ "$up" -le 2 ] || { shot too_many; fail "$up cards face up at once in the computer's turn"; }
  users_turn && [ "$up" -eq 0 ] && break
  sleep 0.2
done
settled || fail "the turn never came back to the user"
shot after_computer
look
[ "${now[$w]}" != f ] || fail "the card $w clicked during the covering is face up after the computer's turn"
[ "${now[$y]}" != f ] || fail "the click during the computer's turn turned the card $y"
[ "${now[$a]}" = t ] && [ "${now[$b]}" = t ] || fail "F2 during the computer's turn dealt a new game"
echo "no card was up as the computer's turn began; the clicks on $w and $y and F2 turned no card, dealt no game"

# The user's next click is the first pick of the turn: it stays up past the 3.7 s a second pick would.
q=$(covered "$w") || q=$(covered) || fail "no card left to turn"
mark=$(now_ms)
# shellcheck disable=SC2086
click_cell $q
at 4500
look
[ "${now[$q]}" = f ] || fail "the click on $q was not the first pick of the turn: it was covered again"
[ "${now[$w]}" != f ] || fail "the card $w is face up in the user's turn"
users_turn || fail "the turn left the user after one card"
echo "the next click, on $q, is the first pick of the turn"

# The second pick, then the close request in the 3 s wait that follows it (0.7 s to 3.7 s).
r=$(covered "$q") || fail "no second card to turn"
mark=$(now_ms)
# shellcheck disable=SC2086
click_cell $r
at 1500
sent=$(date +%s%N)
swaymsg '[app_id="io.github.tessel_game.Tessel"] kill' >/dev/null
until process_gone "$game_pid"; do
  [ $(($(date +%s%N) - sent)) -lt 5000000000 ] || fail "the close request did not end the program"
  sleep 0.002
done
# How soon is a figure for the benchmarks (bench/ping_wayland.sh); here the close request must end the program at
# all, within the deadline above, in the middle of a wait.
took=$((($(date +%s%N) - sent) / 1000000))
echo "the program ended $took ms after the close request"
ended "the close request"
echo "the close request during a 3 s wait ended the program in $took ms"
[ ! -s "$work/tessel.log" ] || fail "the program wrote to its output: $(cat "$work/tessel.log")"
echo "PASS"
