# A player of whole games by the keyboard alone, shared by the X11 and the Wayland keyboard games; sourced after
# real_program.sh or real_program_wayland.sh. It remembers every face it has seen, takes a set whenever it knows
# both cards, and moves the focus with the arrow keys from where the program has it.
# shellcheck shell=bash disable=SC2154  # rows and cols, which the test sets
# Expects: rows and cols; key <keys...>, which presses them; board_faces, the board read off the screen (a line per
# row: c covered, t taken, f<n> a face); users_turn, "You:" red and "Me:" not; game_over, the end-of-game question
# is shown; shot and fail. Sets: seen, now, up, fc, fr and turns; defines read_board, settled, go_to, pick,
# pair_known, unseen_covered, mate_of, any_covered, half_turn, finish_half_turn and play_game.

declare -A seen=()  # "col row" -> the face that cell showed
declare -A now=()   # "col row" -> c, t or the face it shows now
up=0
read_board() {  # sets now and up, and learns the faces shown; a taken cell is forgotten
  local r=0 c cells v
  now=()
  up=0
  while read -r -a cells; do
    r=$((r + 1))
    for ((c = 1; c <= cols; c++)); do
      v=${cells[$((c - 1))]}
      now["$c $r"]=$v
      [ "$v" = t ] && unset "seen[$c $r]"
      [[ $v == f* ]] && { seen["$c $r"]=$v; up=$((up + 1)); }
    done
  done < <(board_faces)
  return 0
}
settled() {  # the user's turn with no card face up, or the game's end
  game_over && return 0
  users_turn && read_board && [ "$up" -eq 0 ]
}

# The keyboard's cell, where the program has it: the first cell at start.
fc=1
fr=1
go_to() {  # go_to <col> <row>: the arrow keys from the focused cell to that one
  local keys=() i
  for ((i = fc; i < $1; i++)); do keys+=(Right); done
  for ((i = fc; i > $1; i--)); do keys+=(Left); done
  for ((i = fr; i < $2; i++)); do keys+=(Down); done
  for ((i = fr; i > $2; i--)); do keys+=(Up); done
  [ ${#keys[@]} -eq 0 ] || key "${keys[@]}"
  fc=$1
  fr=$2
}
pick() {  # pick <col> <row> [second]: turns that card with Space; fails when it does not turn (not the user's turn)
  go_to "$1" "$2"
  key space
  # The second card of a turn may be covered again before a busy machine's screenshot: the turn over counts. A
  # first card never is, so for it only its face counts.
  local deadline=$((SECONDS + 10))
  while [ "$SECONDS" -lt "$deadline" ]; do
    read_board
    [[ ${now["$1 $2"]} == f* ]] || [ "${now["$1 $2"]}" = t ] && return 0
    [ "${3:-}" = second ] && [ "$up" -eq 0 ] && return 0
    sleep 0.05
  done
  # Wherever the ring went meanwhile (a key the program took as held down and repeated, on a busy machine), Home and
  # Page Up take it back to the first cell, from where the arrows count again.
  key Home Prior
  fc=1
  fr=1
  return 1
}

pair_known() {  # the two covered cells of one face the player has seen, if it knows such a pair
  local a b
  for a in "${!seen[@]}"; do
    for b in "${!seen[@]}"; do
      [ "$a" \< "$b" ] && [ "${seen[$a]}" = "${seen[$b]}" ] && [ "${now[$a]}" = c ] && [ "${now[$b]}" = c ] &&
        { echo "$a|$b"; return 0; }
    done
  done
  return 1
}
unseen_covered() {  # a covered cell the player has not seen, other than $1
  local r c
  for ((r = 1; r <= rows; r++)); do
    for ((c = 1; c <= cols; c++)); do
      [ "${now["$c $r"]}" = c ] && [ -z "${seen["$c $r"]:-}" ] && [ "$c $r" != "${1:-}" ] && { echo "$c $r"; return 0; }
    done
  done
  return 1
}
mate_of() {  # a covered cell already seen showing the face that $1 shows now
  local cell
  for cell in "${!seen[@]}"; do
    [ "$cell" != "$1" ] && [ "${now[$cell]}" = c ] && [ "${seen[$cell]}" = "${now[$1]}" ] && { echo "$cell"; return 0; }
  done
  return 1
}
any_covered() {  # a covered cell other than $1
  local cell
  for cell in "${!now[@]}"; do
    [ "${now[$cell]}" = c ] && [ "$cell" != "${1:-}" ] && { echo "$cell"; return 0; }
  done
  return 1
}
pick_second() {  # pick_second <col row>: the card that ends the turn begun there, its mate if the player knows it
  local second
  if second=$(mate_of "$1") || second=$(unseen_covered "$1") || second=$(any_covered "$1"); then
    # shellcheck disable=SC2086
    pick $second second || true
  fi
}

# A pick whose face showed only after pick() had stopped looking (a busy machine) leaves the user's turn with one card
# up and the player waiting for a turn that has begun: it is finished from where it stands.
half_turn() {
  ! game_over && users_turn && read_board && [ "$up" -eq 1 ] || return 1
  sleep 0.5
  users_turn && read_board && [ "$up" -eq 1 ]
}
finish_half_turn() {
  local cell first=""
  for cell in "${!now[@]}"; do [[ ${now[$cell]} == f* ]] && first=$cell; done
  [ -z "$first" ] || pick_second "$first"
}

# play_game <seconds>: turns of the user until the end-of-game question, a screenshot every fourth; fails past that
# long. Sets turns.
play_game() {
  local started=$SECONDS pair first
  turns=0
  while ! game_over; do
    [ $((SECONDS - started)) -lt "$1" ] || fail "the game did not end in $1 s; the board: $(board_faces | tr '\n' '/')"
    settled || { half_turn && finish_half_turn; sleep 0.2; continue; }
    ! game_over || break
    turns=$((turns + 1))
    if pair=$(pair_known); then
      # shellcheck disable=SC2086
      if pick ${pair%%|*}; then pick ${pair##*|} second || true; fi
    elif first=$(unseen_covered) || first=$(any_covered); then
      # shellcheck disable=SC2086
      pick $first || continue
      pick_second "$first"
    fi
    [ $((turns % 4)) -eq 1 ] && shot "turn$turns"
    sleep 0.2
  done
}
