# The end-to-end tests' wait for a state; sourced by real_program.sh and real_program_wayland.sh, whose fail it uses.
# shellcheck shell=bash
# await_state <seconds> <what> <command...>: polls the command until it succeeds, at most that long; on the deadline
# fails, naming what was awaited and what the command printed last (what was seen). A step waits for a state,
# never for a time: a busy machine only makes it wait longer.
# Its own names are uncommon ones: a name it declared local would hide the caller's variable of that name from the
# command (the keyboard player's table of faces seen, say).
await_state() {
  local seconds=$1 what=$2 await_last="" deadline
  shift 2
  deadline=$((SECONDS + seconds))
  while :; do
    await_last=$("$@" 2>&1) && return 0
    [ "$SECONDS" -lt "$deadline" ] || fail "waited $seconds s for $what; saw: ${await_last:-nothing}"
    sleep 0.1
  done
}
