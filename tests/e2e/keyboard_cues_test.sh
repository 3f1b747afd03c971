#!/usr/bin/env bash
# The keyboard's cues in the real program, with real X input (xdotool and the X server's test extension): the
# ring is black and white while the board takes a pick and grey while it takes none; a turn played with the keys
# at the 2 s flip time shows it grey from the turn's last card through the covering and the computer's turn, and
# black again once the turn is the user's;
#   - a Space pressed in the covering, once every card is covered again and "You:" is still red, turns nothing;
#   - an arrow pressed while the computer plays moves the ring within 100 ms.
# Usage: keyboard_cues_test.sh <tessel binary> <screen_watch> [folder to keep the screenshots in]
set -euo pipefail

binary=$1
watch=$2
keep=${3:-}
tools=(import convert)
# shellcheck source-path=SCRIPTDIR source=real_program.sh
source "$(dirname "$0")/real_program.sh"
# A step that fails unexpectedly ends the script (set -e): say where.
trap 'echo "FAIL: a step failed at line $LINENO"' ERR

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessel$' | head -1) || fail "no window \"Tessel\""
read -r wx wy _ wh < <(geometry "$window")
cx=$wx
cy=$((wy + wh - 272))
bx=$((cx + 2))
by=$((cy + 2))
xdotool windowfocus --sync "$window" || true

key() { xdotool key --clearmodifiers --delay 20 "$@"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
their_turn() { [ "$("$watch" reds "$((cx + 4))" "$((cy + 256))" 33 13)" -gt 0 ]; }
await_users_turn() {
  for _ in $(seq 150); do users_turn && ! their_turn && return 0; sleep 0.2; done
  fail "the turn never came to the user"
}
# The ring over cell <col> <row> of the last shot: its edge (two pixels) and the line inside it, from the top of
# the ring's middle column.
ring() {
  convert "$work/$1.png" -crop "1x3+$((bx + ($2 - 1) * 28 + 13))+$((by + ($3 - 1) * 28 + 2))" +repage -depth 8 \
    txt:- | grep -o '#[0-9A-F]\{6\}' | tr '\n' ' '
}
takes_picks="#000000 #000000 #FFFFFF "
refuses="#808080 #808080 #FFFFFF "
state() {  # state <col> <row>: f face up, t taken, c covered
  local rows
  mapfile -t rows < <("$watch" cells "$bx" "$by" 8 8)
  echo "${rows[$(($2 - 1))]:$(($1 - 1)):1}"
}
face() {  # face <col> <row>: the face's fingerprint while face up
  local cells
  read -r -a cells < <("$watch" faces "$bx" "$by" 8 8 | sed -n "$2p")
  echo "${cells[$(($1 - 1))]}"
}
face_up() { local f; f=$(face "$1" "$2"); echo "cell $1 $2: $f"; [[ $f == f* ]]; }
ring_is() {  # ring_is <shot> <col> <row> <colours>: a new shot, whose ring over that cell has those colours
  shot "$1"
  local seen
  seen=$(ring "$1" "$2" "$3")
  echo "$seen"
  [ "$seen" = "$4" ]
}

await_users_turn
# Flip Time, 2 Sec: the user's covering lasts 0.7 s + 3 x 2 s, the last 2 s of it with every card covered.
key alt+g f 2
sleep 0.5

# The first arrow shows the ring on cell 2 1, black and white: the board takes a pick.
fc=1
key Right
fc=2
await_state 20 "the ring black and white ($takes_picks) on cell 2 1" ring_is start 2 1 "$takes_picks"
echo "the ring shows black and white while the board takes a pick"

# Two cards of row 1 with Space; when they turn out a set, the turn goes on with the next two.
while :; do
  [ "$fc" -le 6 ] || fail "row 1 held only sets"
  [ "$(state "$fc" 1)" = c ] || fail "cell $fc 1 is not covered"
  key space
  await_state 20 "Space to turn cell $fc 1" face_up "$fc" 1
  first=$(face "$fc" 1)
  key Right
  fc=$((fc + 1))
  mark=$(now_ms)
  key space
  await_state 20 "Space to turn cell $fc 1" face_up "$fc" 1
  shot closing
  second=$(face "$fc" 1)
  [ "$first" != "$second" ] && break
  echo "cells $((fc - 1)) 1 and $fc 1 are a set: the turn goes on"
  for _ in $(seq 60); do [ "$(state "$fc" 1)" = t ] && break; sleep 0.2; done
  sleep 7
  key Right
  fc=$((fc + 1))
done
# Grey from the last card on, and grey still through the computer's turn that follows.
await_state 20 "the ring grey ($refuses) while the user's turn closes" ring_is closing "$fc" 1 "$refuses"
echo "the ring is grey from the turn's last card on"

# Every card covered again from 4.7 s after the turn's last card, "You:" still red until 6.7 s: the turn closes. An
# arrow still moves the ring; Space on the next card is held, and refused once the computer's turn begins. The keys
# go once the cards are seen covered, however late a busy machine covers them.
all_covered() { ! "$watch" cells "$bx" "$by" 8 8 | grep f; }
await_state 60 "every card covered after the turn's last card" all_covered
key Right
fc=$((fc + 1))
key space
pressed=$(($(now_ms) - mark))
shot space_closing
users_turn || fail "the turn left the user before the Space ($pressed ms after its last card)"
[ "$(ring space_closing "$fc" 1)" = "$refuses" ] || fail "the ring did not move, grey, to cell $fc 1"
echo "Space pressed $pressed ms after the turn's last card, every card covered, turned nothing"

# The computer's turn: the ring grey, and an arrow moves it at once.
for _ in $(seq 50); do their_turn && break; sleep 0.1; done
their_turn || fail "the computer's turn did not come"
sleep 0.2
shot computer
[ "$(ring computer "$fc" 1)" = "$refuses" ] || fail "the ring is not grey while the computer plays: $(ring computer "$fc" 1)"
answer=$("$watch" key_until Left $((bx + (fc - 2) * 28 + 13)) $((by + 2)) 808080 2) ||
  fail "Left did not move the ring while the computer played: $answer"
fc=$((fc - 1))
ms=$(awk '{ printf "%d", $3 + 0.5 }' <<<"$answer")
# Moved while the computer still played: an arrow held back would have moved only after its turn.
their_turn || fail "the computer's turn was over before the arrow moved the ring ($ms ms after it was pressed)"
echo "the ring is grey while the computer plays, and Left moved it $answer"

# The turn back with the user: the ring black and white again, and the Space held in the closing turn did not turn
# its card afterwards.
await_users_turn
sleep 1
shot users_again
[ "$(ring users_again "$fc" 1)" = "$takes_picks" ] ||
  fail "the ring is not black and white on the user's turn: $(ring users_again "$fc" 1)"
"$watch" cells "$bx" "$by" 8 8 | grep -q f && fail "a card is face up at the start of the user's turn"
echo "the ring is black and white again on the user's turn, and no card turned"

exit_through_menu "$window"
echo "PASS"
