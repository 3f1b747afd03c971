# Sourced by the scripts of bench/ that run the real program: require PROGRAM... stops the script unless each is
# built and the X tools are installed; then starts nothing, but makes the private X server's functions known.
# shellcheck shell=bash

require() {
  local program tool
  for program in "$@"; do
    [ -x "$program" ] || { echo "missing $program: build first (./test.sh)"; exit 1; }
  done
  for tool in Xvfb xdpyinfo xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run tools/setup.sh"; exit 1; }
  done
}

# shellcheck source=testkit/private_x.sh
. "$root/testkit/private_x.sh"
