# The set-up every Wayland end-to-end test shares: a compositor of its own (sway, headless), a pointer and a
# keyboard of the tests' own (wayland_input), and a copy of the real program started in a folder of its own, all
# ended on every way out; sourced by the test scripts.
# shellcheck shell=bash
# Expects: binary (the program), input_tool (wayland_input), board_tool (board_shot), keep (a folder for the
# screenshots, or empty), and tiled set where the test wants the window tiled. Sets: work, game_pid; defines fail,
# input, key, park, shot, start_game, window_rect, await_window, await_gone, place, board, reds, users_turn,
# their_turn, click_cell, custom_board, process_gone and ended.
# The program starts on its own choice of platform, which must be Wayland: its window is looked for in sway's
# tree, and without Xwayland and DISPLAY no X window could appear anyway.
for tool in sway swaymsg grim jq; do
  command -v "$tool" >/dev/null || { echo "FAIL: missing $tool: run tools/setup.sh"; exit 1; }
done

work=$(mktemp -d)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
  if [ -n "${INPUT_PID:-}" ]; then
    kill "$INPUT_PID" 2>/dev/null || true
    wait "$INPUT_PID" 2>/dev/null || true
  fi
  stop_sway
  [ -n "$keep" ] && mkdir -p "$keep" && cp "$work"/*.png "$keep"/ 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() {
  echo "FAIL: $*"
  [ -s "$work/tessel.log" ] && { echo "the program wrote:"; cat "$work/tessel.log"; }
  exit 1
}

# shellcheck source-path=SCRIPTDIR source=start_sway.sh
source "$(dirname "${BASH_SOURCE[0]}")/start_sway.sh"
# The tests look at the game at its actual size, as a floating window shows it: sway tiles a window that can be
# resized. A test of the tiled window sets tiled.
floating=()
[ -n "${tiled:-}" ] || floating=('for_window [app_id="^io\.github\.tessel_game\.Tessel$"] floating enable')
start_sway "$work" "${floating[@]}" || fail "sway did not start: $(tail -5 "$work/sway.log")"
unset QT_QPA_PLATFORM  # the unit tests' offscreen platform; these tests need the compositor

# input <command>: a command of wayland_input (move X Y, click, key CHORD..., ...), once the compositor has it;
# sets answer to what followed "done" (stamp's time).
coproc INPUT { exec "$input_tool" 2>>"$work/input.log"; }
answer=""
input() {
  local line=""
  echo "$*" >&"${INPUT[1]}"
  read -r -t 10 line <&"${INPUT[0]}" || true
  [[ $line == "done"* ]] || fail "wayland_input did not do \"$*\": ${line:-no answer} $(cat "$work/input.log")"
  answer=${line#done}
  answer=${answer# }
}
key() { input key "$@"; }
# The pointer away from every window: the compositor draws it into the screen, and the program's busy pointer
# over a cell would read as a face.
park() { input move 4 4; }

shot() { grim "$work/$1.png"; }  # a screenshot kept with the test's pictures

# start_game [folder]: a copy of the program started in that folder (work by default), with settings of its own, so
# that it starts as a first run and the levels and flip times a test chooses never reach the user's; sets game_pid.
start_game() {
  local folder=${1:-$work}
  cp "$binary" "$folder/tessel"
  (cd "$folder" && XDG_CONFIG_HOME="$work/config" exec ./tessel >>"$work/tessel.log" 2>&1) &
  game_pid=$!
}

# shellcheck source-path=SCRIPTDIR source=await_state.sh
source "$(dirname "${BASH_SOURCE[0]}")/await_state.sh"
window_rect() {  # window_rect <title>: x y width height of the shown window of that title, if there is one
  swaymsg -t get_tree | jq -r --arg title "$1" \
    '.. | objects | select(.pid? != null and .name == $title and .visible == true) |
     "\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)"' | head -1
}
await_window() {  # await_window <title>: waits up to 10 s for the window, and prints its rectangle
  local rect=""
  for _ in $(seq 100); do
    rect=$(window_rect "$1")
    [ -n "$rect" ] && { echo "$rect"; return 0; }
    sleep 0.1
  done
  return 1
}
await_gone() {  # await_gone <title>: waits up to 5 s until no window of that title is shown
  for _ in $(seq 50); do
    [ -z "$(window_rect "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}
# place: the client area's place on the screen (cx, cy), the board's inner corner (bx, by), from the main
# window's rectangle; the client area is the window's lower part, under the menu bar.
rows=8
cols=8
place() {
  local rect
  rect=$(await_window Tessel) || fail "no window \"Tessel\""
  read -r wx wy ww wh <<<"$rect"
  cx=$wx
  cy=$((wy + wh - (rows * 28 + 4 + 44)))
  bx=$((cx + 2))
  by=$((cy + 2))
}

board() {  # board cells|faces: the board read off the screen, a line per row
  grim -t ppm -g "$bx,$by $((cols * 28))x$((rows * 28))" - | "$board_tool" "$1" 0 0 "$cols" "$rows"
}
reds() {  # reds <x> <y> <w> <h>: the pure red pixels on the screen there
  grim -t ppm -g "$1,$2 $3x$4" - | "$board_tool" reds 0 0 "$3" "$4"
}
users_turn() {  # "You:" red and "Me:" not
  local label=$((cy + rows * 28 + 12))
  [ "$(reds $((cx + 4)) "$label" 33 13)" -gt 0 ] && [ "$(reds $((cx + 4)) $((label + 20)) 33 13)" -eq 0 ]
}
their_turn() {  # "Me:" red: the computer plays
  [ "$(reds $((cx + 4)) $((cy + rows * 28 + 32)) 33 13)" -gt 0 ]
}
click_cell() {  # click_cell <col> <row>: a click in the middle of that cell, the pointer then parked
  input move $((bx + ($1 - 1) * 28 + 14)) $((by + ($2 - 1) * 28 + 14))
  input click
  park
}

# custom_board <couples> <rows> <cols>: Game > Custom chosen with the keyboard in the user's turn: 2 equals, that
# many couples (the field dialog offers 32; each Down in its couples spinner takes one off), the think depth the
# depth dialog offers; then the board of rows x cols is placed.
custom_board() {
  local downs=() i
  # A busy machine may open the menu after the item's letter has come: the menu is opened again until the
  # dialog shows.
  for _ in $(seq 10); do
    key alt+g
    sleep 0.3
    key c
    for _ in $(seq 30); do [ -n "$(window_rect "Custom Player Field")" ] && break 2; sleep 0.1; done
    key Escape Escape
  done
  await_window "Custom Player Field" >/dev/null || fail "Custom did not show \"Custom Player Field\""
  for ((i = 32; i > $1; i--)); do downs+=(Down); done
  key Tab "${downs[@]}" Return
  await_gone "Custom Player Field" || fail "Enter did not close \"Custom Player Field\""
  await_window "Dial PC Level" >/dev/null || fail "no \"Dial PC Level\" after the field dialog"
  key Return
  await_gone "Dial PC Level" || fail "Enter did not close \"Dial PC Level\""
  rows=$2
  cols=$3
  # The compositor may answer the new size in more than one step: the window has it once its rectangle holds still
  # at the board's width.
  local rect last="" still=0
  for _ in $(seq 100); do
    rect=$(window_rect Tessel)
    read -r _ _ ww wh <<<"$rect"
    if [ "$ww" -eq $((cols * 28 + 4)) ] && [ "$rect" = "$last" ]; then
      still=$((still + 1))
      [ "$still" -ge 3 ] && break
    else
      still=0
    fi
    last=$rect
    sleep 0.1
  done
  place
  [ "$ww" -eq $((cols * 28 + 4)) ] || fail "the Custom window is $ww wide, not $((cols * 28 + 4))"
}

process_gone() {  # process_gone <pid>: the process has ended (gone, or a zombie its parent has not reaped)
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 0
  [ -z "$state" ] || [ "$state" = Z ]
}
# ended <what>: waits up to 5 s for the program to end; fails unless it ended, with status 0 (what ended it names
# the step in the message).
ended() {
  local status=0
  for _ in $(seq 100); do process_gone "$game_pid" && break; sleep 0.05; done
  process_gone "$game_pid" || fail "$1 did not end the program"
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

park
[ -n "${start_later:-}" ] || start_game "$work"
