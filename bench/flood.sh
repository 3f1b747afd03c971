#!/usr/bin/env bash
# Does a flood of key taps held during a wait leave the window answering and the memory small? In a private X
# server, sets Expert with the flip time of 3 s and turns the user's eight cards; during the covering that follows
# (0.7 s + 9 x 3 s) it sends TAPS taps of one key to the window, while it pings the window as a window manager
# does (_NET_WM_PING every 50 ms) and reads the program's memory (VmRSS, /proc/PID/status) every 50 ms. The
# computer's turn hands the flood on at its first pump. Prints the memory before the flood, at its peak and once
# the user has the turn again, the largest and the median delay before a ping was answered, and how long the
# flood's handing on held the computer's turn up (the first card it shows, against its timeline).
# Goals: pings answered within 50 ms; memory back within a few MB of where it was.
#
# Usage: bench/flood.sh [TAPS] [KEY] [ROUNDS]     (200000 taps of x, 1 round of about 70 s, unless told)
#   x is a key the board does nothing with, so every tap is handed on; space is the board's pick, refused during
#   the computer's turn. 0 taps measures the same turns without a flood, for the machine's own noise.
# The programs come from build/, as ./test.sh builds them; TESSEL_BUILD names another build folder and
# TESSEL_GAME another program to measure (an older build, for the figure before a change).
set -euo pipefail

taps=${1:-200000}
key=${2:-x}
rounds=${3:-1}
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSEL_BUILD:-$root/build}"
game="${TESSEL_GAME:-$build/app/tessel}"
watch="$build/tests/e2e/screen_watch"
wm="$build/tests/e2e/wm_stand_in"
flood="$build/bench/key_flood"
name=flood.sh
# shellcheck source=bench/require.sh
. "$root/bench/require.sh"
require "$game" "$watch" "$wm" "$flood"
# shellcheck source=bench/real_game.sh
. "$root/bench/real_game.sh"

# shellcheck source=bench/expert_turns.sh
. "$root/bench/expert_turns.sh"
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$game_pid/status"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

expert_at_3s
echo "X server $DISPLAY; Expert, flip time 3 s; $taps taps of $key during the user's covering"

for ((r = 1; r <= rounds; r++)); do
  await_users_turn
  sleep 1
  before=$(rss_kb)
  mapfile -t board < <("$watch" cells "$bx" "$by" "$cols" "$rows")
  picks=()
  for ((i = 0; i < rows * cols && ${#picks[@]} < 8; i++)); do
    c=$((i % cols)) w=$((i / cols))
    [ "${board[$w]:$c:1}" = c ] && picks+=("$c $w")
  done
  [ ${#picks[@]} -eq 8 ] || fail "fewer than eight covered cards left"
  # The user's covering and the computer's turn after it take about 57.5 s; a set either side plays on. One pinger
  # through the picks and the flood, one from just before the covering ends through the computer's turn.
  "$wm" ping "$window" 23 50 >"$work/ping_flood$r.txt" &
  pinger=$!
  (while kill -0 "$game_pid" 2>/dev/null; do echo "$(now_ms) $(rss_kb)"; sleep 0.05; done >"$work/rss$r.txt") &
  sampler=$!
  sleep 0.5
  for pick in "${picks[@]}"; do
    read -r c w <<<"$pick"
    xdotool mousemove $((bx + c * 28 + 14)) $((by + w * 28 + 14)) click 1
    sleep 0.1
  done
  last_pick=$SECONDS
  # The covering: 0.7 s, then the eight cards one every 3 s, then 3 s more. The flood fills 20 s of it.
  sleep 1
  flood_start=$(now_ms)
  "$flood" "$key" "$taps" 20 >"$work/flood$r.txt"
  wait "$pinger"
  "$wm" ping "$window" 40 50 >"$work/ping_turn$r.txt" &
  pinger=$!
  # From just before the last card is covered until the computer shows its first card.
  left=$((last_pick + 23 - SECONDS))
  [ "$left" -gt 0 ] || fail "the flood took too long: $(cat "$work/flood$r.txt")"
  sleep "$left"
  "$watch" watch "$bx" "$by" "$cols" "$rows" 10 >"$work/watch$r.txt"
  wait "$pinger"
  await_users_turn
  sleep 2
  after=$(rss_kb)
  kill "$sampler" 2>/dev/null || true
  wait "$sampler" 2>/dev/null || true
  read -r peak_at peak < <(sort -k2,2n "$work/rss$r.txt" | tail -1)
  # The last card covered, then 3 s for the empty slot and 600 ms before the computer's first card: anything
  # beyond is the time its first pump spent handing the flood on.
  held_up=$(awk '$2 == "hidden" && !shown {hid = $1} $2 == "shown" && hid && !shown {shown = $1}
                 END { if (hid && shown) printf "%.0f", shown - hid - 3600; else print "?" }' "$work/watch$r.txt")
  echo "round $r: $(cat "$work/flood$r.txt")"
  echo "  memory before $(mb "$before") MB, peak $(mb "$peak") MB ($(((peak_at - flood_start) / 1000)) s after the flood began)," \
    "after $(mb "$after") MB"
  echo "  during the flood: $(cat "$work/ping_flood$r.txt")"
  echo "  handing on and the computer's turn: $(cat "$work/ping_turn$r.txt")"
  echo "  the computer's first card came $held_up ms after its timeline"
done
