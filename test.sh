#!/usr/bin/env bash
# Sets up what is missing, runs the game-logic tests and a short soak under AddressSanitizer and
# UndefinedBehaviorSanitizer, then builds everything in Release and runs the whole test suite.
# The two builds are presets of CMakePresets.json: sanitize (build-sanitize/) and release (build/).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
jobs="$(nproc)"

# First, being the smaller build: only the logic (no Qt) is built with the sanitizers, as it is where tables are
# indexed by hand, with the reader of the settings file, which reads whatever a user's file holds; only what runs
# here.
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
echo "== game-logic tests and a short soak under AddressSanitizer and UndefinedBehaviorSanitizer"
build-sanitize/tests/core/core_tests --gtest_brief=1
build-sanitize/tests/opponent/opponent_tests --gtest_brief=1
build-sanitize/tests/settings/settings_tests --gtest_brief=1
build-sanitize/tools/soak/tessel_soak --quick

# The UI tests draw offscreen (the test preset says so); the end-to-end tests start their own X server.
cmake --preset release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"
