#!/usr/bin/env bash
# Fuzzes the reader and writer of tessel.dat: fuzz/fuzz.sh [INPUTS] [JOBS] (10 million inputs over
# one job per core by default). Starts from fuzz/corpus; what it learns and anything it breaks go to
# build-fuzz/campaign/, with one log per job there (fuzz-N.log). A broken rule leaves a
# crash-* file: replay it with build-fuzz/best_wins_fuzz FILE, then add it to fuzz/corpus.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
inputs="${1:-10000000}"
jobs="${2:-$(nproc)}"
build="$("$here/build.sh")"
work="$build/campaign"
mkdir -p "$work/corpus"
cd "$work"
# A real file is a few dozen bytes; 1 KiB leaves room for long names and runs of line ends.
"$build/best_wins_fuzz" -runs=$((inputs / jobs)) -jobs="$jobs" -workers="$jobs" -max_len=1024 \
  -print_final_stats=1 -artifact_prefix="$work/" corpus "$here/corpus"
