#!/usr/bin/env bash
# The program's start against a floor, a minimal Qt Widgets window with a menu bar and a painted widget, in a
# private X server: the time from launch until the X server maps the window (its MapNotify, seen by map_watch),
# and the peak memory (VmHWM) just before the window is closed. Prints the medians and their ratios.
#
# Usage: bench/startup.sh [RUNS]     (15 runs of each unless told)
# The programs come from build/, as ./test.sh builds them; TESSEL_BUILD names another build folder, TESSEL_GAME
# another program to measure (an older build, for the figure before a change). The game starts
# in the language of the environment: LANGUAGE=de bench/startup.sh measures the German start.
#
# The game starts at Beginner, so its start is set against the floor at the Beginner window's size: before every
# start its settings file (in a configuration folder of the benchmark's own) says Beginner and 1 s, as the game
# writes it, so each start reads a settings file and none goes on from the Expert of the run before. Its peak
# memory at Expert is read after choosing Game > Expert with the keyboard (the command does nothing while the
# computer plays, so it is chosen until the window takes the Expert size), against the floor started at that size.
#
# Then a start at a remembered full screen: the settings file says window=full-screen, and a window manager
# (openbox, started for this part only) puts the window full screen as it maps it, as a desktop does; the floor is
# the minimal window shown full screen under the same window manager. map_watch then sees the map of the frame
# that holds the window.
set -euo pipefail

