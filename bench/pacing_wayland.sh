#!/usr/bin/env bash
# The pace of the turns as they reach the screen of a Wayland compositor: the same rounds as pacing.sh, on a
# compositor of its own (sway, headless, its output refreshed 60 times a second): clicks two cards of the real
# program at Beginner with the flip time of 1 s, has the compositor copy the board whenever it changes
# (wayland_screen_watch) and prints when each face appeared and vanished on the compositor's output, against its
# time in the turns' timeline (see pacing.sh). A change reaches a Wayland screen only with the compositor's next
# frame: the times include that wait, up to a frame, which an X server without a compositor does not have.
# Goal: every event within one frame (17 ms) of its time.
#
# Usage: bench/pacing_wayland.sh [ROUNDS]     (3 rounds of two clicks unless told)
# The programs come from build/, as ./test.sh builds them; TESSEL_BUILD names another build folder and
# TESSEL_GAME another program to measure.
set -euo pipefail

rounds=${1:-3}
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSEL_BUILD:-$root/build}"
binary="${TESSEL_GAME:-$build/app/tessel}"
input_tool="$build/tests/e2e/wayland_input"
board_tool="$build/tests/e2e/board_shot"
watch="$build/tests/e2e/wayland_screen_watch"
for program in "$binary" "$input_tool" "$board_tool" "$watch"; do
  [ -x "$program" ] || { echo "missing $program: build first (./test.sh)"; exit 1; }
done
keep=""
# shellcheck source=tests/e2e/real_program_wayland.sh
. "$root/tests/e2e/real_program_wayland.sh"
# shellcheck source=bench/pacing_report.sh
. "$root/bench/pacing_report.sh"
place

click() {  # click COL ROW: the button held down a moment; sets pressed to the press's time on the monotonic clock
  input move $((bx + ($1 - 1) * 28 + 14)) $((by + ($2 - 1) * 28 + 14))
  input press
  input stamp
  pressed=$answer
  sleep 0.05
  input release
  park
}

# The pointer has been over the window before, as a player's has: its first entry loads the pointer's pictures,
# once in the program's life (some 50 to 100 ms on this machine), which is no part of a turn.
input move $((cx + 100)) $((cy + 8 * 28 + 30))
sleep 0.5
park
echo "sway at $WAYLAND_DISPLAY; times in ms from the second click"
distances="$work/distances.txt"
: >"$distances"
for ((r = 1; r <= rounds; r++)); do
  turn_wait=$((SECONDS + 60))
  until users_turn && [ -z "$(board cells | tr -d 'ct\n')" ]; do
    [ $SECONDS -lt $turn_wait ] || fail "the turn never came to the user"
    sleep 0.3
  done
  # Two covered cards far apart: the first from the top left, the last from the bottom right.
  mapfile -t cells < <(board cells)
  first="" second=""
  for ((i = 0; i < 64; i++)); do
    c=$((i % 8)) w=$((i / 8))
    [ "${cells[$w]:$c:1}" = c ] && [ -z "$first" ] && first="$((c + 1)) $((w + 1))"
    c=$(((63 - i) % 8)) w=$(((63 - i) / 8))
    [ "${cells[$w]:$c:1}" = c ] && [ -z "$second" ] && second="$((c + 1)) $((w + 1))"
  done
  if [ -z "$first" ] || [ "$first" = "$second" ]; then fail "fewer than two covered cards left"; fi

  "$watch" "$bx" "$by" 8 8 11 >"$work/round$r.txt" &
  watcher=$!
  sleep 0.3
  # shellcheck disable=SC2086
  click $first
  pressed1=$pressed
  sleep 0.5
  # shellcheck disable=SC2086
  click $second
  pressed2=$pressed
  wait "$watcher"
  printf '%s press 0\n%s press 0\n' "$pressed1" "$pressed2" >>"$work/round$r.txt"
  echo "round $r: cards $first and $second"
  # shellcheck disable=SC2086
  report "$work/round$r.txt" "$distances" $first $second || fail "round $r could not be read"
done
echo "Over $rounds rounds (ms from nominal):"
echo "  event                    runs   median    largest   median in frames"
summary "$distances"
