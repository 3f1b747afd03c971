#!/usr/bin/env bash
# Does the window answer the desktop while a turn waits? In a private X server, sets Expert with the flip time of
# 3 s, pings the real program's window as a window manager does (_NET_WM_PING every 50 ms) through a whole turn of
# the user (8 cards, then 0.7 s + 9 x 3 s of covering) and the whole turn of the computer that follows
# (8 x 0.6 s, then 0.7 s + 8 x 3 s), and prints the largest delay before an answer.
# Goal: at most 50 ms at every moment. Desktops offer to end a program that leaves a ping unanswered for about 5 s.
#
# Usage: bench/ping.sh [ROUNDS]     (1 round of about 70 s unless told)
# The programs come from build/, as ./test.sh builds them; TESSEL_BUILD names another build folder and
# TESSEL_GAME another program to measure (an older build, for the figure before a change).
set -euo pipefail

rounds=${1:-1}
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSEL_BUILD:-$root/build}"
game="${TESSEL_GAME:-$build/app/tessel}"
watch="$build/tests/e2e/screen_watch"
wm="$build/tests/e2e/wm_stand_in"
name=ping.sh
# shellcheck source=bench/require.sh
. "$root/bench/require.sh"
require "$game" "$watch" "$wm"
# shellcheck source=bench/real_game.sh
. "$root/bench/real_game.sh"

# shellcheck source=bench/expert_turns.sh
. "$root/bench/expert_turns.sh"
expert_at_3s
echo "X server $DISPLAY; Expert, flip time 3 s"

for ((r = 1; r <= rounds; r++)); do
  await_users_turn
  mapfile -t board < <("$watch" cells "$bx" "$by" "$cols" "$rows")
  picks=()
  for ((i = 0; i < rows * cols && ${#picks[@]} < 8; i++)); do
    c=$((i % cols)) w=$((i / cols))
    [ "${board[$w]:$c:1}" = c ] && picks+=("$c $w")
  done
  [ ${#picks[@]} -eq 8 ] || fail "fewer than eight covered cards left"
  # The user's covering and the computer's turn after it take about 57.5 s; a set either side plays on.
  "$wm" ping "$window" 62 50 >"$work/ping$r.txt" &
  pinger=$!
  sleep 0.5
  for pick in "${picks[@]}"; do
    read -r c w <<<"$pick"
    xdotool mousemove $((bx + c * 28 + 14)) $((by + w * 28 + 14)) click 1
    sleep 0.1
  done
  wait "$pinger"
  echo "round $r: $(cat "$work/ping$r.txt")"
done
