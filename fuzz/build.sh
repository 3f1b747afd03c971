#!/usr/bin/env bash
# Configures and builds the tessel.dat fuzz target with clang in its own build folder
# (by default build-fuzz-clang/ at the top of the project) and prints that folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$(dirname "$here")/build-fuzz-clang}"
CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >&2
echo "$build"
