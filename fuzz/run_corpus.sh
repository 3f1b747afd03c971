#!/usr/bin/env bash
# Regression: builds the tessel.dat fuzz target with clang (in the given build folder) and runs it
# once over every file of fuzz/corpus. Fails if any file breaks a rule of the target.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$("$here/build.sh" "$@")"
# With files as arguments libFuzzer runs each of them once and stops.
"$build/best_wins_fuzz" "$here"/corpus/*
