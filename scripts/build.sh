#!/usr/bin/env bash
# Configures and builds one preset of CMakePresets.json:
#   scripts/build.sh [PRESET] [CMAKE_ARGS...]
# PRESET is dev (the default: every test and the benchmarks, in build/),
# player, sanitize, fuzz or bench (in build-PRESET/). LUMORA_BUILD_DIR names
# another folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
preset=dev
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then
  preset="$1"
  shift
fi
if [ "$preset" = dev ]; then folder="$root/build"; else folder="$root/build-$preset"; fi
build="${LUMORA_BUILD_DIR:-$folder}"
cmake -S "$root" --preset "$preset" -B "$build" "$@" >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