runs=${1:-15}
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSEL_BUILD:-$root/build}"
game="${TESSEL_GAME:-$build/app/tessel}"
watch="$build/bench/map_watch"
floor="$build/bench/floor_window"
# shellcheck source=bench/require.sh
. "$root/bench/require.sh"
require "$game" "$watch" "$floor"
work=$(mktemp -d)
watch_pid=""
wm_pid=""
cleanup() {
  # Closing the watcher's input ends it, and it ends the program it started.
  if [ -n "$watch_pid" ]; then
    if [ -n "${WATCH[1]:-}" ]; then eval "exec ${WATCH[1]}>&-" || true; fi
    wait "$watch_pid" 2>/dev/null || true
  fi
  for pid in "$wm_pid" "${keeper_pid:-}"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  done
  stop_private_x
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() { echo "startup.sh: $*" >&2; exit 1; }

start_private_x "$work" || fail "no X server could be started: $(cat "$work/xvfb.log")"
# One client stays connected throughout: the server resets whenever its last client leaves, and a program started
# in that moment now and then found no server to connect to ("cannot open the display").
xprop -root -spy >/dev/null 2>&1 &
keeper_pid=$!

# The game in a folder of its own, where its tessel.dat stays.
cp "$game" "$work/tessel"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/tessel"
beginner_settings() {
  printf '%s\n' "# Tessel's settings, written by the game whenever one changes (see tessel(6))." level=beginner flip-time=1 \
    >"$XDG_CONFIG_HOME/tessel/tessel.conf"
}

# start NAME PROGRAM [ARGUMENTS...]: launches it under map_watch and sets map_ms and window once it is mapped.
# (The watcher's pipes are not open in subshells, so these helpers answer in variables.)
start() {
  local name=$1
  coproc WATCH { exec "$watch" "$@" 2>>"$work/programs.log"; }
  # shellcheck disable=SC2153  # set by coproc
  watch_pid=$WATCH_PID
  local answer
  read -r -u "${WATCH[0]}" answer || answer=""
  # shellcheck disable=SC2086
  set -- $answer
  [ "${1:-}" = mapped ] || fail "$name was not mapped: ${answer:-no answer}; the programs' log ends:
$(tail -5 "$work/programs.log")"
  map_ms=$2
  window=$4
}
ask() {  # ask COMMAND: one question to map_watch, its answer's words in answer (answer[0] is the command's echo)
  echo "$1" >&"${WATCH[1]}"
  local line
  read -r -u "${WATCH[0]}" line || fail "map_watch gave no answer to $1"
  read -r -a answer <<<"$line"
}
finish() {
  ask close
  wait "$watch_pid" 2>/dev/null || true
  watch_pid=""
}
measure_size() { ask size; width=${answer[1]}; height=${answer[2]}; }
measure_peak() { ask hwm; peak=${answer[1]}; }

# Long enough for the first paint and the deal to be over, as a player would see it.
settle=1

# The game speaks the language the environment asks for (LANGUAGE=de bench/startup.sh measures the German start);
# Game > Expert is then chosen by that language's access keys, read from its translation.
language=""
languages=${LANGUAGE:-}
for wanted in ${languages//:/ } ${LC_ALL:-} ${LC_MESSAGES:-} ${LANG:-}; do
  code=${wanted%%[.@]*}
  for candidate in "$code" "${code%%_*}"; do
    if [ -f "$root/translations/tessel_$candidate.ts" ]; then language=$candidate; break 2; fi
  done
done
access_key() {  # access_key SOURCE: the letter after & in the translation of "&SOURCE", lower case; English's own
  local letter=""
  if [ -n "$language" ]; then
    letter=$(grep -A1 "<source>&amp;$1</source>" "$root/translations/tessel_$language.ts" | \
      sed -n 's/.*<translation>[^<]*&amp;\(.\).*/\1/p' | head -1)
  fi
  [ -n "$letter" ] || letter=${1:0:1}
  echo "${letter,,}"
}
game_key=$(access_key Game)
expert_key=$(access_key Expert)

expert_tries=1      # given up once the level command is not taken within the time below
expert_wait_s=40    # the computer's first turn may run before the command is taken
to_expert() {  # chooses Game > Expert until the window changes its size; true when it did
  local before deadline
  measure_size
  before="$width $height"
  deadline=$((SECONDS + expert_wait_s))
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  while [ $SECONDS -lt $deadline ]; do
    xdotool key --clearmodifiers Escape "alt+$game_key" 2>/dev/null || true
    sleep 0.2
    xdotool key "$expert_key" 2>/dev/null || true
    sleep 0.4
    measure_size
    [ "$width $height" != "$before" ] && return 0
  done
  return 1
}

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (a == "nan" || b == "nan" || b == 0) print "n/a"; else printf "%.2f", a / b}'; }

# The Beginner window's size, and from it the Expert one: 28-pixel cells in a 2-pixel border, the 44-pixel
# status strip and the menu bar. Replaced by the size measured once the game reaches Expert.
beginner_settings
start Tessel "$work/tessel"
measure_size
beginner_w=$width
beginner_h=$height
finish
menu_h=$((beginner_h - (8 * 28 + 4 + 44)))
expert_w=$((25 * 28 + 4))
expert_h=$((16 * 28 + 4 + 44 + menu_h))
start Floor "$floor" "$beginner_w" "$beginner_h"
finish
echo "X server $DISPLAY; Tessel's window at Beginner ${beginner_w}x${beginner_h}, at Expert ${expert_w}x${expert_h}"
echo "language: ${language:-en} (Game > Expert: Alt+$game_key, $expert_key)"

game_map=() game_peak=() game_expert_peak=()
floor_map=() floor_peak=() floor_expert_map=() floor_expert_peak=()
for ((run = 1; run <= runs; run++)); do
  beginner_settings
  start Tessel "$work/tessel"
  game_map+=("$map_ms")
  sleep "$settle"
  measure_peak
  game_peak+=("$peak")
  if ((expert_tries > 0)); then
    if to_expert; then
      expert_w=$width
      expert_h=$height
      sleep "$settle"
      measure_peak
      game_expert_peak+=("$peak")
    else
      expert_tries=0
      echo "Game > Expert was not taken within ${expert_wait_s} s: the peak at Expert is not measured"
    fi
  fi
  finish

  start Floor "$floor" "$beginner_w" "$beginner_h"
  floor_map+=("$map_ms")
  sleep "$settle"
  measure_peak
  floor_peak+=("$peak")
  finish

  start Floor "$floor" "$expert_w" "$expert_h"
  floor_expert_map+=("$map_ms")
  sleep "$settle"
  measure_peak
  floor_expert_peak+=("$peak")
  finish
  printf 'run %d of %d done\n' "$run" "$runs"
done

fs_game_map=() fs_game_peak=() fs_floor_map=() fs_floor_peak=()
screen_size=$(xdpyinfo | awk '/dimensions:/ {print $2}')
if command -v openbox >/dev/null; then
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  wm_pid=$!
  deadline=$((SECONDS + 20))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ $SECONDS -lt $deadline ] || fail "openbox did not take the screen: $(tail -3 "$work/openbox.log")"
    sleep 0.1
  done
  for ((run = 1; run <= runs; run++)); do
    beginner_settings
    echo window=full-screen >>"$XDG_CONFIG_HOME/tessel/tessel.conf"
    start Tessel "$work/tessel"
    fs_game_map+=("$map_ms")
    sleep "$settle"
    measure_size
    if [ "${width}x$height" != "$screen_size" ]; then
      # An older build (TESSEL_GAME) keeps no window shape.
      echo "the remembered full screen gave a ${width}x$height window, not $screen_size: not measured"
      fs_game_map=()
      finish
      break
    fi
    measure_peak
    fs_game_peak+=("$peak")
    finish

    start Floor "$floor" full-screen
    fs_floor_map+=("$map_ms")
    sleep "$settle"
    measure_peak
    fs_floor_peak+=("$peak")
    finish
    printf 'full screen: run %d of %d done\n' "$run" "$runs"
  done
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
  wm_pid=""
