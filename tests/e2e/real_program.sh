# The set-up every end-to-end test shares: a private X server and a copy of the real program started in a
# folder of its own, both ended on every way out; sourced by the test scripts.
# shellcheck shell=bash
# Expects: binary (the program), keep (a folder for the screenshots, or empty), tools (further commands needed).
# Sets: work (the folder), game_pid, xvfb_pid, DISPLAY; defines fail, shot and geometry.
for tool in Xvfb xdotool "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run tools/setup.sh"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  [ -n "$keep" ] && mkdir -p "$keep" && cp "$work"/*.png "$keep"/ 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() { echo "FAIL: $*"; exit 1; }

# shellcheck source-path=SCRIPTDIR source=start_xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/start_xvfb.sh"
start_xvfb "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
unset QT_QPA_PLATFORM  # the unit tests' offscreen platform; these tests need the X server

cp "$binary" "$work/tessel"
(cd "$work" && exec ./tessel >"$work/tessel.log" 2>&1) &
game_pid=$!

shot() { import -window root "$work/$1.png"; }
geometry() {  # geometry <window>: x y width height
  xdotool getwindowgeometry --shell "$1" | awk -F= '
    /^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {h=$2} END {print x, y, w, h}'
}
