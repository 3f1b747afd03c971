#!/usr/bin/env bash
# The right-to-left pseudo-language on a real window: starts a private X server and runs the test program in it,
# with the language asked for as a user's environment asks for it.
# Usage: right_to_left_test.sh <right_to_left_window_test binary> [gtest options...]
set -euo pipefail
binary=$1
shift
# shellcheck source-path=SCRIPTDIR source=../../testkit/private_x.sh
source "$(dirname "$0")/../../testkit/private_x.sh"
private_x_session
unset LC_ALL LC_MESSAGES
LANGUAGE=ar_XB QT_QPA_PLATFORM=xcb "$binary" "$@"
