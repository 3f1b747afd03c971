#!/usr/bin/env bash
# The real program in a real X server, saving tessel.dat among things planted beside it: Game > Best Wins >
# Clear Scores > OK neither hangs on a FIFO nor writes through a planted link, a linked tessel.dat is saved at the
# file it leads to, and the window still answers afterwards. Three runs, each in a program folder of its own:
#   1. a FIFO under the old temp name tessel.dat.tmp;
#   2. tessel.dat a link to a file outside the folder, and tessel.dat.tmp a link to another file outside;
#   3. tessel.dat itself a FIFO: the game starts, and the FIFO is neither read nor replaced.
# Usage: scores_file_test.sh <tessel binary> [folder to keep the screenshots in]
set -euo pipefail

binary=$1
keep=${2:-}
tools=(import)
start_later=yes
# shellcheck source-path=SCRIPTDIR source=real_program.sh
source "$(dirname "$0")/real_program.sh"

old_table() { printf '"Ann"\r\n"Bob"\r\n"Cy"\r\n10\r\n20\r\n30\r\n'; }
cleared_table() { printf '"NOBODY"\r\n"NOBODY"\r\n"NOBODY"\r\n0\r\n0\r\n0\r\n'; }

# click_in <window> <left> <top> <width> <height>: a click in the middle of a control placed in twips.
click_in() {
  local x y
  read -r x y _ _ < <(geometry "$1")
  xdotool mousemove $((x + ($2 + $4 / 2) / 15)) $((y + ($3 + $5 / 2) / 15)) click 1
}

# Best Wins from the Game menu, Clear Scores, OK; then Best Wins once more to show the window still answers,
# closed with OK. Leaves a screenshot named after the run.
clear_scores_and_look_again() {
  local run=$1 dialog
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessel$' | head -1) ||
    fail "$run: no window \"Tessel\""
  dialog=$(choose_until_shown g w "Best Wins") || fail "$run: Best Wins did not show its dialog"
  click_in "$dialog" 4380 1680 1635 375  # ClearScore
  sleep 0.3
  shot "$run"
  click_in "$dialog" 60 1680 1635 375  # OKBut
  gone "Best Wins" || fail "$run: OK did not close the Best Wins dialog"
  dialog=$(choose_until_shown g w "Best Wins") || fail "$run: the window stopped answering after the save"
  click_in "$dialog" 60 1680 1635 375
  gone "Best Wins" || fail "$run: OK did not close the Best Wins dialog the second time"
  exit_through_menu "$window"
}

# names_in <folder>: what the folder holds, one name a line.
names_in() { find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' '; }

# 1. A FIFO where the game once put its temporary file: opening it for writing would wait for a reader forever.
program="$work/fifo-temp"
mkdir "$program"
old_table >"$program/tessel.dat"
mkfifo "$program/tessel.dat.tmp"
start_game "$program"
clear_scores_and_look_again fifo-temp
cmp -s "$program/tessel.dat" <(cleared_table) || fail "fifo-temp: tessel.dat does not hold the cleared table"
[ -p "$program/tessel.dat.tmp" ] || fail "fifo-temp: the FIFO tessel.dat.tmp is gone"
[ "$(names_in "$program")" = "tessel tessel.dat tessel.dat.tmp " ] ||
  fail "fifo-temp: the folder holds $(names_in "$program")"
echo "fifo-temp: saved beside a stale FIFO, window still answering"

# 2. tessel.dat leads to the scores outside the folder; tessel.dat.tmp was planted to lead to another file.
program="$work/links"
outside="$work/outside"
mkdir "$program" "$outside"
old_table >"$outside/scores"
chmod 600 "$outside/scores"
printf 'precious' >"$outside/victim"
ln -s ../outside/scores "$program/tessel.dat"
ln -s "$outside/victim" "$program/tessel.dat.tmp"
start_game "$program"
clear_scores_and_look_again links
cmp -s "$outside/scores" <(cleared_table) || fail "links: the file tessel.dat leads to does not hold the cleared table"
[ "$(stat -c %a "$outside/scores")" = 600 ] || fail "links: the scores' permissions changed"
[ "$(readlink "$program/tessel.dat")" = ../outside/scores ] || fail "links: tessel.dat is no longer the link"
[ "$(cat "$outside/victim")" = precious ] || fail "links: the save wrote through the planted link"
[ "$(readlink "$program/tessel.dat.tmp")" = "$outside/victim" ] || fail "links: the planted link was changed"
[ "$(names_in "$program")" = "tessel tessel.dat tessel.dat.tmp " ] || fail "links: the folder holds $(names_in "$program")"
[ "$(names_in "$outside")" = "scores victim " ] || fail "links: the outside folder holds $(names_in "$outside")"
echo "links: saved at the link's file, the planted link left alone, window still answering"

# 3. tessel.dat itself a FIFO: reading it would wait for a writer, replacing it would lose whatever it stands for.
program="$work/fifo-file"
mkdir "$program"
mkfifo "$program/tessel.dat"
start_game "$program"
clear_scores_and_look_again fifo-file
[ -p "$program/tessel.dat" ] || fail "fifo-file: the FIFO tessel.dat was replaced"
[ "$(names_in "$program")" = "tessel tessel.dat " ] || fail "fifo-file: the folder holds $(names_in "$program")"
echo "fifo-file: started and saved nothing over a FIFO tessel.dat, window still answering"

echo "PASS"
