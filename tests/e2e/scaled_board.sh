# Reading a board of any cell size off the screen, for the tests of a grown window on X11 and on Wayland; sourced
# by their scripts after real_program.sh or real_program_wayland.sh.
# shellcheck shell=bash disable=SC2154,SC2034  # names the test sets, and names it reads
# Expects: work, board_tool (board_shot), fail, and screen_ppm (prints the whole screen as a binary PPM: grim on
# Wayland, import on X11). Defines look, find_board, scaled_cells, label_reds, scaled_users_turn,
# scaled_their_turn, cell_middle and await; find_board sets bx, by (the board's inner corner on the
# screen), cell, cols and rows. Every reader reads the screenshot the last look took, so that what a check sees is
# one moment of the screen; the predicates (find_board and the turns) look anew.
#
# The status row's labels are found from the client area's bottom edge (client_bottom, set by the test) and its
# left edge (client_left): at the actual size "You:" lies 36 to 23 pixels above the client's foot and "Me:" 16
# to 3, both 4 to 37 pixels in; in a window over twice the actual size's client area both ways the status row is
# at its largest, twice that.
status_scale=2
board_seen="no look at the screen yet"

look() { screen_ppm >"$work/screen.ppm"; }

# find_board <x> <y> <w> <h>: the board within that rectangle of the screen, from the black lines that begin its
# cells; false when no grid shows. Either way board_seen and seen say what was seen.
find_board() {
  local answer
  look
  answer=$("$board_tool" grid "$@" <"$work/screen.ppm") || { board_seen=${answer:-nothing}; seen=$board_seen; return 1; }
  board_seen=$answer
  seen=$board_seen
  read -r _ bx by cell cols rows <<<"$answer"
}

scaled_cells() {  # scaled_cells cells|faces: the board at its cell size, a line per row
  "$board_tool" "$1" "$bx" "$by" "$cols" "$rows" "$cell" <"$work/screen.ppm"
}
state_of() {  # state_of <col> <row>: c, t or f
  scaled_cells cells | sed -n "${2}p" | cut -c "$1"
}

label_reds() {  # label_reds you|me: the pure red pixels in that label's place
  local s=$status_scale top=36
  [ "$1" = me ] && top=16
  "$board_tool" reds $((client_left + 4 * s)) $((client_bottom - top * s)) $((33 * s)) $((13 * s)) <"$work/screen.ppm"
}
scaled_users_turn() { look && [ "$(label_reds you)" -gt 0 ] && [ "$(label_reds me)" -eq 0 ]; }
scaled_their_turn() { look && [ "$(label_reds me)" -gt 0 ]; }

cell_middle() {  # cell_middle <col> <row>: the screen's x and y of that cell's middle
  echo "$((bx + ($1 - 1) * cell + cell / 2)) $((by + ($2 - 1) * cell + cell / 2))"
}

# await <seconds> <what> <command...>: polls the command until it succeeds; fails after that many seconds, naming
# what it waited for and what was seen: what the command put in seen, or else the board and the labels as the last
# look saw them.
await() {
  local seconds=$1 what=$2 deadline
  shift 2
  deadline=$((SECONDS + seconds))
  seen=""
  until "$@"; do
    if [ $SECONDS -ge $deadline ]; then
      [ -n "$seen" ] || seen="the board
$(scaled_cells cells 2>&1)
with $(label_reds you) red pixels at \"You:\" and $(label_reds me) at \"Me:\""
      fail "waited ${seconds} s for $what; saw $seen"
    fi
    seen=""
    sleep 0.2
  done
}
