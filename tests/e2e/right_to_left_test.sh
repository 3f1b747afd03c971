#!/usr/bin/env bash
# The right-to-left pseudo-language on a real window: starts a private X server and runs the test program in it,
# with the language asked for as a user's environment asks for it.
# Usage: right_to_left_test.sh <right_to_left_window_test binary> [gtest options...]
set -euo pipefail
binary=$1
shift
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "missing Xvfb or xdotool: run tools/setup.sh"; exit 1; }
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
# shellcheck source-path=SCRIPTDIR source=start_xvfb.sh
source "$(dirname "$0")/start_xvfb.sh"
start_xvfb "$work" || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
unset LC_ALL LC_MESSAGES
LANGUAGE=ar_XB QT_QPA_PLATFORM=xcb "$binary" "$@"
