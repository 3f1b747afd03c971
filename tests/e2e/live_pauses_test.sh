#!/usr/bin/env bash
# The real program in a real X server, with real X input: while a turn waits, the window repaints and obeys the
# close request at once, and the user's clicks and keys wait for the game.
#   - a click made while a set is covered is the first pick of the user's next turn;
#   - a window laid over the board and taken away during a 3 s wait: the board and the faces are painted again
#     during the wait (within 1.5 s; a program that answered only after the wait would take over 2 s);
#   - a click on a card and F2 during the computer's turn turn no card and deal no game;
#   - the close request during the computer's 3 s covering ends the program during it (within 1.5 s, where one
#     that answered after the covering would take 3 s or more).
# How quickly it answers on a quiet machine is measured by bench/ping.sh and bench/pacing.sh; here only whether it
# answers during the pause, which a busy machine does not change.
# Usage: live_pauses_test.sh <tessel binary> <screen_watch> <wm_stand_in> [folder to keep the screenshots in]
set -euo pipefail

binary=$1
watch=$2
wm=$3
keep=${4:-}
tools=(import convert md5sum)
# shellcheck source-path=SCRIPTDIR source=real_program.sh
start_later=1
source "$(dirname "$0")/real_program.sh"

# The smallest Custom board (4 x 5, ten pairs), left in the settings file as by an earlier run: a pair becomes known
# in a few turns, where the Beginner board took a minute of them. The pauses are the same on every board.
rows=4 cols=5
mkdir -p "$work/config/tessel"
printf 'level=custom\ncustom-equals=2\ncustom-couples=10\ncustom-depth=2\n' >"$work/config/tessel/tessel.conf"
start_game

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessel$' | head -1) || fail "no window \"Tessel\""
place() {  # the client area's place on the screen: cx, cy; the board's inner corner: bx, by
  local wx wy ww wh
  read -r wx wy ww wh < <(geometry "$window")
  cx=$wx
  cy=$((wy + wh - (rows * 28 + 4 + 44)))
  bx=$((cx + 2))
  by=$((cy + 2))
}
place
now_ms() { echo $(($(date +%s%N) / 1000000)); }
at() {  # at <ms>: sleeps until that long after the mark
  local left=$(($1 - ($(now_ms) - mark)))
  [ "$left" -le 0 ] || sleep "$(awk -v ms="$left" 'BEGIN { printf "%.3f", ms / 1000 }')"
}
state() {  # state <col> <row>: f face up, t taken, c covered
  local lines
  mapfile -t lines < <("$watch" cells "$bx" "$by" "$cols" "$rows")
  echo "${lines[$(($2 - 1))]:$(($1 - 1)):1}"
}
covered_cells() {  # every covered cell as "col row", one a line
  local lines r c
  mapfile -t lines < <("$watch" cells "$bx" "$by" "$cols" "$rows")
  for ((r = 0; r < rows; r++)); do
    for ((c = 0; c < cols; c++)); do [ "${lines[$r]:$c:1}" = c ] && echo "$((c + 1)) $((r + 1))"; done
  done
}
covered_except() {  # covered_except <cell>...: the first covered cell that is none of these, nor of a face known for them
  local cell other ok
  while read -r cell; do
    ok=yes
    for other in "$@"; do
      [ "$cell" = "$other" ] && ok=""
      [ -n "${face[$other]:-}" ] && [ "${face[$cell]:-}" = "${face[$other]}" ] && ok=""
    done
    [ -n "$ok" ] && { echo "$cell"; return 0; }
  done < <(covered_cells)
  return 1
}
face_of() {  # face_of <shot> <col> <row>: a fingerprint of the face shown on that cell
  convert "$work/$1.png" -crop "22x22+$((bx + ($2 - 1) * 28 + 3))+$((by + ($3 - 1) * 28 + 3))" +repage rgb:- | md5sum |
    cut -c1-12
}
await_users_turn() {
  for _ in $(seq 150); do users_turn && return 0; sleep 0.3; done
  fail "the turn never came to the user"
}
face_now() {  # face_now <col> <row>: what that cell shows now, f<n> for face n, c covered, t taken
  local lines cells
  mapfile -t lines < <("$watch" faces "$bx" "$by" "$cols" "$rows")
  read -r -a cells <<<"${lines[$(($2 - 1))]}"
  echo "${cells[$(($1 - 1))]}"
}
settled() {  # the user's turn with no card face up
  users_turn && ! "$watch" cells "$bx" "$by" "$cols" "$rows" | grep -q f
}
# turn_passed <col> <row>: after the user's second card, what follows the covering has begun: the set of that cell
# taken, or the computer's turn. Only then does settled mean the next turn: the covering's last wait, after its
# last card, still belongs to this one.
turn_passed() {
  [ "$(state "$1" "$2")" = t ] || ! users_turn
}
# turn_up <col> <row>: clicks that covered card in the user's turn and waits until it shows its face, which it sets
# in shown. The turn is handed back as the labels change, a moment before the game takes clicks again (longer on a
# busy machine), and a click in that moment is dropped as the rules say: it is made again while the turn waits.
turn_up() {
  local deadline=$((SECONDS + 30))
  shown=""
  while [ "$SECONDS" -lt "$deadline" ]; do
    click_cell "$1" "$2"
    for _ in $(seq 10); do
      shown=$(face_now "$1" "$2")
      [[ $shown == f* ]] && return 0
      sleep 0.2
    done
    settled || break
  done
  fail "the click on $1 $2 did not turn it: it shows $shown"
}
menu() {  # menu <key>...: Alt+G opens Game; each key chooses by its access letter
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers alt+g
  for key in "$@"; do sleep 0.3; xdotool key "$key"; done
  sleep 0.3
}

