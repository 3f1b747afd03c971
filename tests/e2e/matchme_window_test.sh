#!/usr/bin/env bash
# A whole Match Me game on a real window: starts a private X server and runs the test program in it as the program
# runs, from a folder of its own (tessel.dat would go beside it), with its own home, configuration and data folders
# and a settings file that starts it at Match Me with the shortest flip time, in English.
# Usage: matchme_window_test.sh <matchme_window_test binary> [gtest options...]
set -euo pipefail
binary=$1
shift
# shellcheck source-path=SCRIPTDIR source=../../testkit/private_x.sh
source "$(dirname "$0")/../../testkit/private_x.sh"
private_x_session
mkdir -p "$work/program" "$work/home" "$work/config/tessel" "$work/data"
printf 'level=matchme\nflip-time=0.5\n' >"$work/config/tessel/tessel.conf"
cp "$binary" "$work/program/"
unset LC_ALL LC_MESSAGES
HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" LANGUAGE=en QT_QPA_PLATFORM=xcb \
  "$work/program/$(basename "$binary")" "$@"
