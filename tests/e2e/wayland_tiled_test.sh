#!/usr/bin/env bash
# On a tiling compositor (sway) the game's window is tiled like any other: it takes the whole tile and its board
# fills it, square cells larger than the actual size's 28 pixels, the largest whole cells that fit, centred across
# the tile; a user's turn played at that size turns the clicked cards where the cells are drawn.
# Usage: wayland_tiled_test.sh <tessel binary> <wayland_input> <board_shot> [folder to keep the screenshots in]
set -euo pipefail

binary=$1
input_tool=$2
board_tool=$3
keep=${4:-}
tiled=yes
# shellcheck source-path=SCRIPTDIR source=real_program_wayland.sh
source "$(dirname "$0")/real_program_wayland.sh"
trap 'echo "FAIL: a step failed at line $LINENO"' ERR
screen_ppm() { grim -t ppm -; }
# shellcheck source-path=SCRIPTDIR source=scaled_board.sh
source "$(dirname "$0")/scaled_board.sh"

# The output is 1280 x 1024 and sway draws no borders: the only tile is the whole output.
tile() { seen="the window at $(window_rect Tessel)"; [ "$(window_rect Tessel)" = "0 0 1280 1024" ]; }
await 20 "the window to fill the tile 0,0 1280x1024" tile
floats=$(swaymsg -t get_tree | jq -r '[.. | objects | select(.type? == "floating_con" and .name == "Tessel")] | length')
[ "$floats" -eq 0 ] || fail "the window floats instead of taking its tile"
read -r wx wy ww wh <<<"$(window_rect Tessel)"
client_left=$wx
client_bottom=$((wy + wh))

# The board is painted at the tile's size once the window has taken it.
grown() { find_board "$wx" "$wy" "$ww" "$wh" && [ "$cell" -gt 28 ]; }
await 20 "a board of cells larger than 28 pixels" grown
shot tiled
echo "tile ${ww}x$wh: a board of $cols x $rows cells of $cell pixels, inner corner at $bx,$by"
[ "$cols $rows" = "8 8" ] || fail "the board shows $cols x $rows cells, not Beginner's 8 x 8"

# Centred across the tile: the grey on the left of the board's 2-pixel border and on its right differ by a pixel
# at most.
left=$((bx - 2 - wx))
right=$((wx + ww - (bx + cols * cell + 2)))
((left - right <= 1 && right - left <= 1)) || fail "the board is not centred: $left pixels on its left, $right on its right"
# The largest whole cells: one pixel more would not fit. Across, the spare width is the two margins; down, the
# board is centred above the status row, so the spare height is twice the grey between the board and that row.
below=$((client_bottom - 88 - (by + rows * cell + 2)))
((below >= 0)) || fail "the board (bottom at $((by + rows * cell + 2))) reaches into the status row"
((left + right < cols || 2 * below - 1 < rows)) ||
  fail "cells of $((cell + 1)) pixels would fit too: $((left + right)) pixels spare across, about $((2 * below)) down"

# A user's turn at that size: two covered cards, clicked in the middles of their cells, turn there.
await 60 "the user's turn" scaled_users_turn
picks=()
row=0
while read -r line; do
  row=$((row + 1))
  for ((col = 1; col <= cols && ${#picks[@]} < 2; col++)); do
    # One card from the first row and one from the last: far apart, and never a neighbour's misread.
    if [ "${line:$((col - 1)):1}" = c ] && { [ ${#picks[@]} -eq 0 ] || [ "$row" -eq "$rows" ]; }; then
      picks+=("$col $row")
      break
    fi
  done
done < <(scaled_cells cells)
[ ${#picks[@]} -eq 2 ] || fail "no two covered cards in the first and last rows: $(scaled_cells cells)"
face_up() { look && state=$(state_of "$@") && seen="the cell showing $state" && [ "$state" = f ]; }
click() {  # click <col> <row>
  # shellcheck disable=SC2046
  input move $(cell_middle "$1" "$2")
  input click
  park
}
# shellcheck disable=SC2086
click ${picks[0]}
# shellcheck disable=SC2086
await 10 "the first card clicked (${picks[0]}) to show its face" face_up ${picks[0]}
# shellcheck disable=SC2086
click ${picks[1]}
# The second face shows for the flip time, 1 s, then both cards cover again or, a set, are taken.
# shellcheck disable=SC2086
second_seen() { look && [[ "$(state_of ${picks[1]})" == [ft] ]]; }
await 10 "the second card clicked (${picks[1]}) to show its face" second_seen
shot turned
# shellcheck disable=SC2086
settled() { look && [[ "$(state_of ${picks[0]})$(state_of ${picks[1]})" == [ct][ct] ]]; }
await 20 "the two cards to be covered again or taken" settled
echo "the user's picks ${picks[0]} and ${picks[1]} turned at $cell pixels"
tile || fail "the window left its tile during the turn: $(window_rect Tessel)"
echo "PASS"
