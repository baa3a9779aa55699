#!/usr/bin/env bash
# The player's setup installs what the player's build finds, and none of
# the development set: configures the player preset in a folder of its own
# and asks dpkg which package holds every file and program it found.
#   check_player_packages.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
listed="$(LUMORA_SETUP_LIST=1 bash "$source_dir/scripts/setup.sh" player)"
# What the listed packages bring along (g++ brings g++-12, cmake cmake-data).
brought="$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
  --no-enhances $listed 2>/dev/null | sed -n 's/^  \(Pre\)\{0,1\}Depends: <\{0,1\}\([^>]*\)>\{0,1\}$/\2/p' | sort -u)"
cmake -S "$source_dir" --preset player -B "$work" >/dev/null

found=()
# The packages' CMake folders, the programs and the headers the build looked up.
while IFS='=' read -r name value; do
  case "$name" in
    ZLIB_INCLUDE_DIR:*) ;;
    *_DIR:PATH | LUMORA_OGGENC:* | LUMORA_STB_VORBIS:* | ZLIB_LIBRARY_RELEASE:* | CMAKE_CXX_COMPILER:* | CMAKE_MAKE_PROGRAM:*)
      [ -e "$value" ] && found+=("$value") ;;
  esac
done < "$work/CMakeCache.txt"
found+=("$(command -v cmake)")

status=0
for path in "${found[@]}"; do
  real="$(realpath "$path")"
  owner="$(dpkg -S "$real" 2>/dev/null | head -n 1 | cut -d: -f1 || true)"
  [ -n "$owner" ] || owner="$(dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1 || true)"
  if [ -z "$owner" ]; then
    echo "no package holds $path"
    status=1
    continue
  fi
  if ! grep -qxF "$owner" <<<"$listed" && ! grep -qxF "$owner" <<<"$brought"; then
    echo "the player's build found $path of $owner, which setup.sh player does not install"
    status=1
  fi
done
for dev in emscripten chromium clang lintian debhelper libgtest-dev libbenchmark-dev libsdl2-image-dev xvfb; do
  if grep -qx "$dev" <<<"$listed"; then
    echo "setup.sh player installs $dev, which only development needs"
    status=1
  fi
done
rm -rf "$work"
exit "$status"
