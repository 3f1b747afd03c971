#!/usr/bin/env bash
# The real program's command line, with no display at all: --help and --version answer and exit, a mistake is
# answered with the help and status 2, and a start without a display ends with one line and status 1, never
# an abort: no X server, a Wayland compositor named but dead, or a platform asked for (-platform, QT_QPA_PLATFORM)
# that cannot be opened; a platform the check does not know (offscreen) is left to Qt and the game starts; the
# answers speak the user's language.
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

v=${version//./\\.}
w=${work//./\\.}  # the runtime folder, where a Wayland socket's name is looked up
# Each case: environment | arguments | exit status | first line of standard output | first line of standard error.
# The lines are extended regular expressions; an empty one means that nothing at all is written there.
# Answers go to standard output with status 0; a mistake goes to standard error with the help after it and
# status 2; without a display there is one line on standard error and status 1 (an abort would be 134).
cases=(
  "-|--help|0|^Usage: \./tessel \[options\]$|"
  "-|-h|0|^Usage: \./tessel \[options\]$|"
  "-|--version|0|^tessel $v$|"
  "-|-v|0|^tessel $v$|"
  "-|-platform offscreen --version|0|^tessel $v$|"
  "-|-style Fusion -reverse -name game --help|0|^Usage: |"
  "DISPLAY=:4711|--version|0|^tessel $v$|"
  "-|--bogus|2||^tessel: Unknown option 'bogus'\.$"
  "-|-x|2||^tessel: Unknown option 'x'\.$"
  "-|--help-all|2||^tessel: Unknown option 'help-all'\.$"
  "-|stray|2||^tessel: Unexpected argument 'stray'\.$"
  "-|--version stray|2||^tessel: Unexpected argument 'stray'\.$"
  "-|-platform|2||^tessel: Missing value after '-platform'\.$"
  "-|-platform=offscreen|2||^tessel: Unknown option 'platform=offscreen'\.$"
  "-|--display=:0|2||^tessel: Unknown option 'display=:0'\.$"
  "-||1||^tessel: cannot open a display: neither WAYLAND_DISPLAY nor DISPLAY is set$"
  "WAYLAND_DISPLAY=wayland-9||1||^tessel: cannot open a display: no Wayland compositor answers at $w/wayland-9 \(No such file or directory\), and DISPLAY is not set$"
  "WAYLAND_DISPLAY=$work/gone DISPLAY=:4711||1||^tessel: cannot open a display: no Wayland compositor answers at $w/gone \(No such file or directory\), and the X server at :4711 cannot be reached or refused the connection$"
  "WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=||1||^tessel: cannot open a display: XDG_RUNTIME_DIR is not set, where the Wayland socket wayland-9 would be, and DISPLAY is not set$"
  "QT_QPA_PLATFORM=wayland||1||^tessel: cannot open a display: QT_QPA_PLATFORM asks for wayland, but no Wayland compositor answers at $w/wayland-0 \(No such file or directory\)$"
  "QT_QPA_PLATFORM=wayland;xcb DISPLAY=:4711||1||^tessel: cannot open a display: QT_QPA_PLATFORM asks for wayland;xcb, but no Wayland compositor answers at $w/wayland-0 \(No such file or directory\); the X server at :4711 cannot be reached or refused the connection$"
  "QT_QPA_PLATFORM=wayland DISPLAY=:4711|-platform xcb|1||^tessel: cannot open a display: -platform asks for xcb, but the X server at :4711 cannot be reached or refused the connection$"
  "DISPLAY=:4711||1||^tessel: cannot open a display: the X server at :4711 cannot be reached or refused the connection$"
  "DISPLAY=nonsense||1||^tessel: cannot open a display: \"nonsense\" is not the name of a display$"
  "-|-display :4711|1||^tessel: cannot open a display: the X server at :4711 cannot be reached or refused the connection$"
)
# expect_stream <case> <stream's name> <text written> <its first line, or empty for nothing written>
expect_stream() {
  if [ -z "$4" ]; then
    [ -z "$3" ] || fail "$1: wrote on $2: $3"
  else
    grep -Eq -- "$4" <<<"$(head -1 <<<"$3")" || fail "$1: $2 is not $4: $3"
  fi
}
for row in "${cases[@]}"; do
  IFS='|' read -r environment arguments expected_status expected_out expected_err <<<"$row"
  # shellcheck disable=SC2086
  run "$environment" $arguments
  what="[$environment] tessel $arguments"
  [ "$status" -eq "$expected_status" ] || fail "$what: status $status, not $expected_status ($err)"
  expect_stream "$what" "standard output" "$out" "$expected_out"
  expect_stream "$what" "standard error" "$err" "$expected_err"
  case $expected_status in
    1) [ "$(wc -l <<<"$err")" -eq 1 ] || fail "$what: more than one line on standard error: $err" ;;
    2) grep -q "^Usage: " <<<"$err" || fail "$what: no help after the mistake" ;;
  esac
done
run - --help
for option in --help --version; do
  grep -q -- "$option" <<<"$out" || fail "the help does not name $option"
done
grep -q -- "-platform" <<<"$out" && fail "the help lists Qt's own options"

