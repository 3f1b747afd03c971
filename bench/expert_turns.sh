# The way flood.sh, ping.sh and ping_wayland.sh reach the turns they measure: the computer's turns before them at the
# flip time of 0.5 s, which go quickly, then Expert (a new game) at the flip time of 3 s. Sourced after real_game.sh
# or tests/e2e/real_program_wayland.sh, with build set.
# Expects: key, place, users_turn, fail, rows and cols (Beginner's). Sets rows and cols to Expert's; defines menu, await_users_turn and expert_at_3s.
# shellcheck shell=bash disable=SC2154,SC2034  # names the set-up sets, and names the benchmark reads

menu() {  # menu KEY...: Alt+G opens the Game menu, each key then chooses by its underlined letter
  local letter
  key alt+g
  for letter in "$@"; do
    sleep 0.3
    key "$letter"
  done
  sleep 0.5
}
await_users_turn() {
  local until=$((SECONDS + 90))
  until users_turn; do
    [ $SECONDS -lt $until ] || fail "the turn never came to the user"
    sleep 0.3
  done
}
expert_at_3s() {
  place
  await_users_turn
  menu f "$("$build/tests/e2e/flip_time_key" 0.5)"  # Flip Time, 0.5 Sec, by its key
  menu e
  rows=16 cols=25
  place
  await_users_turn
  menu f 3
}
