#!/usr/bin/env bash
# Builds the Debian package of Tessel: a Release build of the game alone in its own folder, compiled with the
# hardening flags Debian builds its packages with, then packed by CPack.
# Usage: tools/make-deb.sh [BUILD_FOLDER]    (default build-deb; the package lands in it)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
build=${1:-build-deb}

# dpkg-buildflags gives the compiler and linker flags of Debian's own packages (fortified functions, stack
# protector, read-only relocations bound at start). CMake takes CXXFLAGS and LDFLAGS from the environment, but
# only when it first configures the folder, and never CPPFLAGS, which therefore joins CXXFLAGS.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="${CPPFLAGS:-} $CXXFLAGS"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSEL_TESTS=OFF
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB)
ls "$build"/tessel_*.deb
