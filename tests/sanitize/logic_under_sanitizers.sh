#!/usr/bin/env bash
# The game's logic under AddressSanitizer and UndefinedBehaviorSanitizer: builds the sanitize preset (the logic
# without Qt, in build-sanitize/) and runs its tests and a short soak. Only the logic, as it is where tables are
# indexed by hand, with the reader of the settings file, which reads whatever a user's file holds.
# ./test.sh builds the preset before the suite, and the build here finds nothing to do; run alone (ctest -L
# sanitize), it builds what changed. It runs beside the end-to-end tests that mostly wait out the game's pauses, at
# the same priority as the rest: at the lowest, a machine busy with other work left it a hundredth of a core, and a
# minute's run took most of an hour.
# Usage: logic_under_sanitizers.sh <source folder>
set -euo pipefail
cd "$1"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
build-sanitize/tests/core/core_tests --gtest_brief=1
build-sanitize/tests/opponent/opponent_tests --gtest_brief=1
build-sanitize/tests/settings/settings_tests --gtest_brief=1
build-sanitize/tools/soak/tessel_soak --quick
