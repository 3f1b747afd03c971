#!/usr/bin/env bash
# Sets up what is missing, builds Tessel in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSEL_TESTS=OFF -DTESSEL_BENCH=OFF
cmake --build build --target tessel
exec build/app/tessel