# Faces are learnt from the user's own cards; a pair whose two cards are known is played as a set. The flip time
# of 0.5 s keeps these turns short.
await_users_turn
menu f "$("$FLIP_TIME_KEY" 0.5)"  # Flip Time, 0.5 Sec, by its key
declare -A face=()
pair=""
for turn in $(seq 40); do
  await_users_turn
  mapfile -t open < <(covered_cells)
  [ ${#open[@]} -ge 3 ] || fail "the board ran out of cards before a pair was known"
  declare -A seen=()
  for cell in "${open[@]}"; do
    f=${face[$cell]:-}
    [ -n "$f" ] || continue
    if [ -n "${seen[$f]:-}" ]; then pair="${seen[$f]}|$cell"; break; fi
    seen[$f]=$cell
  done
  unset seen
  [ -n "$pair" ] && break
  unknown=()
  for cell in "${open[@]}"; do [ -z "${face[$cell]:-}" ] && unknown+=("$cell"); done
  [ ${#unknown[@]} -ge 2 ] || unknown=("${open[@]}")
  # shellcheck disable=SC2086
  turn_up ${unknown[0]}
  face[${unknown[0]}]=$shown
  # shellcheck disable=SC2086
  click_cell ${unknown[1]}
  # Its face is learnt if it is seen before it is covered again, which a busy machine may miss.
  for _ in $(seq 50); do
    # shellcheck disable=SC2086
    shown=$(face_now ${unknown[1]})
    [[ $shown == f* ]] && { face[${unknown[1]}]=$shown; break; }
    [ "$shown" = c ] || break
    sleep 0.1
  done
  # shellcheck disable=SC2086
  await_state 60 "the set of ${unknown[0]} taken or the computer's turn" turn_passed ${unknown[0]}
  await_state 120 "the user's turn with no card up" settled
done
[ -n "$pair" ] || fail "no pair became known in 40 turns"
a=${pair%%|*}
b=${pair##*|}
x=$(covered_except "$a" "$b") || fail "no third card to click"
echo "turn $turn: the pair $a and $b is known; $x is clicked while it is covered"

# The covering after the set: 0.7 s, then three waits of 0.5 s. The click lands in it.
# shellcheck disable=SC2086
turn_up $a
mark=$(now_ms)
# shellcheck disable=SC2086
click_cell $b
at 1000
# shellcheck disable=SC2086
click_cell $x
at 3000
shot after_set
# shellcheck disable=SC2086
{ taken after_set $a && taken after_set $b; } || fail "the pair $a and $b was not taken as a set"
# shellcheck disable=SC2086
[ "$(state $x)" = f ] || fail "the card $x clicked during the covering is not face up after it"
users_turn || fail "the turn left the user after a set"
sleep 1
# shellcheck disable=SC2086
[ "$(state $x)" = f ] || fail "the card $x did not stay up as the first pick of the turn"
echo "the click during the covering after the set is the first pick of the next turn"

# Now 3 s waits. The second pick of this turn; unless it is a set, the covering follows and then the computer.
menu f 3
z=$(covered_except "$x") || fail "no second card to turn"
mark=$(now_ms)
# shellcheck disable=SC2086
click_cell $z
at 300
shot faces_up
# shellcheck disable=SC2086
[ "$(state $x)" = f ] && [ "$(state $z)" = f ] || fail "the two cards $x and $z are not face up"
# A window over the board, taken away again within the first 3 s wait (it ends 3.7 s after the click): the board
# and both faces are painted again at once, well before the wait ends.
xdotool mousemove 2 2
painted=$("$wm" cover "$bx" "$by" $((cols * 28)) $((rows * 28)) 1000) || fail "the board was not painted again: $painted"
ms=$(echo "$painted" | grep -o '[0-9.]* ms' | cut -d' ' -f1)
awk -v ms="$ms" 'BEGIN { exit !(ms <= 1500) }' || fail "the board was painted again only after $ms ms, after the wait"
# shellcheck disable=SC2086
[ "$(state $x)" = f ] && [ "$(state $z)" = f ] || fail "the faces of $x and $z were not painted again"
echo "a window laid over the board during a 3 s wait, then taken away: $painted"

# The move is handled during the wait; F2 would put the window back at its place with a new deal.
xdotool windowmove "$window" 300 300
sleep 0.3
place
at 9850  # the computer's turn began at 9.7 s; its first card shows at 10.3 s, with a pump before the second
y=$(covered_except "$x" "$z") || fail "no covered card to click during the computer's turn"
# shellcheck disable=SC2086
click_cell $y
xdotool key F2
await_users_turn
read -r wx wy _ _ < <(geometry "$window")
[ "$wx" -eq 300 ] && [ "$wy" -eq 300 ] || fail "F2 during the computer's turn dealt a new game (window at $wx,$wy)"
# shellcheck disable=SC2086
[ "$(state $y)" != f ] || fail "the click during the computer's turn turned the card $y"
shot after_computer
# shellcheck disable=SC2086
taken after_computer $a || fail "the board is not the game's any more"
echo "a click and F2 during the computer's turn turned no card and dealt no game"

# One more turn of the user's, then the close request in the computer's covering: 0.7 s after its second card
# (10.9 s), then 3 s waits.
for _ in $(seq 10); do
  await_users_turn
  mapfile -t open < <(covered_cells)
  [ ${#open[@]} -ge 2 ] || fail "the board ran out of cards"
  first=${open[0]}
  second=${open[$((${#open[@]} - 1))]}
  # shellcheck disable=SC2086
  click_cell $first
  sleep 0.15
  mark=$(now_ms)
  # shellcheck disable=SC2086
  click_cell $second
  at 300
  shot last_turn
  # shellcheck disable=SC2086
  [ "$(face_of last_turn $first)" = "$(face_of last_turn $second)" ] || break  # no set: the computer plays next
  sleep 3
done
at 12500
shot before_close
[ "$(reds before_close $((cx + 4)) $((cy + rows * 28 + 32)) 33 13)" -gt 0 ] || fail "the computer is not playing"
gone=$("$wm" close "$window") || fail "the close request did not end the program: $gone"
took=$(awk '{ printf "%d", $3 + 0.5 }' <<<"$gone")
[ "$took" -le 1500 ] || fail "the window took $took ms to go after the close request, past the covering"
ended "the close request"
echo "the close request during the computer's covering ended the program in $took ms"
echo "PASS"
