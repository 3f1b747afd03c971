#!/usr/bin/env bash
# Configures (the fuzz preset: clang, libFuzzer) and builds the tessel.dat fuzz target in its own build folder
# (by default build-fuzz/ at the top of the project) and prints that folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-fuzz}"
cmake -S "$root" --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" >&2
echo "$build"
