#!/usr/bin/env bash
# Installs what this machine lacks of one of three lists, with apt-get (through sudo when not run as root); a second
# run installs nothing and is quick.
#   tools/setup.sh                  building and playing the game (run.sh)
#   tools/setup.sh --tests          that, and what configuring and building the tests and benchmarks needs (test.sh)
#   tools/setup.sh --running-tests  what only running the tests needs; test.sh installs it while the build runs
set -euo pipefail

# Building the game and playing it.
play=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  # The program speaks to the X server itself before Qt does (the display check)
  libx11-dev libxcb1-dev
  # lrelease builds the languages into the program
  qt6-l10n-tools
  # Native Wayland: without it the game runs through XWayland
  qt6-wayland
  # Qt's own translations of its buttons and messages
  qt6-translations-l10n
  # The window's font, and the dialogs' condensed one
  fonts-dejavu-core fonts-dejavu-extra
)

# Configuring and building the tests, their helper programs and the benchmarks: CMake looks for each of these.
tests=(
  libgtest-dev libgmock-dev libbenchmark-dev
  libxext-dev libxtst-dev
  # The Wayland end-to-end tests' own pointer, keyboard, screen reader and ping proxy
  libwayland-dev libxkbcommon-dev
  # The menu entry's and the software-centre entry's validators
  desktop-file-utils appstream
)

# Running the tests.
running_tests=(
  # The fuzz corpus test builds the reader of the scores file with clang's libFuzzer
  clang libclang-rt-14-dev
  # The end-to-end tests on X11: a private server, input, its tools, screenshots read with ImageMagick
  xvfb xdotool x11-utils imagemagick
  # ... a real window manager that maximizes the game's window, and its command-line remote
  openbox wmctrl
  # ... and on Wayland: a headless compositor, its screenshot tool, its tree read as JSON
  sway grim jq
  # The screen reader's end-to-end tests: a D-Bus session, the accessibility bus, a listener on it, and Orca itself
  dbus-daemon at-spi2-core python3-pyatspi orca
  # The Debian package, built and checked
  dpkg-dev file lintian
)

case "${1:-}" in
  "") wanted=("${play[@]}") ;;
  --tests) wanted=("${play[@]}" "${tests[@]}") ;;
  --running-tests) wanted=("${running_tests[@]}") ;;
  *) echo "usage: $0 [--tests | --running-tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
