# The set-up pacing.sh and ping.sh share: the real program started in a folder of its own on a private X server,
# both ended on every way out. Sourced after require.sh, with root, game and name set.
# Sets: work, game_pid, window; defines fail.
# shellcheck shell=bash

work=$(mktemp -d)
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  stop_private_x
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() { echo "$name: $*" >&2; exit 1; }

start_private_x "$work" || fail "no X server could be started: $(cat "$work/xvfb.log")"
# The menus are chosen by their English access keys, and the turns read off the English window.
export LANGUAGE=en
# The game in a folder of its own, where its tessel.dat stays, with settings of its own: it starts as a first run,
# and the levels and flip times the benchmark chooses never reach the user's settings.
cp "$game" "$work/tessel"
(cd "$work" && XDG_CONFIG_HOME="$work/config" exec ./tessel >"$work/tessel.log" 2>&1) &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessel$' | head -1) || fail "no window \"Tessel\""