else
  echo "openbox is not installed (tools/setup.sh --running-tests): the start at a remembered full screen is not measured"
fi

m() { if (($#)); then printf '%s\n' "$@" | median; else echo nan; fi; }
g_map=$(m "${game_map[@]}")
g_peak=$(m "${game_peak[@]}")
g_expert_peak=$(m "${game_expert_peak[@]+"${game_expert_peak[@]}"}")
f_map=$(m "${floor_map[@]}")
f_peak=$(m "${floor_peak[@]}")
fe_map=$(m "${floor_expert_map[@]}")
fe_peak=$(m "${floor_expert_peak[@]}")

echo "Medians of $runs runs (launch until the window is mapped; peak memory VmHWM just before closing):"
printf '  %-38s %9s ms %9s kB\n' "Tessel, started at Beginner" "$g_map" "$g_peak"
printf '  %-38s %9s    %9s kB\n' "Tessel, after Game > Expert" "" "$g_expert_peak"
printf '  %-38s %9s ms %9s kB\n' "floor at ${beginner_w}x${beginner_h} (Beginner)" "$f_map" "$f_peak"
printf '  %-38s %9s ms %9s kB\n' "floor at ${expert_w}x${expert_h} (Expert)" "$fe_map" "$fe_peak"
g_fs_map=$(m "${fs_game_map[@]+"${fs_game_map[@]}"}")
g_fs_peak=$(m "${fs_game_peak[@]+"${fs_game_peak[@]}"}")
f_fs_map=$(m "${fs_floor_map[@]+"${fs_floor_map[@]}"}")
f_fs_peak=$(m "${fs_floor_peak[@]+"${fs_floor_peak[@]}"}")
printf '  %-38s %9s ms %9s kB\n' "Tessel, remembered full screen $screen_size" "$g_fs_map" "$g_fs_peak"
printf '  %-38s %9s ms %9s kB\n' "floor, full screen (both under openbox)" "$f_fs_map" "$f_fs_peak"
echo "Ratios to the floor (goals: start 1.05, peak memory 1.08):"
printf '  %-58s %s\n' "start, Tessel at Beginner / floor at Beginner size" "$(ratio "$g_map" "$f_map")"
printf '  %-58s %s\n' "start, Tessel at Beginner / floor at Expert size" "$(ratio "$g_map" "$fe_map")"
printf '  %-58s %s\n' "peak memory, Tessel at Beginner / floor at Beginner size" "$(ratio "$g_peak" "$f_peak")"
printf '  %-58s %s\n' "peak memory, Tessel at Expert / floor at Expert size" "$(ratio "$g_expert_peak" "$fe_peak")"
printf '  %-58s %s\n' "start, Tessel full screen / floor full screen" "$(ratio "$g_fs_map" "$f_fs_map")"
printf '  %-58s %s\n' "peak memory, Tessel full screen / floor full screen" "$(ratio "$g_fs_peak" "$f_fs_peak")"
