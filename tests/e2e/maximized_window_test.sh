#!/usr/bin/env bash
# The real program in a real X server under a real window manager (openbox): the window manager maximizes the game's
# window, the board takes the largest whole cells that fit the client area, centred above the status row, and a
# user's turn and a computer's turn are played at that size with clicks in the middles of the grown cells; the
# window stays maximized through them.
# Usage: maximized_window_test.sh <tessel binary> <board_shot> [folder to keep the screenshots in]
set -euo pipefail

binary=$1
board_tool=$2
keep=${3:-}
tools=(import openbox wmctrl xprop xwininfo)
start_later=yes
# shellcheck source-path=SCRIPTDIR source=real_program.sh
source "$(dirname "$0")/real_program.sh"
trap 'echo "FAIL: a step failed at line $LINENO"' ERR
screen_ppm() { import -window root -depth 8 ppm:-; }
# shellcheck source-path=SCRIPTDIR source=scaled_board.sh
source "$(dirname "$0")/scaled_board.sh"

# The window manager first, so that it frames the game's window as it maps.
openbox --sm-disable >>"$work/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; cleanup' EXIT
wm_runs() {
  local alive="running"
  kill -0 "$wm_pid" 2>/dev/null || alive="ended"
  seen="$(wmctrl -m 2>&1 | head -1); openbox $alive, and wrote: $(tail -3 "$work/openbox.log")"
  # A server that has just lost its last client resets, and a window manager that meets the reset cannot open the
  # display: it is started again until one stays.
  if [ "$alive" = ended ]; then
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    wm_pid=$!
    return 1
  fi
  wmctrl -m >/dev/null 2>&1
}
await 20 "openbox to manage the screen" wm_runs
start_game

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessel$' | head -1) || fail "no window \"Tessel\""
client() {  # client: the window's x y width height on the screen, the menu bar included, without the frame
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}
read -r _ _ ww wh < <(client)
# Beginner at the actual size: 228 pixels wide, the 272-pixel client area under the menu bar.
[ "$ww" -eq 228 ] || fail "the first window is $ww pixels wide, not 228"
menu=$((wh - 272))
((menu >= 12 && menu <= 40)) || fail "window height $wh leaves no menu bar above a 272-pixel client area"

# Maximized by the window manager, as its title bar's button or a desktop's shortcut does it: the window fills the
# work area inside openbox's frame.
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
read -r _ _ area_w area_h < <(xprop -root _NET_WORKAREA | tr -d , | awk '{print $3, $4, $5, $6}')
maximized() {
  local state frame
  state=$(xprop -id "$window" _NET_WM_STATE)
  frame=$(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d , | awk '{print $3, $4, $5, $6}')
  read -r fl fr ft fb <<<"$frame"
  read -r cx cy ww wh < <(client)
  seen="$state, frame $frame, client ${ww}x$wh at $cx,$cy"
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] &&
    [ "$ww" -eq $((area_w - fl - fr)) ] && [ "$wh" -eq $((area_h - ft - fb)) ]
}
await 20 "the window maximized to the ${area_w}x$area_h work area" maximized
echo "maximized: client area ${ww}x$wh at $cx,$cy, the menu bar $menu pixels"

# The client area below the menu bar.
client_left=$cx
client_bottom=$((cy + wh))
room_w=$ww
room_h=$((wh - menu))
((room_w > 2 * 228 && room_h > 2 * 272)) || fail "a ${room_w}x$room_h client area is too small for this test"
# The largest whole square cells that fit beside the 2-pixel border and above the status row (88 pixels here, at
# twice its actual size), the board centred in the room above that row.
want_cell=$(((room_w - 4) / 8))
(((room_h - 88 - 4) / 8 < want_cell)) && want_cell=$(((room_h - 88 - 4) / 8))
want_bx=$((cx + (room_w - (8 * want_cell + 4)) / 2 + 2))
want_by=$((cy + menu + (room_h - 88 - (8 * want_cell + 4)) / 2 + 2))
grown() { find_board "$cx" "$cy" "$ww" "$wh" && [ "$cell" -eq "$want_cell" ]; }
await 20 "a board of $want_cell-pixel cells" grown
shot maximized
echo "a board of $cols x $rows cells of $cell pixels, inner corner at $bx,$by"
[ "$cols $rows" = "8 8" ] || fail "the board shows $cols x $rows cells, not Beginner's 8 x 8"
[ "$bx $by" = "$want_bx $want_by" ] || fail "the board's inner corner is at $bx,$by, not centred at $want_bx,$want_by"

click() {  # click <col> <row>: in the middle of the cell
  # shellcheck disable=SC2046
  xdotool mousemove $(cell_middle "$1" "$2") click 1
}
covered_cells() {  # the covered cells of the last look, "col row" a line, from both ends of the board inwards
  local row=0 line col
  while read -r line; do
    row=$((row + 1))
    for ((col = 1; col <= cols; col++)); do
      [ "${line:$((col - 1)):1}" = c ] && echo "$col $row"
    done
  done < <(scaled_cells cells) | awk '{a[NR] = $0} END {for (i = 1; i <= NR / 2; i++) print a[i] "\n" a[NR + 1 - i]; if (NR % 2) print a[(NR + 1) / 2]}'
}
face_up() { look && state=$(state_of "$@") && seen="the cell showing $state" && [ "$state" = f ]; }
face_gone() { look && state=$(state_of "$@") && seen="the cell showing $state" && [ "$state" != f ]; }

# The user's turn: two covered cards clicked, far apart. A set keeps the turn with the user, who goes on; a
# mismatch hands it to the computer.
await 120 "the user's turn" scaled_users_turn
xdotool windowfocus --sync "$window" 2>/dev/null || true
handed=""
for _ in $(seq 10); do
  mapfile -t picks < <(covered_cells | head -2)
  [ ${#picks[@]} -eq 2 ] || fail "no two covered cards left: $(scaled_cells cells)"
  # shellcheck disable=SC2086
  click ${picks[0]}
  # shellcheck disable=SC2086
  await 10 "the first card clicked (${picks[0]}) to show its face" face_up ${picks[0]}
  # shellcheck disable=SC2086
  click ${picks[1]}
  # shellcheck disable=SC2086
  await 10 "the first card (${picks[0]}) to be covered again or taken after the second pick" face_gone ${picks[0]}
  echo "the user picked ${picks[0]} and ${picks[1]}: the first now shows $state"
  # A set is taken and the user plays on; a mismatch, covered again, hands the turn over.
  [ "$state" = t ] || { handed=yes; break; }
  await 10 "the user's turn to go on after a set" scaled_users_turn
done
[ -n "$handed" ] || fail "ten turns of the user never handed the turn to the computer"

# The computer's turn at that size: it turns cards where the grown cells are, then hands the turn back.
await 20 "the computer's turn after the user's mismatch" scaled_their_turn
computer_shows_a_face() { scaled_their_turn && [[ "$(scaled_cells cells)" == *f* ]]; }
await 60 "a card turned by the computer" computer_shows_a_face
shot computer
echo "the computer turned a card:"
scaled_cells cells
settled() { scaled_users_turn && [[ "$(scaled_cells cells)" != *f* ]]; }
await 120 "the turn to come back to the user with no card face up" settled
echo "the turn came back to the user"

maximized || fail "the window is no longer maximized: $seen"
{ grown && [ "$bx $by" = "$want_bx $want_by" ]; } || fail "after the turns the board is $board_seen, not at $want_bx,$want_by"

exit_through_menu "$window"
echo "Exit ended the program"
echo "PASS"
