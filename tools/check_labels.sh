#!/usr/bin/env bash
# Every test carries one of the suite's labels, so that a run by labels (the quick preset, ctest -L) leaves none out
# unseen. Usage: check_labels.sh <ctest> <build folder>
set -euo pipefail
labels='^(logic|window|e2e|install|bench|fuzz|sanitize)$'
unlabelled=$("$1" --test-dir "$2" -N -LE "$labels" | grep -E '^ *Test +#' || true)
if [ -n "$unlabelled" ]; then
  echo "Tests without a label of $labels:"
  echo "$unlabelled"
  exit 1
fi
