#!/usr/bin/env bash
# The Debian package as CPack builds it from this build folder: every file in its Debian place with the owner and
# mode it should have and nothing else, the icons at their sizes, dependencies found in the program and Wayland's
# plugin and Qt's translations recommended, the languages it speaks and none of the tests' pseudo-languages, an
# installed tree that AppStream accepts, and lintian without errors (its warnings are printed).
# Usage: debian_package_test.sh <build folder>
set -euo pipefail

build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps file lintian appstreamcli; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run tools/setup.sh"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/tessel_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "cpack made no single tessel_*.deb: $(ls "$work/out")"; fi
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Mode, owner and path of every entry.
dpkg-deb -c "$deb" | awk '{print $1, $2, $6}' | sort -k3 >"$work/contents"
icon_dirs="" icon_files=""
for side in 16 22 24 32 48 64 128 256; do
  icon_dirs+="drwxr-xr-x root/root ./usr/share/icons/hicolor/${side}x${side}/
drwxr-xr-x root/root ./usr/share/icons/hicolor/${side}x${side}/apps/
"
  icon_files+="-rw-r--r-- root/root ./usr/share/icons/hicolor/${side}x${side}/apps/io.github.tessel_game.Tessel.png
"
done
sort -k3 >"$work/expected" <<EOT
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/games/
-rwxr-xr-x root/root ./usr/games/tessel
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/applications/
-rw-r--r-- root/root ./usr/share/applications/io.github.tessel_game.Tessel.desktop
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/tessel/
-rw-r--r-- root/root ./usr/share/doc/tessel/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/tessel/copyright
drwxr-xr-x root/root ./usr/share/icons/
drwxr-xr-x root/root ./usr/share/icons/hicolor/
${icon_dirs}${icon_files}drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man6/
-rw-r--r-- root/root ./usr/share/man/man6/tessel.6.gz
drwxr-xr-x root/root ./usr/share/metainfo/
-rw-r--r-- root/root ./usr/share/metainfo/io.github.tessel_game.Tessel.metainfo.xml
EOT
sed -i '/^$/d' "$work/expected"
diff -u "$work/expected" "$work/contents" || fail "the package's contents differ from the table (- expected, + found)"

# The fields, with the dependencies dpkg-shlibdeps found in the program.
dpkg-deb -f "$deb" Package Version Architecture Section Priority Maintainer Depends Recommends Installed-Size
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 qt6-qpa-plugins; do
  grep -Fxq "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in the games section"
# Native Wayland and Qt's own translations are recommended, not required: a minimal install runs through XWayland,
# with Qt's own few texts in English.
recommends=$(dpkg-deb -f "$deb" Recommends | tr -d ' ' | tr ',' '\n' | sort | paste -sd' ')
[ "$recommends" = "qt6-translations-l10n qt6-wayland" ] || fail "Recommends is not qt6-wayland and qt6-translations-l10n: $(dpkg-deb -f "$deb" Recommends)"
if grep -Fxq qt6-wayland <<<"$names"; then fail "qt6-wayland is a dependency, not a recommendation"; fi

# What the files are: icons at their own sizes, a compressed manual page, a stripped program.
dpkg-deb -x "$deb" "$work/root"
for side in 16 22 24 32 48 64 128 256; do
  what=$(file -b "$work/root/usr/share/icons/hicolor/${side}x${side}/apps/io.github.tessel_game.Tessel.png")
  [[ "$what" == "PNG image data, $side x $side,"* ]] || fail "the ${side}x${side} icon is $what"
done
[[ "$(file -b "$work/root/usr/share/man/man6/tessel.6.gz")" == "gzip compressed data"* ]] || fail "manual page not gzipped"
[[ "$(file -b "$work/root/usr/games/tessel")" == *", stripped" ]] || fail "the program is not stripped"
grep -q "Copyright (c) 2026 the Tessel developers" "$work/root/usr/share/doc/tessel/copyright" || fail "no licence"

# Every place that names the version names the package's: the newest release of the metadata, the manual page,
# the changelog and the program itself.
version=$(dpkg-deb -f "$deb" Version)
share=$work/root/usr/share
grep -Eq "<release version=\"$version\"" "$share/metainfo/io.github.tessel_game.Tessel.metainfo.xml" ||
  fail "the metadata has no release $version"
zcat "$share/man/man6/tessel.6.gz" | grep -q "^\.TH TESSEL 6 .* \"Tessel $version\"" || fail "the manual page is not of $version"
zcat "$share/doc/tessel/changelog.gz" | head -1 | grep -q "^tessel ($version) " || fail "the changelog does not begin at $version"
[ "$("$work/root/usr/games/tessel" --version)" = "tessel $version" ] || fail "tessel --version is not $version"

# The languages are built into the program: each answers in its own words. The pseudo-languages of the tests are
# not: the package holds no folder of them (the table above), and the program has none built in.
for case in "de|Tessel, ein Gedächtnisspiel " "fr|Tessel, un jeu de mémoire " "es|Tessel, un juego de memoria " \
            "en_XA|Tessel, a card game " "ar_XB|Tessel, a card game "; do
  language=${case%%|*}
  said=$(LANGUAGE=$language "$work/root/usr/games/tessel" --help | sed -n 2p)
  [[ "$said" == "${case#*|}"* ]] || fail "LANGUAGE=$language: the packaged program says \"$said\""
done

# The installed tree as a software centre reads it: metadata, menu entry and icon that belong together.
appstreamcli validate-tree --no-net --strict "$work/root" || fail "appstreamcli rejects the installed tree"

# Lintian fails on errors; its warnings and notes are printed for whoever reads the log.
echo "== lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian found errors"
echo "the package is sound"
