#!/usr/bin/env bash
# What a screen reader speaks of the real program on a real accessibility bus, through a user's turn and a
# computer's turn at Beginner: each card turned, the user's and the computer's, with its row, column and face, the
# turn passing, each set taken, the turn coming back, each once, without the focus moving in the computer's turn;
# and the counters as read-only labels.
# The bus is at-spi2-core's own, started by its bus launcher in a D-Bus session of the test's; the reader is a
# listener written with pyatspi that speaks as Orca does (reader_listener.py), and plays the user's cards by where
# the bus says they lie.
# Usage: screen_reader_news_test.sh <tessel binary> [folder to keep what was spoken and every event in]
set -euo pipefail

# shellcheck source-path=SCRIPTDIR source=accessibility_bus.sh
source "$(dirname "$0")/accessibility_bus.sh"
# A D-Bus session of the test's own, ended with it: the accessibility bus is found through it.
in_own_dbus_session "$@"

binary=$1
keep=${2:-}
start_later=1
tools=(dbus-send /usr/bin/python3 /usr/libexec/at-spi-bus-launcher)
# shellcheck source-path=SCRIPTDIR source=real_program.sh
source "$(dirname "$0")/real_program.sh"
trap 'echo "FAIL: a step failed at line $LINENO"' ERR
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "missing python3-pyatspi: run tools/setup.sh"

listener_pid=""
finish() {
  [ -n "$listener_pid" ] && kill "$listener_pid" 2>/dev/null || true
  stop_accessibility_bus
  if [ -n "$keep" ]; then
    mkdir -p "$keep" && cp "$work"/spoken.txt "$work"/events.txt "$work"/listener.log "$keep"/ 2>/dev/null || true
  fi
  cleanup
}
trap finish EXIT

start_accessibility_bus "$work"

# The reader listens before the game starts, as Orca would; the game speaks on the bus whether or not the desktop
# turned accessibility on.
/usr/bin/python3 "$(dirname "$0")/reader_listener.py" "$work" 150 >"$work/listener.log" 2>&1 &
listener_pid=$!
for _ in $(seq 100); do
  grep -q '^listening' "$work/listener.log" 2>/dev/null && break
  sleep 0.1
done
grep -q '^listening' "$work/listener.log" || fail "the listener did not start: $(cat "$work/listener.log")"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
status=0
wait "$listener_pid" || status=$?
listener_pid=""
cat "$work/listener.log"
[ "$status" -eq 0 ] || fail "the reader did not hear what it should (status $status)"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$work/tessel.log")"
echo "PASS"
