#!/usr/bin/env bash
# Keeps the layers pointing down: a folder's files include only headers of their own folder and of the folders
# below it, the game's logic includes no Qt at all, and no library links one above it.
# Usage: tools/check_layers.sh [BUILD]
#   Checks the includes of every layer's files; given a configured build folder, also the links of every
#   target, as the configure wrote them to BUILD/target_links.txt (cmake/TargetLinks.cmake).
#   ctest runs it as Layers.PointDown.
# Prints every broken rule and fails if there is one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-}"

# Each layer's folder and the folders it may use, from the lowest up; the pictures (assets/), the windows'
# shared look (look/) and the languages (translations/) serve the Qt layers only. A folder not in the tree is skipped. No layer may use a folder
# that is not in its row: the tests, the tools, the benchmarks, a folder not yet placed here.
declare -A may_use=(
  [disk]=""
  [core]=""
  [opponent]="core"
  [flow]="core opponent"
  [records]="disk core opponent flow"
  [settings]="disk core"
  [assets]=""
  [look]=""
  [translations]=""
  [dialogs]="disk core opponent flow records assets look"
  [ui]="disk core opponent flow records settings dialogs assets look"
  [app]="disk core opponent flow records settings dialogs ui assets look translations"
)
# The game's logic, its scores file, its settings and the file code under them build and test without Qt.
qt_free=(disk core opponent flow records settings)

broken=0
complain() { echo "$*"; broken=$((broken + 1)); }
allowed() {  # allowed LAYER FOLDER: may LAYER use FOLDER?
  [ "$1" = "$2" ] && return 0
  local f
  for f in ${may_use[$1]}; do [ "$f" = "$2" ] && return 0; done
  return 1
}
is_qt_free() {
  local f
  for f in "${qt_free[@]}"; do [ "$f" = "$1" ] && return 0; done
  return 1
}

# Includes: "folder/File.h" (or <folder/File.h>, which the include path finds just as well) names the folder.
for layer in "${!may_use[@]}"; do
  [ -d "$root/$layer" ] || continue
  while IFS=: read -r file line text; do
    [[ "$text" =~ include[[:space:]]*[\<\"]([^\>\"]*) ]] || continue
    header=${BASH_REMATCH[1]}
    where="${file#"$root"/}:$line"
    case "$header" in
      */*) folder=${header%%/*} ;;
      *) folder="" ;;
    esac
    if [[ "$header" == *..* ]]; then
      complain "$where: includes $header: name headers from the top of the tree"
    elif [ -n "$folder" ] && [ -d "$root/$folder" ]; then
      allowed "$layer" "$folder" || complain "$where: $layer/ includes $header, from $folder/ which is not below it"
    elif is_qt_free "$layer" && [[ "$header" =~ ^Q|^q[a-z0-9]*\.h$ ]]; then
      complain "$where: $layer/ includes the Qt header $header; it builds without Qt"
    fi
  done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$root/$layer" || true)
done

# Links: each line of target_links.txt is "TARGET FOLDER ITEM ITEM_FOLDER"; ITEM_FOLDER is "-" for what the
# project does not build (Qt, X11, the system's libraries).
if [ -n "$build" ]; then
  links="$build/target_links.txt"
  [ -f "$links" ] || { echo "no $links: configure $build first"; exit 1; }
  while read -r target folder item item_folder; do
    [ -n "${may_use[$folder]+set}" ] || continue
    if [ "$item_folder" = - ]; then
      if is_qt_free "$folder" && [[ "$item" =~ ^Qt6?:: ]]; then
        complain "$target ($folder/) links $item; it builds without Qt"
      fi
    elif ! allowed "$folder" "$item_folder"; then
      complain "$target ($folder/) links $item, from $item_folder/ which is not below it"
    fi
  done <"$links"
fi

if ((broken)); then
  echo "$broken broken rule(s) of the layers"
  exit 1
fi
echo "the layers point down"
