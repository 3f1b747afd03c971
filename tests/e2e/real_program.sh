# The set-up every end-to-end test shares: a private X server and a copy of the real program started in a
# folder of its own, both ended on every way out; sourced by the test scripts.
# shellcheck shell=bash
# Expects: binary (the program), keep (a folder for the screenshots, or empty), tools (further commands needed).
# Sets: work (the folder), game_pid, xvfb_pid, DISPLAY; defines fail, shot, geometry, start_game, the board
# helpers (pixel, reds, cell_crop, differs, users_turn, click_cell, taken), shown, gone,
# choose_until_shown, ended and exit_through_menu. The program starts at once in work, unless start_later is set:
# then the test calls start_game itself, as often as it likes, each time after the last run has ended. Every run
# keeps its settings in work/config, never in the user's own: each test starts as a first run.
for tool in Xvfb xdpyinfo xdotool "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run tools/setup.sh"; exit 1; }
done

# shellcheck source-path=SCRIPTDIR source=../../testkit/private_x.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../testkit/private_x.sh"
work=$(mktemp -d)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
  stop_private_x
  [ -n "$keep" ] && mkdir -p "$keep" && cp "$work"/*.png "$keep"/ 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() { echo "FAIL: $*"; exit 1; }

start_private_x "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
# Whatever the user's language, the program speaks English here: the tests choose its menus by their English
# access keys and find its windows by their English titles.
export LANGUAGE=en

# start_game [folder]: a copy of the program started in that folder (work by default); sets game_pid.
start_game() {
  local folder=${1:-$work}
  cp "$binary" "$folder/tessel"
  (cd "$folder" && XDG_CONFIG_HOME="$work/config" exec ./tessel >>"$work/tessel.log" 2>&1) &
  game_pid=$!
}
[ -n "${start_later:-}" ] || start_game "$work"

shot() { import -window root "$work/$1.png"; }
geometry() {  # geometry <window>: x y width height
  xdotool getwindowgeometry --shell "$1" | awk -F= '
    /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2} END {print x, y, w, h}'
}

# Board helpers for a window whose client area starts on the screen at cx, cy (set by the test), with a board of
# rows rows (8, Beginner's, unless the test sets rows).
pixel() {  # pixel <shot> <x> <y>: its colour as #RRGGBB
  convert "$work/$1.png" -crop "1x1+$2+$3" +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}
reds() {  # reds <shot> <x> <y> <w> <h>: how many pure red pixels the area holds
  convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- | grep -c '#FF0000' || true
}
cell_crop() {  # cell_crop <shot> <col> <row> <out>
  convert "$work/$1.png" -crop "28x28+$((cx + 2 + ($2 - 1) * 28))+$((cy + 2 + ($3 - 1) * 28))" +repage "$work/$4.png"
}
differs() {  # differs <a> <b>: the two pictures differ in some pixel
  local n
  n=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
  [ "${n%% *}" != "0" ]
}
users_turn() {  # "You:" red and "Me:" not: the computer has handed the turn over
  shot turn
  local status=$((cy + ${rows:-8} * 28))
  [ "$(reds turn $((cx + 4)) $((status + 12)) 33 13)" -gt 0 ] && [ "$(reds turn $((cx + 4)) $((status + 32)) 33 13)" -eq 0 ]
}
click_cell() { xdotool mousemove $((cx + 2 + ($1 - 1) * 28 + 14)) $((cy + 2 + ($2 - 1) * 28 + 14)) click 1; }
taken() {  # taken <shot> <col> <row>: the cell shows the flat grey frames of a taken card
  [ "$(pixel "$1" $((cx + 2 + ($2 - 1) * 28 + 1)) $((cy + 2 + ($3 - 1) * 28 + 14)))" = "#BEBEBE" ]
}
# shellcheck source-path=SCRIPTDIR source=await_state.sh
source "$(dirname "${BASH_SOURCE[0]}")/await_state.sh"
shown() {  # shown <title>: the id of the visible window of that title, if there is one
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}
gone() {  # gone <title>: waits until no window of that title is shown, 30 s at most
  for _ in $(seq 300); do
    [ -z "$(shown "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}
# A menu is open when the program shows a window besides its main one. The item's letter goes to the menu only
# once it is open: on a busy machine that takes a while, and a letter sent after a fixed time goes to the board.
menu_open() { [ "$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l)" -gt 1 ]; }
open_menu() {  # open_menu <menu letter>: Alt and the letter, then up to 5 s for the menu to show
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers Escape "alt+$1" 2>/dev/null || true
  for _ in $(seq 50); do menu_open && return 0; sleep 0.1; done
  return 1
}
# Chooses a menu item of the main window (window) with its access letters (menu letter, item letter) until the
# window of that title shows, and prints its id. Menu commands do nothing while the computer plays, so the choice
# is made again until it is taken.
choose_until_shown() {  # choose_until_shown <menu letter> <item letter> <title>
  local id
  for _ in $(seq 40); do
    open_menu "$1" || true
    xdotool key "$2" 2>/dev/null || true
    for _ in $(seq 10); do
      id=$(shown "$3")
      [ -n "$id" ] && { echo "$id"; return 0; }
      sleep 0.1
    done
    sleep 0.5
  done
  return 1
}

# ended <what>: waits up to 30 s for the program to end; fails unless it ended, with status 0 (what ended it names
# the step in the message).
ended() {
  local status=0
  for _ in $(seq 600); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$game_pid" 2>/dev/null; then fail "$1 did not end the program"; fi
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# exit_through_menu <window>: Alt+G opens Game, X chooses E&xit. Exit does nothing while the computer plays,
# so it is chosen until the program ends; fails unless it ended with status 0.
exit_through_menu() {
  local window=$1
  for _ in $(seq 60); do
    open_menu g || true
    xdotool key x 2>/dev/null || true
    sleep 0.7
    kill -0 "$game_pid" 2>/dev/null || break
  done
  ended "Exit"
}
