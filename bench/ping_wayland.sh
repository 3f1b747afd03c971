#!/usr/bin/env bash
# Does the window answer a Wayland desktop while a turn waits? The same measure as ping.sh, on a compositor of its
# own (sway, headless): sets Expert with the flip time of 3 s, pings the real program as a compositor does
# (xdg_wm_base.ping every 50 ms, sent by wayland_ping_proxy, through which the program reaches sway) through a
# whole turn of the user (8 cards, then 0.7 s + 9 x 3 s of covering) and the whole turn of the computer that
# follows (8 x 0.6 s, then 0.7 s + 8 x 3 s), and prints the largest delay before a pong.
# Goal: at most 50 ms at every moment. Desktops offer to end a program that leaves a ping unanswered for a few
# seconds (GNOME after 5 s).
#
# Usage: bench/ping_wayland.sh [ROUNDS]     (1 round of about 70 s unless told)
# The programs come from build/, as ./test.sh builds them; TESSEL_BUILD names another build folder and
# TESSEL_GAME another program to measure (an older build, for the figure before a change).
set -euo pipefail

rounds=${1:-1}
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSEL_BUILD:-$root/build}"
binary="${TESSEL_GAME:-$build/app/tessel}"
input_tool="$build/tests/e2e/wayland_input"
board_tool="$build/tests/e2e/board_shot"
proxy="$build/tests/e2e/wayland_ping_proxy"
for program in "$binary" "$input_tool" "$board_tool" "$proxy"; do
  [ -x "$program" ] || { echo "missing $program: build first (./test.sh)"; exit 1; }
done
keep=""
start_later=yes
# shellcheck source=tests/e2e/real_program_wayland.sh
. "$root/tests/e2e/real_program_wayland.sh"

# The program reaches sway through the proxy, which pings it from the moment it binds xdg_wm_base.
"$proxy" "$work/pinged" 50 >"$work/pings.txt" 2>"$work/proxy.log" &
proxy_pid=$!
for _ in $(seq 50); do [ -S "$work/pinged" ] && break; sleep 0.1; done
WAYLAND_DISPLAY=$work/pinged start_game
# shellcheck source=bench/expert_turns.sh
. "$root/bench/expert_turns.sh"
expert_at_3s
echo "sway at $WAYLAND_DISPLAY; Expert, flip time 3 s"

for ((r = 1; r <= rounds; r++)); do
  await_users_turn
  mapfile -t cells < <(board cells)
  picks=()
  for ((i = 0; i < rows * cols && ${#picks[@]} < 8; i++)); do
    c=$((i % cols)) w=$((i / cols))
    [ "${cells[$w]:$c:1}" = c ] && picks+=("$((c + 1)) $((w + 1))")
  done
  [ ${#picks[@]} -eq 8 ] || fail "fewer than eight covered cards left"
  # The pointer has been over the window before, as a player's has: its first entry loads the pointer's pictures,
  # once in the program's life (some 50 ms on this machine), which is no part of a turn.
  input move $((cx + 100)) $((cy + rows * 28 + 30))
  sleep 0.5
  # The user's covering and the computer's turn after it take about 57.5 s; a set either side plays on.
  reports=$(wc -l <"$work/pings.txt")
  kill -USR1 "$proxy_pid"
  started=$SECONDS
  sleep 0.5
  for pick in "${picks[@]}"; do
    # shellcheck disable=SC2086
    click_cell $pick
    sleep 0.1
  done
  sleep $((62 - (SECONDS - started)))
  kill -USR2 "$proxy_pid"
  for _ in $(seq 50); do [ "$(wc -l <"$work/pings.txt")" -gt "$reports" ] && break; sleep 0.1; done
  echo "round $r: $(tail -1 "$work/pings.txt")"
done
kill "$game_pid" 2>/dev/null || true
wait "$proxy_pid" 2>/dev/null || true
