#!/usr/bin/env bash
# The faces at 150 % on a real Wayland compositor (sway) stay sharp with the work-around docs/displays.md gives: Qt 6.4
# draws only at whole scales on Wayland, so the desktop keeps a whole scale and QT_SCALE_FACTOR makes the game
# 1.5 times as large (scale 1 with 1.5, scale 2 with 0.75). Sharp means drawn for the screen's own pixels: a face
# cell then holds only the 16 colours faces are drawn in, where a picture the compositor rescaled holds blends.
# At the compositor scale of 1.5 itself the count is printed, not judged: Qt 6.4 draws at 2 there and the
# compositor shrinks the picture.
# Usage: wayland_scale_test.sh <tessel binary> <wayland_input> <board_shot> [folder to keep the screenshots in]
set -euo pipefail

binary=$1
input_tool=$2
board_tool=$3
keep=${4:-}
start_later=yes
# shellcheck source-path=SCRIPTDIR source=real_program_wayland.sh
source "$(dirname "$0")/real_program_wayland.sh"
trap 'echo "FAIL: a step failed at line $LINENO"' ERR

# faces <output scale> <QT_SCALE_FACTOR or -> <name>: starts the game at that scale, turns two cards in the user's
# turn, and prints the colours of each face cell's middle (24 x 24 of its 42 screen pixels) as "colours N foreign F".
faces() {
  local scale=$1 factor=$2 name=$3 ratio wx wy ww wh bottom left top c try lines col
  swaymsg "output HEADLESS-1 scale $scale" >/dev/null
  if [ "$factor" = - ]; then
    start_game
  else
    QT_SCALE_FACTOR=$factor start_game
  fi
  # Screen pixels per pixel of the game's own layout: the compositor's scale times the factor, where Qt draws
  # whole scales (Qt 6.4 rounds the compositor's 1.5 up to 2 before the compositor shrinks it again).
  ratio=$(awk -v s="$scale" -v f="${factor/-/1}" 'BEGIN { print s * f }')
  c=$(awk -v r="$ratio" 'BEGIN { printf "%d", 28 * r + 0.5 }')
  for try in $(seq 8); do
    read -r wx wy ww wh <<<"$(await_window Tessel)" || fail "no window \"Tessel\" at scale $scale"
    # The board's inner corner, counted up from the window's bottom edge: the status strip and borders below it.
    bottom=$(awk -v y="$wy" -v h="$wh" -v s="$scale" 'BEGIN { printf "%d", (y + h) * s + 0.5 }')
    left=$(awk -v x="$wx" -v s="$scale" -v r="$ratio" 'BEGIN { printf "%d", x * s + 2 * r + 0.5 }')
    top=$(awk -v b="$bottom" -v r="$ratio" 'BEGIN { printf "%d", b - 270 * r + 0.5 }')
    # The pointer tool counts in screen pixels too; a click in the middle of cells (1, try) and (3, try).
    input move $((left + c / 2)) $((top + (try - 1) * c + c / 2))
    input click
    input move $((left + 2 * c + c / 2)) $((top + (try - 1) * c + c / 2))
    input click
    park
    sleep 0.3
    grim -t ppm "$work/$name.ppm"
    lines=""
    for col in 0 2; do
      lines+="$("$board_tool" colours $((left + col * c + (c - 24) / 2)) $((top + (try - 1) * c + (c - 24) / 2)) 24 24 \
                <"$work/$name.ppm") "
    done
    # Two faces: both show white, which a covered or taken cell's middle does not.
    if [ "$("$board_tool" colours $((left + (c - 24) / 2)) $((top + (try - 1) * c + (c - 24) / 2)) 24 24 \
             <"$work/$name.ppm" | awk '{ print $2 }')" -gt 2 ]; then
      grim "$work/$name.png"
      kill "$game_pid" 2>/dev/null || true
      wait "$game_pid" 2>/dev/null || true
      game_pid=""
      echo "$lines"
      return 0
    fi
    sleep 4  # the computer's turn; then the next row
  done
  fail "no faces turned at scale $scale"
}

for row in "1.5|-|native" "1|1.5|whole1" "2|0.75|whole2"; do
  IFS='|' read -r scale factor name <<<"$row"
  read -r _ colours1 _ foreign1 _ colours2 _ foreign2 <<<"$(faces "$scale" "$factor" "$name")"
  echo "compositor scale $scale, QT_SCALE_FACTOR ${factor/-/unset}: face cells of $colours1 and $colours2 colours," \
    "$foreign1 and $foreign2 of them not the faces' own"
  if [ "$name" != native ]; then
    [ "$foreign1" -eq 0 ] && [ "$foreign2" -eq 0 ] || fail "the faces are not sharp at scale $scale with $factor"
  fi
done
echo "PASS"
