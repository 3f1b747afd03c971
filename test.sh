#!/usr/bin/env bash
# Sets up what is missing, builds everything in Release (the preset release, in build/) and the game's logic under
# AddressSanitizer and UndefinedBehaviorSanitizer (the preset sanitize, in build-sanitize/), and runs the whole test
# suite. For the loop of a change: cmake --workflow --preset quick (the README).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh --tests
# What only running the tests needs is installed while the build runs.
mkdir -p build
tools/setup.sh --running-tests >build/setup-running-tests.log 2>&1 &
setup_pid=$!

jobs="$(nproc)"
cmake --preset release
cmake --build --preset release -j "$jobs"
# Built here rather than by its test, which would build it while the suite runs: the suite's time is then its own.
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
wait "$setup_pid" || { cat build/setup-running-tests.log; echo "test.sh: the tests' packages did not install"; exit 1; }

# The UI tests draw offscreen (the test preset says so); the end-to-end tests start their own X server or
# compositor. Most of an end-to-end test's time is the game's own pauses, and the seven longest take a minute or
# more each: six tests a core let them all run at once while the rest of the suite keeps the processor busy.
ctest --preset release -j "$((6 * jobs))"
