#!/usr/bin/env bash
# Sets up what is missing, builds everything in Release (the preset release, in build/) and runs the whole test
# suite, the game's logic under AddressSanitizer and UndefinedBehaviorSanitizer among it (a build of its own in
# build-sanitize/, made by its test). For the loop of a change: cmake --workflow --preset quick (the README).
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
wait "$setup_pid" || { cat build/setup-running-tests.log; echo "test.sh: the tests' packages did not install"; exit 1; }

# The UI tests draw offscreen (the test preset says so); the end-to-end tests start their own X server or
# compositor. Most of an end-to-end test's time is the game's own pauses: two tests a core keep the processor busy.
ctest --preset release -j "$((2 * jobs))"
