#!/usr/bin/env bash
# What a real screen reader says of the real program through a whole game on a small board and into the next one:
# Debian's Orca, with its default settings and its speech off, writing what it would speak to a file
# (orca_speech_log.py), on an accessibility bus of the test's own. A player who plays by ear (orca_player.py) moves
# through the board with the keys, turns cards, asks for the score and checks, line by line, that each move says the
# one card it reached, each card turned is told once, the computer's turns and sets, the score and the result as the
# counts say; it answers Yes to the question at the end and checks the moves again on the new board.
# Usage: orca_game_test.sh <tessel binary> [folder to keep what Orca said and its debug log in]
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=accessibility_bus.sh
source "$(dirname "$0")/accessibility_bus.sh"
in_own_dbus_session "$@"

binary=$1
keep=${2:-}
start_later=1
tools=(dbus-send /usr/bin/python3)
# shellcheck source-path=SCRIPTDIR source=real_program.sh
source "$(dirname "$0")/real_program.sh"
trap 'echo "FAIL: a step failed at line $LINENO"' ERR
[ -x /usr/bin/orca ] || fail "missing orca: run tools/setup.sh --running-tests"

orca_pid=""
finish() {
  [ -n "$orca_pid" ] && kill "$orca_pid" 2>/dev/null || true
  stop_accessibility_bus
  if [ -n "$keep" ]; then
    mkdir -p "$keep" && cp "$work"/spoken.log "$work"/orca-debug.log "$work"/orca.out "$work"/tessel.log "$keep"/ \
      2>/dev/null || true
  fi
  cleanup
}
trap finish EXIT

start_accessibility_bus "$work"

# A small board: 2 cards a set, 10 sets (4 x 5), the computer thinking 2 sets deep, at the quickest flip time:
# what Orca says does not depend on it (its log is written as it would speak), and the game takes half as long.
mkdir -p "$work/config/tessel" "$work/orca"
printf 'level=custom\ncustom-equals=2\ncustom-couples=10\ncustom-depth=2\nflip-time=0.5\n' \
  >"$work/config/tessel/tessel.conf"

# Orca with the settings of a first start (an empty folder of its own), before the game, as a player's would be.
: >"$work/spoken.log"
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  /usr/bin/python3 "$(dirname "$0")/orca_speech_log.py" "$work/spoken.log" "$work/orca-debug.log" \
  --user-prefs "$work/orca" --disable speech --disable braille --disable main-window --disable splash-window \
  --debug-file "$work/orca-debug.log" >"$work/orca.out" 2>&1 &
orca_pid=$!
# Ready once it starts its registry's loop: its listeners are in place by then, so the window's first events reach it.
orca_ready() {
  kill -0 "$orca_pid" 2>/dev/null || { echo "Orca ended: $(cat "$work/orca.out")"; return 0; }
  grep -q 'ORCA: Starting registry' "$work/orca-debug.log" 2>/dev/null
}
await_state 60 "Orca's start (\"ORCA: Starting registry\" in its debug log)" orca_ready
kill -0 "$orca_pid" 2>/dev/null || fail "Orca ended: $(cat "$work/orca.out")"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Tessel' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window: $(cat "$work/tessel.log")"
xdotool windowfocus --sync "$window"

status=0
/usr/bin/python3 "$(dirname "$0")/orca_player.py" "$work" 400 || status=$?
[ "$status" -eq 0 ] || fail "Orca did not say what it should (status $status)"
exit_through_menu "$window"
echo "PASS"
