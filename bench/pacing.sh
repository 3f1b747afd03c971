#!/usr/bin/env bash
# The pace of the turns as they reach the screen: in a private X server, clicks two cards of the real program at
# Beginner with the flip time of 1 s, reads the board off the screen about every millisecond (screen_watch) and
# prints when each face appeared and vanished, against its time in the turns' timeline:
#   the user's cards    shown at their clicks; slot 1 hidden 1.7 s and slot 2 2.7 s after the second click;
#   the hand-over       3.7 s after the second click, when the two cards were no set;
#   the computer's cards shown 0.6 s and 1.2 s, hidden 2.9 s and 3.9 s after the hand-over.
# Goal: every event within one frame (17 ms) of its time.
#
# Usage: bench/pacing.sh [ROUNDS]     (3 rounds of two clicks unless told)
# The programs come from build/, as ./test.sh builds them; TESSEL_BUILD names another build folder and
# TESSEL_GAME another program to measure (an older build, for the figures before a change).
set -euo pipefail

rounds=${1:-3}
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSEL_BUILD:-$root/build}"
game="${TESSEL_GAME:-$build/app/tessel}"
watch="$build/tests/e2e/screen_watch"
name=pacing.sh
# shellcheck source=bench/require.sh
. "$root/bench/require.sh"
require "$game" "$watch"
# shellcheck source=bench/real_game.sh
. "$root/bench/real_game.sh"
place

click() {  # click COL ROW: the button held down a moment, so that the watcher sees the press
  xdotool mousemove $((bx + ($1 - 1) * 28 + 14)) $((by + ($2 - 1) * 28 + 14)) mousedown 1
  sleep 0.05
  xdotool mouseup 1
}

# shellcheck source=bench/pacing_report.sh
. "$root/bench/pacing_report.sh"

echo "X server $DISPLAY; times in ms from the second click"
distances="$work/distances.txt"
: >"$distances"
for ((r = 1; r <= rounds; r++)); do
  turn_wait=$((SECONDS + 60))
  until users_turn; do
    [ $SECONDS -lt $turn_wait ] || fail "the turn never came to the user"
    sleep 0.3
  done
  # Two covered cards far apart: the first from the top left, the last from the bottom right.
  mapfile -t board < <("$watch" cells "$bx" "$by" 8 8)
  first="" second=""
  for ((i = 0; i < 64; i++)); do
    c=$((i % 8)) w=$((i / 8))
    [ "${board[$w]:$c:1}" = c ] && [ -z "$first" ] && first="$((c + 1)) $((w + 1))"
    c=$(((63 - i) % 8)) w=$(((63 - i) / 8))
    [ "${board[$w]:$c:1}" = c ] && [ -z "$second" ] && second="$((c + 1)) $((w + 1))"
  done
  if [ -z "$first" ] || [ "$first" = "$second" ]; then fail "fewer than two covered cards left"; fi

  "$watch" watch "$bx" "$by" 8 8 11 >"$work/round$r.txt" &
  watcher=$!
  sleep 0.3
  # shellcheck disable=SC2086
  click $first
  sleep 0.5
  # shellcheck disable=SC2086
  click $second
  wait "$watcher"
  echo "round $r: cards $first and $second"
  # shellcheck disable=SC2086
  report "$work/round$r.txt" "$distances" $first $second || fail "round $r could not be read"
done
echo "Over $rounds rounds (ms from nominal):"
echo "  event                    runs   median    largest   median in frames"
summary "$distances"
