#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs the whole test suite,
# then the game-logic tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
jobs="$(nproc)"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSEL_TESTS=ON
cmake --build build -j "$jobs"

# Only the logic (no Qt) is rebuilt with the sanitizers; it is where tables are indexed by hand.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSEL_TESTS=ON -DTESSEL_SANITIZE=ON
cmake --build build-sanitize -j "$jobs" --target core_tests opponent_tests tessel_soak
echo "== game-logic tests and a short soak under AddressSanitizer and UndefinedBehaviorSanitizer"
build-sanitize/tests/core/core_tests --gtest_brief=1
build-sanitize/tests/opponent/opponent_tests --gtest_brief=1
build-sanitize/tools/soak/tessel_soak --quick

# UI tests draw offscreen; the end-to-end test starts its own X server.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$jobs"
