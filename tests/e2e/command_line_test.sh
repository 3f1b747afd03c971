#!/usr/bin/env bash
# The real program's command line, with no display at all: --help and --version answer and exit, a mistake is
# answered with the help and status 2, and a start without a display ends with one line and status 1, never
# an abort; a platform chosen by the user (-platform, QT_QPA_PLATFORM) is left to Qt and the game starts.
# Usage: command_line_test.sh <tessel binary> <version>
set -uo pipefail

binary=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program runs from a folder of its own, so that a game that starts reads no one's scores file.
cp "$binary" "$work/tessel"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run <environment, as NAME=value words or -> <arguments...>: runs the program with nothing else in its
# environment (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM unless given), for at most $limit seconds;
# sets status, out and err.
limit=10
run() {
  local environment=()
  [ "$1" = - ] || read -r -a environment <<<"$1"
  shift
  (cd "$work" && exec env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" "${environment[@]}" \
     timeout "$limit" ./tessel "$@" >"$work/out" 2>"$work/err")
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# Answers on standard output with status 0; nothing on standard error.
#        environment               arguments                    what standard output holds (extended regex)
answers=(
  "-|--help|^Usage: \./tessel \[options\]"
  "-|-h|^Usage: \./tessel \[options\]"
  "-|--version|^tessel ${version//./\\.}\$"
  "-|-v|^tessel ${version//./\\.}\$"
  "-|-platform offscreen --version|^tessel ${version//./\\.}\$"
  "-|-style Fusion -reverse -name game --help|^Usage: "
  "DISPLAY=:4711|--version|^tessel ${version//./\\.}\$"
)
for row in "${answers[@]}"; do
  IFS='|' read -r environment arguments expected <<<"$row"
  # shellcheck disable=SC2086
  run "$environment" $arguments
  what="[$environment] tessel $arguments"
  [ "$status" -eq 0 ] || fail "$what: status $status, not 0 ($err)"
  grep -Eq -- "$expected" <<<"$out" || fail "$what: standard output does not match $expected: $out"
  [ -z "$err" ] || fail "$what: wrote on standard error: $err"
done
run - --help
for option in --help --version; do
  grep -q -- "$option" <<<"$out" || fail "the help does not name $option"
done
grep -q -- "-platform" <<<"$out" && fail "the help lists Qt's own options"

# Mistakes: status 2, the mistake and the help on standard error, nothing on standard output.
mistakes=(
  "--bogus|tessel: Unknown option 'bogus'\."
  "-x|tessel: Unknown option 'x'\."
  "--help-all|tessel: Unknown option 'help-all'\."
  "stray|tessel: Unexpected argument 'stray'\."
  "--version stray|tessel: Unexpected argument 'stray'\."
  "-platform|tessel: Missing value after '-platform'\."
  "-platform=offscreen|tessel: Unknown option 'platform=offscreen'\."
  "--display=:0|tessel: Unknown option 'display=:0'\."
)
for row in "${mistakes[@]}"; do
  IFS='|' read -r arguments expected <<<"$row"
  # shellcheck disable=SC2086
  run - $arguments
  what="tessel $arguments"
  [ "$status" -eq 2 ] || fail "$what: status $status, not 2"
  [ "$(head -1 <<<"$err")" ] && grep -Eq -- "^$expected\$" <<<"$(head -1 <<<"$err")" ||
    fail "$what: first line of standard error is not $expected: $err"
  grep -q "^Usage: " <<<"$err" || fail "$what: no help after the mistake"
  [ -z "$out" ] || fail "$what: wrote on standard output: $out"
done

# No display: one line on standard error, status 1 (an abort would be 134).
no_display=(
  "-||DISPLAY is not set"
  "DISPLAY=:4711||the X server at :4711 cannot be reached or refused the connection"
  "DISPLAY=nonsense||\"nonsense\" is not the name of a display"
  "-|-display :4711|the X server at :4711 cannot be reached or refused the connection"
)
for row in "${no_display[@]}"; do
  IFS='|' read -r environment arguments reason <<<"$row"
  # shellcheck disable=SC2086
  run "$environment" $arguments
  what="[$environment] tessel $arguments"
  [ "$status" -eq 1 ] || fail "$what: status $status, not 1"
  [ "$err" = "tessel: cannot open a display: $reason" ] || fail "$what: standard error is not the one line: $err"
  [ -z "$out" ] || fail "$what: wrote on standard output: $out"
done

# A platform the user chose needs no X server: the game starts and plays until the timeout ends it (124).
limit=3
for row in "QT_QPA_PLATFORM=offscreen|" "-|-platform offscreen" "DISPLAY=:4711|--platform offscreen -style=Fusion"; do
  IFS='|' read -r environment arguments <<<"$row"
  # shellcheck disable=SC2086
  run "$environment" $arguments
  [ "$status" -eq 124 ] || fail "[$environment] tessel $arguments: status $status, not still running ($err)"
done

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all command lines answered"
