#!/usr/bin/env bash
# Two games played side by side, each in a process of its own, each finishing with a record at its own level:
# both records end up in tessel.dat, whether the games finish one after the other or at the same moment. Each
# game reads the table at its start, before the other has saved, as two open windows do.
# Usage: two_games_test.sh RECORD_GAME [ROUNDS]   (RECORD_GAME: the record_game program; 5 rounds of each way)
set -euo pipefail
program=$1
rounds=${2:-5}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# row FILE LEVEL: the name and the percentage of the level's row, as "NAME PCT".
row() {
  local name score
  name=$(sed -n "$2p" "$1" | tr -d '\r"')
  score=$(sed -n "$(($2 + 3))p" "$1" | tr -d '\r')
  echo "$name $score"
}

# play WAY ROUND: two games, Ann at Beginner and Bob at Intermediate, both started before either plays.
play() {
  local way=$1 round=$2 folder="$work/$1-$2" sync="$work/sync-$1-$2"
  mkdir -p "$folder" "$sync"
  "$program" "$folder" 1 Ann $((round * 2 + 1)) "$sync/ready-ann" "$sync/go-ann" >"$sync/ann.out" &
  local ann=$!
  "$program" "$folder" 2 Bob $((round * 2 + 2)) "$sync/ready-bob" "$sync/go-bob" >"$sync/bob.out" &
  local bob=$!
  pids=("$ann" "$bob")
  for _ in $(seq 3000); do
    [ -e "$sync/ready-ann" ] && [ -e "$sync/ready-bob" ] && break
    sleep 0.01
  done
  if [ "$way" = "one-after-the-other" ]; then
    touch "$sync/go-ann"
    wait "$ann" || fail "$way $round: Ann's game failed"
    touch "$sync/go-bob"
    wait "$bob" || fail "$way $round: Bob's game failed"
  else
    touch "$sync/go-ann" "$sync/go-bob"
    wait "$ann" || fail "$way $round: Ann's game failed"
    wait "$bob" || fail "$way $round: Bob's game failed"
  fi
  pids=()
  local ann_pct bob_pct ann_shown bob_shown
  read -r _ _ ann_pct ann_shown <"$sync/ann.out"
  read -r _ _ bob_pct bob_shown <"$sync/bob.out"
  [ "$ann_shown $bob_shown" = "1 1" ] || fail "$way $round: a game showed no record dialog: $(cat "$sync"/*.out)"
  [ "$(row "$folder/tessel.dat" 1)" = "Ann $ann_pct" ] ||
    fail "$way $round: Ann's record (Beginner, $ann_pct %) is lost: the file holds $(row "$folder/tessel.dat" 1)"
  [ "$(row "$folder/tessel.dat" 2)" = "Bob $bob_pct" ] ||
    fail "$way $round: Bob's record (Intermediate, $bob_pct %) is lost: the file holds $(row "$folder/tessel.dat" 2)"
  [ "$(row "$folder/tessel.dat" 3)" = "NOBODY 0" ] || fail "$way $round: Expert's row is $(row "$folder/tessel.dat" 3)"
  [ "$(ls -A "$folder")" = "tessel.dat" ] || fail "$way $round: the folder holds $(ls -A "$folder")"
  echo "$way, round $round: Ann $ann_pct % at Beginner and Bob $bob_pct % at Intermediate, both kept"
}

for round in $(seq "$rounds"); do
  play one-after-the-other "$round"
  play at-once "$round"
done
echo PASS
