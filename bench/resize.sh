#!/usr/bin/env bash
# How soon a resize is answered on the screen during the computer's turn: in a private X server (no window
# manager, so the request goes straight to the program), the real program's window at Beginner is resized back and
# forth between two sizes while the computer plays, and screen_watch times each request until a pixel of the board
# at the new size shows (the black line that begins one of its cells). The floor is the same resize while the game
# waits for the user, its event loop idle. Goal: within 2 frames (33 ms).
#
# Usage: bench/resize.sh [ROUNDS]     (3 computer's turns unless told)
# The programs come from build/, as ./test.sh builds them; TESSEL_BUILD names another build folder and
# TESSEL_GAME another program to measure (an older build, for the figures before a change).
set -euo pipefail

rounds=${1:-3}
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSEL_BUILD:-$root/build}"
game="${TESSEL_GAME:-$build/app/tessel}"
watch="$build/tests/e2e/screen_watch"
board_tool="$build/tests/e2e/board_shot"
name=resize.sh
# shellcheck source=bench/require.sh
. "$root/bench/require.sh"
require "$game" "$watch" "$board_tool"
command -v import >/dev/null || { echo "missing import (ImageMagick): run tools/setup.sh"; exit 1; }
# shellcheck source=bench/real_game.sh
. "$root/bench/real_game.sh"
screen_ppm() { import -window root -depth 8 ppm:-; }
# shellcheck source=tests/e2e/scaled_board.sh
. "$root/tests/e2e/scaled_board.sh"

# Two sizes, each over twice the actual size's client area both ways, where the status row is at its largest.
sizes=("700 620" "1000 900")
read -r wx wy _ _ < <(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^X=/ {x = $2} /^Y=/ {y = $2} /^WIDTH=/ {w = $2} /^HEIGHT=/ {h = $2} END {print x, y, w, h}')

shows_size() {  # shows_size <w> <h>: the window has that size and shows a grown board in it
  find_board "$wx" "$wy" "$1" "$2" && [ "$cell" -gt 28 ] &&
    [ "$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')" = "${1}x$2" ]
}
# show_size <w h>: resizes the window and waits until the board at that size shows; sets the board's place.
show_size() {
  local w h
  read -r w h <<<"$1"
  xdotool windowsize "$window" "$w" "$h"
  await 20 "the board at ${w}x$h" shows_size "$w" "$h"
}
# The board at each size, found once: where its probe lies (the black line beginning the cell in the second column
# and row, halfway down, which lies inside the window at both sizes), and the board's place for the clicks.
declare -A probe=() place=()
for size in "${sizes[@]}"; do
  show_size "$size"
  probe[$size]="$((bx + cell)) $((by + cell + cell / 2))"
  place[$size]="$bx $by $cell"
  echo "at ${size/ /x}: cells of $cell pixels, the probe at ${probe[$size]/ /,}"
done
shown=${sizes[1]}
use_size() { read -r bx by cell <<<"${place[$1]}"; client_left=$wx; client_bottom=$((wy + ${1#* })); }
use_size "$shown"
# resize_once <file>: resizes to the other size and appends the time until its probe showed black, in ms. Where
# the probe is black already (a card's outline drawn over it at this size) it resizes nothing and counts it.
skipped=0
resize_once() {
  local next=${sizes[0]} answer status=0
  [ "$shown" = "$next" ] && next=${sizes[1]}
  # shellcheck disable=SC2086
  answer=$("$watch" resize_until "$window" $next ${probe[$next]} 000000 2) || status=$?
  if [ "$status" -eq 3 ]; then skipped=$((skipped + 1)); sleep 0.05; return 0; fi
  [ "$status" -eq 0 ] || fail "the window did not show the board at ${next/ /x} within 2 s: $answer"
  shown=$next
  use_size "$shown"
  awk '{print $3}' <<<"$answer" >>"$1"
}

busy="$work/busy.txt"
idle="$work/idle.txt"
: >"$busy"
: >"$idle"
for ((r = 1; r <= rounds; r++)); do
  await 60 "the user's turn" scaled_users_turn
  # The floor: the game idle in the user's turn.
  for _ in $(seq 20); do resize_once "$idle"; done
  # A mismatch, most likely, hands the turn to the computer: two covered cards far apart.
  look
  mapfile -t board < <(scaled_cells cells)
  first="" last=""
  for ((i = 0; i < cols * rows; i++)); do
    c=$((i % cols)) w=$((i / cols))
    [ -z "$first" ] && [ "${board[$w]:$c:1}" = c ] && first="$((c + 1)) $((w + 1))"
    c=$(((cols * rows - 1 - i) % cols)) w=$(((cols * rows - 1 - i) / cols))
    [ -z "$last" ] && [ "${board[$w]:$c:1}" = c ] && last="$((c + 1)) $((w + 1))"
  done
  if [ -z "$first" ] || [ "$first" = "$last" ]; then fail "fewer than two covered cards left"; fi
  # shellcheck disable=SC2046,SC2086
  xdotool mousemove $(cell_middle $first) click 1
  sleep 0.3
  # shellcheck disable=SC2046,SC2086
  xdotool mousemove $(cell_middle $last) click 1
  deadline=$((SECONDS + 10))
  until scaled_their_turn; do
    if [ $SECONDS -ge $deadline ]; then echo "round $r: a set, the user plays on"; continue 2; fi
    sleep 0.1
  done
  n=0
  while scaled_their_turn; do
    resize_once "$busy"
    resize_once "$busy"
    n=$((n + 2))
  done
  echo "round $r: $n resizes during the computer's turn"
done

stats() {  # stats <file>: median, 90th percentile and largest of its times, how many, and how many over 2 frames
  sort -g "$1" | awk '{v[NR] = $1; over += $1 > 33.3} END {if (NR == 0) {print "none"; exit}
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %.1f ms, 90th percentile %.1f ms, largest %.1f ms, of %d; %d over 33 ms",
      m, v[int(0.9 * NR + 0.999)], v[NR], NR, over}'
}
median() { sort -g "$1" | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
echo "From the resize request to the board at the new size on the screen (sizes ${sizes[0]/ /x} and ${sizes[1]/ /x}):"
echo "  during the computer's turn: $(stats "$busy")"
echo "  the game idle (floor):      $(stats "$idle")"
echo "  not measured, the probe already black: $skipped"
echo "  ratio of the medians: $(awk -v a="$(median "$busy")" -v b="$(median "$idle")" 'BEGIN {printf "%.2f", a / b}')"
