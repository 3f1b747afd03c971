# The set-up the X11 benchmarks share: the real program started in a folder of its own on a private X server, both
# ended on every way out. Sourced after require.sh, with root, game and name set (and watch, for users_turn).
# Sets: work, game_pid, window, rows and cols; defines fail, key, place and users_turn.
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

key() {  # key KEY...: to the game's window, whatever has the focus
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers "$@"
}
# The first run's board, Beginner: 8 x 8 cells of 28 pixels in a 2-pixel border above the 44-pixel status strip,
# under the menu bar.
rows=8
cols=8
place() {  # the board's top left corner on the screen, from the window's place and size and the board's rows
  read -r wx wy wh < <(xdotool getwindowgeometry --shell "$window" |
    awk -F= '/^X=/ {x = $2} /^Y=/ {y = $2} /^HEIGHT=/ {h = $2} END {print x, y, h}')
  cx=$wx
  cy=$((wy + wh - (rows * 28 + 4 + 44)))
  bx=$((cx + 2))
  by=$((cy + 2))
}
users_turn() {  # "You:" red and "Me:" without red: the computer has handed the turn over, or never had it
  local label=$((cy + rows * 28 + 12))
  [ "$("$watch" reds $((cx + 4)) "$label" 33 13)" -gt 0 ] &&
    [ "$("$watch" reds $((cx + 4)) $((label + 20)) 33 13)" -eq 0 ]
}