# A platform the user chose needs no X server: the game starts and plays until the timeout ends it (124).
limit=3
for row in "QT_QPA_PLATFORM=offscreen|" "-|-platform offscreen" "DISPLAY=:4711|--platform offscreen -style=Fusion"; do
  IFS='|' read -r environment arguments <<<"$row"
  # shellcheck disable=SC2086
  run "$environment" $arguments
  [ "$status" -eq 124 ] || fail "[$environment] tessel $arguments: status $status, not still running ($err)"
done

# The user's language, as the environment names it (LANGUAGE, a list, first; then LC_ALL, LC_MESSAGES, LANG): the
# first of the user's languages the program has, a regional one by its language, else English. The help's
# description is the game's own text; "Usage:" and the version option's line are Qt's, translated when Qt's
# translations are installed; a start without a display says why in the language too, each reason a whole clause
# of it. Each case: environment | arguments | status | the description line, or the mistake.
limit=10
language_cases=(
  "LANGUAGE=de|--help|0|^Tessel, ein Gedächtnisspiel mit Karten für einen Spieler gegen den Computer\.$"
  "LANGUAGE=de_AT:fr|--help|0|^Tessel, ein Gedächtnisspiel "
  "LANG=fr_FR.UTF-8|--help|0|^Tessel, un jeu de mémoire pour un joueur contre l’ordinateur\.$"
  "LC_ALL=es_ES.UTF-8 LANG=fr_FR.UTF-8|--help|0|^Tessel, un juego de memoria "
  "LC_MESSAGES=de_DE.UTF-8 LANG=es_ES.UTF-8|--help|0|^Tessel, ein Gedächtnisspiel "
  "LANGUAGE=it:es LANG=it_IT.UTF-8|--help|0|^Tessel, un juego de memoria "
  "LC_ALL=C LANGUAGE=de|--help|0|^Tessel, a card game of concentration "
  "LC_ALL=POSIX LANGUAGE=fr LANG=fr_FR.UTF-8|--help|0|^Tessel, a card game of concentration "
  "LC_MESSAGES=C LANGUAGE=es LANG=es_ES.UTF-8|--help|0|^Tessel, a card game of concentration "
  "LANG=C LANGUAGE=de|--help|0|^Tessel, a card game of concentration "
  "LANGUAGE=pt_BR LANG=pt_BR.UTF-8|--help|0|^Tessel, a card game of concentration for one player against the computer\.$"
  "LANG=C.UTF-8|--help|0|^Tessel, a card game of concentration "
  "LANGUAGE=en_XA|--help|0|^Tessel, a card game of concentration "
  "LANGUAGE=de|stray|2|^tessel: Unerwartetes Argument „stray“\.$"
  "LANGUAGE=fr|-platform=xcb|2|^tessel: Option inconnue «.+platform=xcb.+»\\.$"
  "LANGUAGE=fr|--bogus|2|^tessel: Option inconnue «.bogus.»\\.$"
  "LANGUAGE=de DISPLAY=:4711||1|^tessel: Es lässt sich keine Anzeige öffnen: der X-Server unter :4711 ist nicht erreichbar oder hat die Verbindung abgelehnt$"
  "LANG=es_ES.UTF-8 WAYLAND_DISPLAY=wayland-9||1|^tessel: no se puede abrir ninguna pantalla: ningún compositor de Wayland responde en $w/wayland-9 \\(.+\\), y DISPLAY no está definida$"
  "LANGUAGE=fr QT_QPA_PLATFORM=wayland;xcb DISPLAY=:4711||1|^tessel: impossible d’ouvrir un affichage.: QT_QPA_PLATFORM demande wayland;xcb, mais aucun compositeur Wayland ne répond à $w/wayland-0 \\(.+\\).; le serveur X à :4711 est injoignable ou a refusé la connexion$"
)
for row in "${language_cases[@]}"; do
  IFS='|' read -r environment arguments expected_status expected <<<"$row"
  # shellcheck disable=SC2086
  run "$environment" $arguments
  what="[$environment] tessel $arguments"
  [ "$status" -eq "$expected_status" ] || fail "$what: status $status, not $expected_status ($err)"
  if [ "$expected_status" -eq 0 ]; then line=$(sed -n 2p <<<"$out"); else line=$(head -1 <<<"$err"); fi
  grep -Eq -- "$expected" <<<"$line" || fail "$what: \"$line\" is not $expected"
done
# Qt's own lines, in the same language, where Qt's translations are installed (qt6-translations-l10n).
if [ -f /usr/share/qt6/translations/qtbase_de.qm ]; then
  run LANGUAGE=de --help
  [ "$(head -1 <<<"$out")" = "Aufruf: ./tessel [Optionen]" ] || fail "Qt's usage line is not German: $out"
  grep -q "Zeigt Versionsinformation an\." <<<"$out" || fail "Qt's version option is not German: $out"
else
  echo "Qt's translations are not installed: Qt's own lines stay English"
fi
# The pseudo-languages are the build tree's, beside the program there; a copy without them speaks English, and
# the program finds them only beside itself.
mkdir -p "$work/translations"
cp "$(dirname "$binary")/translations/tessel_en_XA.qm" "$work/translations/" 2>/dev/null &&
  { run LANGUAGE=en_XA --help
    grep -q "^\[Ţéššéļ, å çåŕð ĝåɱé" <<<"$(sed -n 2p <<<"$out")" || fail "the pseudo-language beside the program was not used: $out"; }
rm -rf "$work/translations"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all command lines answered"
