#!/usr/bin/env bash
# The menu entry and the software-centre metadata speak every language the program ships (the build's list,
# translations/CMakeLists.txt): each has its name, generic name, comment and keywords in the desktop file, and its
# name, summary, every paragraph of the description and keywords in the metadata. A language in progress need not.
# Usage: translated_entries_test.sh <desktop file> <metainfo file> <shipped language>...
set -euo pipefail
desktop=$1
metainfo=$2
shift 2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The description's paragraphs in English: those of the first <description>, the component's own.
paragraphs=$(sed -n '0,/<\/description>/p' "$metainfo" | grep -c '^ *<p>$')
[ "$paragraphs" -gt 0 ] || fail "no English paragraph in the description of $metainfo"
languages=0
for language in "$@"; do
  [ "$language" = en ] && continue  # the template and the English plural forms
  languages=$((languages + 1))
  for key in Name GenericName Comment Keywords; do
    grep -Eq "^$key\[$language\]=.+" "$desktop" || fail "$desktop has no $key[$language]"
  done
  for tag in name summary keyword; do
    grep -Eq "<$tag xml:lang=\"$language\">[^<]+</$tag>" "$metainfo" || fail "$metainfo has no <$tag> in $language"
  done
  found=$(sed -n '0,/<\/description>/p' "$metainfo" | grep -c "<p xml:lang=\"$language\">" || true)
  [ "$found" -eq "$paragraphs" ] || fail "$metainfo describes in $language in $found of $paragraphs paragraphs"
done
[ "$languages" -gt 0 ] || fail "no language but English given"
[ "$failures" -eq 0 ] || exit 1
echo "the menu entry and the metadata speak all $languages languages"
