#!/usr/bin/env bash
# Copies the game's sources into a new folder, as a fresh checkout holds
# them: in a git checkout the files git knows and the new ones it does not
# ignore (a file deleted in the tree but still in git's index is left out);
# in any other copy of the sources (a tarball) every file but the build
# folders.
#   scripts/copy-sources.sh SOURCE_DIR DEST_DIR
set -euo pipefail
from="$(cd "$1" && pwd)"
to="$2"
[ -f "$from/CMakeLists.txt" ] && [ -d "$from/debian" ] ||
  { echo "copy-sources: $from is not the game's sources (no CMakeLists.txt and debian/)" >&2; exit 1; }
mkdir -p "$to"
if command -v git >/dev/null && git -C "$from" rev-parse --is-inside-work-tree >/dev/null 2>&1 &&
   [ "$(git -C "$from" rev-parse --show-toplevel)" = "$from" ]; then
  cd "$from"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
    xargs -0 -r cp --parents -t "$to"
else
  # The build folders are the presets' (build/, build-player/, build-web/, ...);
  # a destination inside the sources is not copied into itself.
  inside=()
  relative="$(realpath -m --relative-to "$from" "$to")"
  if [[ "$relative" != ..* ]]; then inside=(--exclude="./${relative%%/*}"); fi
  tar -C "$from" --exclude='./build' --exclude='./build-*' --exclude='./.git' "${inside[@]}" -cf - . |
    tar -C "$to" -xf -
fi
