#!/usr/bin/env bash
# Fails when a file of src/ includes a header of a layer above its own or
# beside it, or one of SDL's headers outside the backends and the programs.
# Usage: check_includes.sh SRC_DIR. The layers are the libraries of
# src/CMakeLists.txt, bottom to top.
set -euo pipefail
src="$(cd "${1:?usage: check_includes.sh SRC_DIR}" && pwd)"

layer_of() {  # a path under src/
  case "$1" in
    backends/sdl/*) echo sdl ;;
    backends/web/*) echo web ;;
    backends/headless/*) echo headless ;;
    engine/*) echo engine ;;
    game/*) echo rules ;;
    ui/* | startup/* | ads/* | scenes/*) echo screens ;;
    app/*) echo programs ;;
    *) echo outside ;;
  esac
}

# Each layer includes its own headers and those of the layers below it;
# sdl, web and headless are backends side by side, none sees another.
declare -A may_include=(
  [engine]="engine"
  [sdl]="engine sdl"
  [web]="engine web"
  [headless]="engine headless"
  [rules]="engine rules"
  [screens]="engine rules screens"
  [programs]="engine sdl web headless rules screens programs"
)
sdl_users=" sdl web programs "


# The included file as a path under src/, or nothing when it is not ours.
resolve() {  # including file (under src/), include text
  local beside
  beside="$(dirname "$src/$1")/$2"
  if [ -f "$src/$2" ]; then
    echo "$2"
  elif [ -f "$beside" ]; then
    realpath -m --relative-to="$src" "$beside"
  fi
}

faults=0
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  line="${rest%%:*}"
  [[ "${rest#*:}" =~ include[[:space:]]*[\<\"]([^\>\"]*) ]] || continue
  header="${BASH_REMATCH[1]}"
  layer="$(layer_of "$file")"
  if [[ "$header" =~ ^SDL(2/|_|\.) ]]; then
    if [[ "$sdl_users" != *" $layer "* ]]; then
      echo "layers: $file:$line ($layer) includes SDL's $header: only backends/sdl and app see SDL"
      faults=$((faults + 1))
    fi
    continue
  fi
  target="$(resolve "$file" "$header")"
  [ -n "$target" ] || continue
  target_layer="$(layer_of "$target")"
  if [[ " ${may_include[$layer]:-} " == *" $target_layer "* ]]; then continue; fi
  echo "layers: $file:$line ($layer) includes $target ($target_layer), which it may not"
  faults=$((faults + 1))
done < <(cd "$src" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' --include='*.h' --include='*.cpp' . |
  sed 's|^\./||')

if [ "$faults" -ne 0 ]; then
  echo "layers: $faults include(s) go up or sideways; see src/CMakeLists.txt for the layers"
  exit 1
fi
echo "layers: every include goes to its own layer or below"
