#!/usr/bin/env bash
# Installs whatever the build, the tests and the game need and this machine lacks.
# Run by run.sh and test.sh; a second run installs nothing and is quick.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  # Native Wayland: without it the game runs through XWayland
  qt6-wayland
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xdotool x11-utils imagemagick
  libx11-dev libxext-dev libxtst-dev libxcb1-dev
  desktop-file-utils appstream
  dpkg-dev file lintian
  # The languages: lrelease builds them into the program (building), lupdate checks them against the sources
  # (the translations test); both come in qt6-l10n-tools. Qt's own translations of its buttons and messages
  # (playing).
  qt6-l10n-tools
  qt6-translations-l10n
  # Tests only: the Wayland end-to-end tests and bench/ping_wayland.sh (a headless compositor, its screenshot tool,
  # its tree read as JSON, and the tests' own pointer, keyboard and ping proxy built against libwayland)
  sway grim jq libwayland-dev libxkbcommon-dev
  # Tests only: the screen reader's end-to-end test (a D-Bus session, the accessibility bus and a listener on it)
  dbus-daemon at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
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
