#!/usr/bin/env bash
# The real window belongs to its menu entry: its class (WM_CLASS) is the StartupWMClass of the desktop file,
# by which launchers and task bars group the running game with the entry that started it.
# Usage: window_class_test.sh <tessel binary> <desktop file>
set -euo pipefail

binary=$1
desktop_file=$2
keep=""
tools=(xprop)
# shellcheck source-path=SCRIPTDIR source=real_program.sh
source "$(dirname "$0")/real_program.sh"

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessel$' | head -1) || fail "no window \"Tessel\""
wm_class=$(xprop -id "$window" WM_CLASS)
echo "$wm_class"
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ -n "$startup_class" ] || fail "$desktop_file has no StartupWMClass"
# WM_CLASS(STRING) = "instance", "class"
[[ "$wm_class" =~ ^WM_CLASS\(STRING\)\ =\ \"([^\"]*)\",\ \"([^\"]*)\"$ ]] || fail "no WM_CLASS on the window"
[ "${BASH_REMATCH[2]}" = "$startup_class" ] || fail "window class ${BASH_REMATCH[2]}, menu entry's $startup_class"
[ "${BASH_REMATCH[1]}" = "$startup_class" ] || fail "window instance ${BASH_REMATCH[1]}, menu entry's $startup_class"

exit_through_menu "$window"
echo "the window's class is the menu entry's"
